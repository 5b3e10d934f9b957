// The window on a real X server: clicks from the X pointer, colours read back
// from the screen's pixels.

#include "WindowDriver.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

namespace {

// Moves the X pointer onto the control and clicks it, as a user does.
void PointerClick(const TControl *control, int clicks = 1)
{
    QWidget *widget = WidgetFor(control);
    // The X pointer moves in the screen's pixels, Qt's positions are scaled.
    const QPointF target = QPointF(widget->mapToGlobal(widget->rect().center())) * widget->devicePixelRatio();
    const int status =
        QProcess::execute(QStringLiteral("xdotool"),
                          {"mousemove", QString::number(qRound(target.x())), QString::number(qRound(target.y())),
                           "click", "--repeat", QString::number(clicks), "--delay", "60", "1"});
    QCOMPARE(status, 0);
}

QImage ScreenPixels()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QColor PixelAt(const QImage &screen, const TControl *control, QPoint inside)
{
    return screen.pixelColor(ScreenPoint(control, inside));
}

QColor Rgb(TColor colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// Whether any pixel of the control shows the colour: the solid strokes of a
// text or a glyph have it exactly.
bool ShowsColour(const QImage &screen, const TControl *control, TColor colour)
{
    const QRect area(ScreenPoint(control, QPoint()), Geometry(control).size());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixelColor(x, y) == Rgb(colour))
                return true;
    return false;
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
    }

    void windowStandsWhereDesigned() { QTRY_COMPARE(Window()->frameGeometry(), QRect(174, 203, 1328, 511)); }

    // Whatever the desktop's theme: the face and edit fields as on Windows,
    // the texts, legend swatches and glyphs in the layout's colours.
    void designColoursOnScreen()
    {
        const QImage screen = ScreenPixels();
        QCOMPARE(PixelAt(screen, Form1->Panel1, QPoint(10, 200)), QColor(240, 240, 240));
        QCOMPARE(PixelAt(screen, Form1->GroupBox1, QPoint(700, 150)), QColor(240, 240, 240));
        for (const TEdit *edit : {Form1->PositionEdit, Form1->ValueEdit}) {
            const TBounds bounds = edit->Bounds();
            QCOMPARE(PixelAt(screen, edit, QPoint(bounds.Width - 8, bounds.Height / 2)), QColor(255, 255, 255));
            QVERIFY(ShowsColour(screen, edit, ColourOf(0, 0, 0)));
        }
        const std::pair<const TControl *, TColor> coloured[] = {
            {Form1->StaticText6, clMaroon}, {Form1->StaticText9, ColourOf(0, 0, 0)},
            {Form1->StaticText11, clGreen}, {Form1->StaticText12, clRed},
            {Form1->CurrentLabel, clNavy},  {Form1->TotalLabel, clRed},
            {Form1->Shape1, clGray},        {Form1->Shape2, clAqua},
            {Form1->Shape3, clLime},        {Form1->RetryBitBtn, clLime},
            {Form1->RetryBitBtn, clGreen},  {Form1->CloseBitBtn, clRed},
            {Form1->CloseBitBtn, clMaroon}, {DigitLabels[0], clGreen},
        };
        for (const auto &[control, colour] : coloured)
            QVERIFY2(ShowsColour(screen, control, colour), control->Name().c_str());
        for (const TShape *shape : {Form1->Shape1, Form1->Shape2, Form1->Shape3}) {
            const TBounds bounds = shape->Bounds();
            QCOMPARE(PixelAt(screen, shape, QPoint(bounds.Width / 2, bounds.Height / 2)), Rgb(shape->BrushColor()));
        }
        QCOMPARE(Text(Form1->RetryBitBtn), QStringLiteral("&Wiederholen"));
        QCOMPARE(Text(Form1->CloseBitBtn), QStringLiteral("S&chließen"));
    }

    void pointerClicksColourTheIndicators()
    {
        PointerClick(DigitButtons[0]);
        PointerClick(DigitButtons[1], 2); // a double click is two clicks
        PointerClick(DigitButtons[29]);
        QTRY_COMPARE(Text(Form1->ValueEdit), QStringLiteral("68630377364890"));

        const QImage screen = ScreenPixels();
        const TColor expected[PositionCount] = {clAqua, clLime};
        for (int p = 0; p < PositionCount; ++p) {
            const TColor colour = p == 29 ? clAqua : expected[p] ? expected[p] : clGray;
            QCOMPARE(PixelAt(screen, DigitShapes[p], Centre(DigitShapes[p])), Rgb(colour));
            QCOMPARE(PixelAt(screen, DigitShapes[p], QPoint(0, 0)), QColor(Qt::black));
        }
    }

    // Scans one pixel row through the indicators: 30 fills, 40 pixels apart,
    // the two set above rightmost.
    void columnsStandFortyPixelsApartWithPositionZeroRightmost()
    {
        const QImage screen = ScreenPixels();
        const int y = ScreenPoint(DigitShapes[0], Centre(DigitShapes[0])).y();
        const QList<QColor> fills = {Rgb(clGray), Rgb(clAqua), Rgb(clLime)};
        QList<int> starts;
        QList<QColor> colours;
        for (int x = WidgetFor(Form1->GroupBox1)->mapToGlobal(QPoint()).x(); x < screen.width(); ++x) {
            const QColor colour = screen.pixelColor(x, y);
            if (fills.contains(colour) && !fills.contains(screen.pixelColor(x - 1, y))) {
                starts << x;
                colours << colour;
            }
        }
        QCOMPARE(starts.size(), int{PositionCount});
        for (int i = 1; i < starts.size(); ++i)
            QCOMPARE(starts[i] - starts[i - 1], 40);
        QCOMPARE(colours.last(), Rgb(clAqua));              // position 0
        QCOMPARE(colours[colours.size() - 2], Rgb(clLime)); // position 1
        QCOMPARE(colours.first(), Rgb(clAqua));             // position 29
    }

    // Alone too, at any scale factor: the two longest texts are set first.
    void textsFitTheirControls()
    {
        PointerClick(Form1->RetryBitBtn);
        PointerClick(DigitButtons[29]);
        PointerClick(DigitButtons[28]);
        QTRY_COMPARE(Text(Form1->TotalLabel),
                     QStringLiteral("91 Billionen 507 Milliarden 169 Millionen 819 Tausend 844"));

        for (QLabel *label : Window()->findChildren<QLabel *>()) {
            const QString name = label->objectName() + " \"" + label->text() + "\"";
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            QVERIFY2(label->height() >= label->sizeHint().height() || label->text().isEmpty(), qPrintable(name));
            const QRect inParent = label->geometry();
            QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(name));
        }
        // The status panels, as a Qt label with a sunken panel frame would fit.
        QWidget *bar = WidgetFor(Form1->StatusBar1);
        const QList<QRect> panels = PanelPlaces();
        for (int i = 0; i < panels.size(); ++i) {
            QLabel label(PanelText(i));
            label.setFont(bar->font());
            label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label.setIndent(1);
            QVERIFY2(panels[i].width() >= label.sizeHint().width(), qPrintable(PanelText(i)));
            QVERIFY2(panels[i].height() >= label.sizeHint().height(), qPrintable(PanelText(i)));
            QVERIFY2(bar->rect().contains(panels[i]), qPrintable(PanelText(i)));
        }
        // The labels that their parents paint, as a Qt label would fit.
        QList<const TLabel *> labels = {Form1->CurrentLabel, Form1->TotalLabel};
        labels.append(QList<const TLabel *>(DigitLabels.begin(), DigitLabels.end()));
        for (const TLabel *label : labels) {
            const QString name = QString::fromStdString(label->Name()) + " \"" + Text(label) + "\"";
            QVERIFY2(Geometry(label).width() >= LabelSizeHint(label).width(), qPrintable(name));
            QVERIFY2(Geometry(label).height() >= LabelSizeHint(label).height(), qPrintable(name));
            QVERIFY2(WidgetFor(label->Parent())->rect().contains(Geometry(label)), qPrintable(name));
        }
        for (QPushButton *button : Window()->findChildren<QPushButton *>()) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text().remove('&')) +
                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            QVERIFY2(button->contentsRect().width() >= needed, qPrintable(button->objectName()));
        }
        // Each caption ends before the edit field it names.
        const std::pair<const TControl *, const TControl *> captionsAndFields[] = {
            {Form1->StaticText4, Form1->PositionEdit},
            {Form1->StaticText5, Form1->ValueEdit},
            {Form1->StaticText7, Form1->CurrentLabel},
            {Form1->StaticText8, Form1->TotalLabel},
        };
        for (const auto &[caption, field] : captionsAndFields)
            QCOMPARE_LT(caption->Bounds().Right(), field->Bounds().Left);
    }

    // Clicks that change the big labels' texts at their ends, in the middle
    // and in length leave the group box on the screen, after each click, as
    // a fresh paint of the whole window shows it: no glyph of an earlier text
    // left standing.
    void repaintsLeaveNothingOfEarlierTexts()
    {
        QWidget *group = WidgetFor(Form1->GroupBox1);
        const qreal scale = Window()->devicePixelRatio();
        const QRect area(group->mapTo(Window(), QPoint()) * scale, group->size() * scale);
        const QPoint window = Window()->mapToGlobal(QPoint()) * scale;
        for (const int position : {3, 0, 0, 0, 12, 1, 1, 26, 0, 0, 0, 29, 0}) {
            const QString before = Text(Form1->ValueEdit);
            PointerClick(DigitButtons[position]);
            QTRY_VERIFY(Text(Form1->ValueEdit) != before);
            const QImage fresh = Window()->grab().toImage().copy(area).convertToFormat(QImage::Format_RGB32);
            QTRY_COMPARE(ScreenPixels().copy(area.translated(window)).convertToFormat(QImage::Format_RGB32), fresh);
        }
    }

    void resetByPointer()
    {
        PointerClick(Form1->RetryBitBtn);
        QTRY_COMPARE(Text(Form1->ValueEdit), QStringLiteral("0"));
        const QImage screen = ScreenPixels();
        for (int p = 0; p < PositionCount; ++p)
            QCOMPARE(PixelAt(screen, DigitShapes[p], Centre(DigitShapes[p])), Rgb(clGray));
    }

    void closeButtonEndsTheWindow()
    {
        PointerClick(Form1->CloseBitBtn);
        QTRY_VERIFY(!Window()->isVisible());
    }
};

WINDOW_TEST_MAIN(RealWindowTest)

#include "RealWindowTest.moc"
