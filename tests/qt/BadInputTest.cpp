// Whatever a user types, pastes, resizes or throws at the window, it stays
// correct: typed text stays in its field, and the next click shows true values.

#include "WindowDriver.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <random>
#include <stdexcept>

namespace {

struct Shown {
    QString PositionEdit, ValueEdit, CurrentLabel, TotalLabel, Panels;
    QList<TColor> Indicators;

    static Shown Now()
    {
        Shown now{Text(Form1->PositionEdit),
                  Text(Form1->ValueEdit),
                  Text(Form1->CurrentLabel),
                  Text(Form1->TotalLabel),
                  {},
                  {}};
        for (int i = 0; i < 8; ++i)
            now.Panels += PanelText(i) + '|';
        for (TShape *shape : DigitShapes)
            now.Indicators << shape->BrushColor();
        return now;
    }
};

// Everything but the given edit field's text.
void ExpectUnchangedBut(const Shown &before, const TEdit *typedInto)
{
    const Shown now = Shown::Now();
    if (typedInto != Form1->PositionEdit)
        QCOMPARE(now.PositionEdit, before.PositionEdit);
    if (typedInto != Form1->ValueEdit)
        QCOMPARE(now.ValueEdit, before.ValueEdit);
    QCOMPARE(now.CurrentLabel, before.CurrentLabel);
    QCOMPARE(now.TotalLabel, before.TotalLabel);
    QCOMPARE(now.Panels, before.Panels);
    QCOMPARE(now.Indicators, before.Indicators);
}

void ExpectClickShowsTrueValues(int position)
{
    ClickDigit(position);
    QCOMPARE(Text(Form1->ValueEdit), QString::number(TotalOfIndicators()));
    QCOMPARE(Text(Form1->PositionEdit), PanelText(3));
    QCOMPARE(Text(DigitLabels[position]), QString::number(DigitOfIndicator(position)));
}

void TypeText(QWidget *target, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ShowActive());
        ClickDigits({2, 6});
    }

    void typedAndPastedTextStaysInItsField_data()
    {
        QTest::addColumn<bool>("intoValueEdit");
        QTest::newRow("ValueEdit") << true;
        QTest::newRow("PositionEdit") << false;
    }

    void typedAndPastedTextStaysInItsField()
    {
        QFETCH(bool, intoValueEdit);
        TEdit *control = intoValueEdit ? Form1->ValueEdit : Form1->PositionEdit;
        auto *edit = WidgetFor<QLineEdit>(control);
        const Shown before = Shown::Now();
        control->SetFocus();

        QTest::keyClicks(edit, QStringLiteral("abc -1e9 ,.;"));
        for (const QString &text :
             {QStringLiteral("\x01\x07\x1b"), QStringLiteral("\u200f\u202e\u05d0"), QStringLiteral("\t\r\n")})
            TypeText(edit, text);
        ExpectUnchangedBut(before, control);

        std::mt19937 random(7);
        QString megabyte(1 << 20, QChar());
        for (QChar &c : megabyte)
            c = QChar(static_cast<char16_t>(std::uniform_int_distribution<int>(1, 0xD7FF)(random)));
        QApplication::clipboard()->setText(megabyte);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!edit->text().isEmpty());
        ExpectUnchangedBut(before, control);

        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_Backspace);
        ExpectUnchangedBut(before, control);

        ExpectClickShowsTrueValues(6);
    }

    void extremeSizesAndMinimisingKeepTheWindowCorrect()
    {
        const QRect designed = Window()->geometry();
        for (const QSize size : {QSize(1, 1), QSize(4000, 3000), designed.size()}) {
            Window()->resize(size);
            QApplication::processEvents();
            QCOMPARE(WidgetFor(Form1->GroupBox1)->geometry(), QRect(24, 40, 1257, 289));
            ExpectClickShowsTrueValues(11);
        }
        Window()->showMinimized();
        QApplication::processEvents();
        ExpectClickShowsTrueValues(12);
        Window()->showNormal();
        QApplication::processEvents();
        ExpectClickShowsTrueValues(12);
        QVERIFY(Window()->isVisible());
    }

    void exceptionInAHandlerIsReportedAndTheLoopGoesOn()
    {
        const Shown before = Shown::Now();
        TButton thrower(*Form1->GroupBox2, "Thrower");
        thrower.Show();
        thrower.OnClick = [](TObject *) { throw std::runtime_error("Injizierter Fehler"); };

        QString reported;
        QTimer::singleShot(0, this, [&reported] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                reported = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(WidgetFor(&thrower), Qt::LeftButton);

        QCOMPARE(reported, QStringLiteral("Injizierter Fehler"));
        ExpectUnchangedBut(before, nullptr);
        ExpectClickShowsTrueValues(3);
        ExpectClickShowsTrueValues(4);
    }

    // Last: it closes the window.
    void closingDuringABurstOfClicks()
    {
        std::mt19937 random(11);
        for (int i = 0; i < 400; ++i) {
            QWidget *button = WidgetFor(DigitButtons[std::uniform_int_distribution<int>(0, PositionCount - 1)(random)]);
            const QPointF centre = button->rect().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QApplication::postEvent(
                    button,
                    new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
            if (i == 200)
                QMetaObject::invokeMethod(Window(), &QWidget::close, Qt::QueuedConnection);
        }
        QApplication::processEvents();
        QVERIFY(!Window()->isVisible());
        QCOMPARE(Text(Form1->ValueEdit), QString::number(TotalOfIndicators()));
    }
};

WINDOW_TEST_MAIN(BadInputTest)

#include "BadInputTest.moc"
