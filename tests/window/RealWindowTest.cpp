// The window on a real X server: clicks from the X pointer, colours read back
// from the screen's pixels.

#include "WindowDriver.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>

namespace {

// Moves the X pointer onto the control and clicks it, as a user does.
void PointerClick(QWidget *control, int clicks = 1)
{
    const QPoint target = control->mapToGlobal(control->rect().center());
    const int status = QProcess::execute(QStringLiteral("xdotool"),
                                         {"mousemove", QString::number(target.x()), QString::number(target.y()), "click",
                                          "--repeat", QString::number(clicks), "--delay", "60", "1"});
    QCOMPARE(status, 0);
}

QImage ScreenPixels()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QColor PixelAt(const QImage &screen, QWidget *control, QPoint inside)
{
    return screen.pixelColor(control->mapToGlobal(inside));
}

QColor Rgb(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void windowStandsWhereDesigned()
    {
        QTRY_COMPARE(Form1->frameGeometry(), QRect(174, 203, 1328, 511));
    }

    void pointerClicksColourTheIndicators()
    {
        PointerClick(DigitButtons[0]);
        PointerClick(DigitButtons[1], 2);   // a double click is two clicks
        PointerClick(DigitButtons[29]);
        QTRY_COMPARE(Form1->ValueEdit->text(), QStringLiteral("68630377364890"));

        const QImage screen = ScreenPixels();
        const TColor expected[PositionCount] = {clAqua, clLime};
        for (int p = 0; p < PositionCount; ++p) {
            const TColor colour = p == 29 ? clAqua : expected[p] ? expected[p] : clGray;
            QCOMPARE(PixelAt(screen, DigitShapes[p], DigitShapes[p]->rect().center()), Rgb(colour));
            QCOMPARE(PixelAt(screen, DigitShapes[p], QPoint(0, 0)), QColor(Qt::black));
        }
    }

    // Scans one pixel row through the indicators: 30 fills, 40 pixels apart,
    // the two set above rightmost.
    void columnsStandFortyPixelsApartWithPositionZeroRightmost()
    {
        const QImage screen = ScreenPixels();
        const int y = DigitShapes[0]->mapToGlobal(DigitShapes[0]->rect().center()).y();
        const QList<QColor> fills = {Rgb(clGray), Rgb(clAqua), Rgb(clLime)};
        QList<int> starts;
        QList<QColor> colours;
        for (int x = Form1->GroupBox1->mapToGlobal(QPoint()).x(); x < screen.width(); ++x) {
            const QColor colour = screen.pixelColor(x, y);
            if (fills.contains(colour) && !fills.contains(screen.pixelColor(x - 1, y))) {
                starts << x;
                colours << colour;
            }
        }
        QCOMPARE(starts.size(), int{PositionCount});
        for (int i = 1; i < starts.size(); ++i)
            QCOMPARE(starts[i] - starts[i - 1], 40);
        QCOMPARE(colours.last(), Rgb(clAqua));                  // position 0
        QCOMPARE(colours[colours.size() - 2], Rgb(clLime));     // position 1
        QCOMPARE(colours.first(), Rgb(clAqua));                 // position 29
    }

    void textsFitTheirControls()
    {
        PointerClick(DigitButtons[28]);
        QTRY_COMPARE(Form1->TotalLabel->text(), QStringLiteral("91 Billionen 507 Milliarden 169 Millionen 819 Tausend 851"));

        for (QLabel *label : Form1->findChildren<QLabel *>()) {
            const QString name = label->objectName() + " \"" + label->text() + "\"";
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            QVERIFY2(label->height() >= label->sizeHint().height() || label->text().isEmpty(), qPrintable(name));
            const QRect inParent = label->geometry();
            QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(name));
        }
        for (QPushButton *button : Form1->findChildren<QPushButton *>()) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text().remove('&')) +
                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            QVERIFY2(button->contentsRect().width() >= needed, qPrintable(button->objectName()));
        }
        // Each caption ends before the edit field it names.
        QCOMPARE_LT(Form1->findChild<QLabel *>("StaticText4")->geometry().right(), Form1->PositionEdit->x());
        QCOMPARE_LT(Form1->findChild<QLabel *>("StaticText5")->geometry().right(), Form1->ValueEdit->x());
        QCOMPARE_LT(Form1->findChild<QLabel *>("StaticText7")->geometry().right(), Form1->CurrentLabel->x());
        QCOMPARE_LT(Form1->findChild<QLabel *>("StaticText8")->geometry().right(), Form1->TotalLabel->x());
    }

    void resetByPointer()
    {
        PointerClick(Form1->RetryBitBtn);
        QTRY_COMPARE(Form1->ValueEdit->text(), QStringLiteral("0"));
        const QImage screen = ScreenPixels();
        for (int p = 0; p < PositionCount; ++p)
            QCOMPARE(PixelAt(screen, DigitShapes[p], DigitShapes[p]->rect().center()), Rgb(clGray));
    }

    void closeButtonEndsTheWindow()
    {
        PointerClick(Form1->CloseBitBtn);
        QTRY_VERIFY(!Form1->isVisible());
    }
};

WINDOW_TEST_MAIN(RealWindowTest)

#include "RealWindowTest.moc"
