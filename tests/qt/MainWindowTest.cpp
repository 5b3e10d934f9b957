#include "Cases.h"
#include "WindowDriver.h"
#include "WindowTestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>

Q_DECLARE_METATYPE(ClickSequence)

namespace {

const QString Zero = QStringLiteral("0");

QAccessibleInterface *Accessible(const TControl *control) { return AccessibleOf(*control); }

QString AccessibleName(const TControl *control)
{
    QAccessibleInterface *accessible = Accessible(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString Description(const TControl *control) { return Accessible(control)->text(QAccessible::Description); }

void ExpectDigitsShownAsIndicated()
{
    for (int p = 0; p < PositionCount; ++p) {
        const int digit = DigitOfIndicator(p);
        QCOMPARE(Text(DigitLabels[p]), QString::number(digit));
        QCOMPARE(AccessibleName(DigitButtons[p]), QStringLiteral("Stelle %1, Ziffer %2").arg(p).arg(digit));
    }
}

// What a widget repaints.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }

    QRegion Painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(ShowActive()); }

    // Runs first, before any click.
    void startsAtZeroWithFocusInPositionEdit()
    {
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Trinärzahlen"));
        QCOMPARE(Window()->frameGeometry(), QRect(174, 203, 1328, 511));
        QCOMPARE(QApplication::focusWidget(), WidgetFor(Form1->PositionEdit));
        QCOMPARE(PanelText(1), Zero);
        QCOMPARE(PanelText(3), QString());
        QCOMPARE(PanelText(5), QString());
        for (const QString &text :
             {Text(Form1->PositionEdit), Text(Form1->ValueEdit), Text(Form1->CurrentLabel), Text(Form1->TotalLabel)})
            QCOMPARE(text, Zero);
        for (int p = 0; p < PositionCount; ++p) {
            QCOMPARE(DigitShapes[p]->BrushColor(), clGray);
            QCOMPARE(Text(DigitLabels[p]), Zero);
        }
        ExpectDigitsShownAsIndicated();
    }

    void statusPanelsAsDesigned()
    {
        const std::vector<std::string> texts = InitialStatusPanels();
        QCOMPARE(texts.size(), 8U);
        for (int i = 0; i < int(texts.size()); ++i)
            QCOMPARE(PanelText(i), QString::fromStdString(texts[i]));
    }

    // The designed widths side by side, each bevel 2 pixels short of the next
    // panel and 2 below the bar's top; the last to the bar's end.
    void statusPanelsStandSideBySide()
    {
        const QList<QRect> panels = PanelPlaces();
        const int lefts[] = {0, 160, 210, 430, 550, 800, 930, 980, 1303};
        QCOMPARE(panels.size(), 8);
        for (int i = 0; i < panels.size(); ++i) {
            const QRect &place = panels[i];
            QCOMPARE(place.left(), lefts[i]);
            QCOMPARE(place.top(), 2);
            QCOMPARE(place.bottom(), WidgetFor(Form1->StatusBar1)->height() - 1);
            QCOMPARE(place.right() + 1, lefts[i + 1] - (i + 1 < panels.size() ? 2 : 0));
        }
    }

    void digitRowIsPlacedByPosition()
    {
        for (int p = 0; p < PositionCount; ++p) {
            QCOMPARE(Geometry(DigitLabels[p]).topLeft(), QPoint(1210 - 40 * p, 20));
            QCOMPARE(Geometry(DigitShapes[p]), QRect(1200 - 40 * p, 60, 30, 15));
            QCOMPARE(WidgetFor(DigitButtons[p])->geometry(), QRect(1200 - 40 * p, 90, 30, 30));
            QCOMPARE(WidgetFor(BaseTexts[p])->pos(), QPoint(1193 - 40 * p, 125));
            QCOMPARE(Text(DigitButtons[p]), QString::number(DigitButtons[p]->Tag));
            QCOMPARE(DigitButtons[p]->Tag, p);
            QCOMPARE(WidgetFor(DigitButtons[p])->parentWidget(), WidgetFor(Form1->GroupBox1));
            QCOMPARE(DigitButtons[p]->Parent(), Form1->GroupBox1);
        }
    }

    // After each case, so that the first sees the window as it starts.
    void cleanup() { ClickReset(); }

    void clickSequences_data()
    {
        QTest::addColumn<ClickSequence>("sequence");
        for (const ClickSequence &sequence : ClickSequences())
            QTest::newRow(sequence.Name.c_str()) << sequence;
    }

    void clickSequences()
    {
        QFETCH(ClickSequence, sequence);
        for (const int click : sequence.Clicks)
            if (click == ResetClick)
                ClickReset();
            else
                ClickDigit(click);

        QCOMPARE(Text(Form1->PositionEdit), QString::fromStdString(sequence.PositionEdit));
        QCOMPARE(Text(Form1->CurrentLabel), QString::fromStdString(sequence.CurrentLabel));
        QCOMPARE(Text(Form1->ValueEdit), QString::fromStdString(sequence.ValueEdit));
        QCOMPARE(Text(Form1->TotalLabel), QString::fromStdString(sequence.TotalLabel));
        QCOMPARE(PanelText(1), QString::fromStdString(sequence.Panels[0]));
        QCOMPARE(PanelText(3), QString::fromStdString(sequence.Panels[1]));
        QCOMPARE(PanelText(5), QString::fromStdString(sequence.Panels[2]));
        for (int p = 0; p < PositionCount; ++p)
            QCOMPARE(DigitOfIndicator(p), sequence.Digits.contains(p) ? sequence.Digits.at(p) : 0);
        ExpectDigitsShownAsIndicated();
    }

    void clickColoursIndicatorGreyAquaLime()
    {
        const TColor cycle[] = {clAqua, clLime, clGray, clAqua};
        for (TColor colour : cycle) {
            ClickDigit(9);
            QCOMPARE(DigitShapes[9]->BrushColor(), colour);
        }
        for (int p = 0; p < PositionCount; ++p)
            if (p != 9)
                QCOMPARE(DigitShapes[p]->BrushColor(), clGray);
    }

    void labelsGrowWithTheirText()
    {
        for (int p = 0; p < PositionCount; ++p)
            ClickDigits({p, p});
        for (TLabel *control : {Form1->CurrentLabel, Form1->TotalLabel}) {
            QCOMPARE(Geometry(control).size(), LabelSizeHint(control));
            QVERIFY(Geometry(control).right() < WidgetFor(Form1->GroupBox1)->width());
        }
        QCOMPARE(Geometry(Form1->TotalLabel).topLeft(), QPoint(224, 200));
        ClickReset();
        for (TLabel *control : {Form1->CurrentLabel, Form1->TotalLabel})
            QCOMPARE(Geometry(control).size(), LabelSizeHint(control));
    }

    // The group box paints the digit, indicator and labels a click changes,
    // where they were and are, and nothing else: not its frame, nor another
    // column.
    void aDigitClickRepaintsOnlyWhatItChanges()
    {
        QApplication::processEvents();
        const PaintRecorder group(WidgetFor(Form1->GroupBox1));
        QRegion changed = QRegion(Geometry(Form1->CurrentLabel)) + Geometry(Form1->TotalLabel);
        ClickDigits({4, 4});
        QApplication::processEvents();
        changed += QRegion(Geometry(Form1->CurrentLabel)) + Geometry(Form1->TotalLabel) + Geometry(DigitLabels[4]) +
                   Geometry(DigitShapes[4]);
        QVERIFY(!group.Painted.isEmpty());
        QVERIFY(group.Painted.subtracted(changed).isEmpty());
    }

    // The status bar paints the panels whose texts a click changes, and no other.
    void aDigitClickRepaintsOnlyTheChangedPanels()
    {
        ClickDigit(4);
        QApplication::processEvents();
        const PaintRecorder bar(WidgetFor(Form1->StatusBar1));
        ClickDigit(4); // the position stays; the place value and the total change
        QApplication::processEvents();
        const QList<QRect> panels = PanelPlaces();
        QCOMPARE(bar.Painted, QRegion(panels[3]) + panels[5]);
    }

    // The group box and the status bar fill their own backgrounds, so what a
    // click changes in them is painted there alone, not from the form down.
    void aDigitClickLeavesThePanelBeneathUnpainted()
    {
        QApplication::processEvents();
        const PaintRecorder panel(WidgetFor(Form1->Panel1));
        ClickDigits({4, 4, 11});
        QApplication::processEvents();
        QVERIFY(panel.Painted.isEmpty());
    }

    // Courier New at -19 sets 11 pixels a character on Windows; its stand-in,
    // hinted to whole pixels, must too, or the long texts outgrow the layout.
    void scaleWordTextsHaveTheDesignFacesWidths()
    {
        for (int p = 0; p < PositionCount; ++p)
            ClickDigits({p, p});
        QCOMPARE(Text(Form1->TotalLabel), QStringLiteral("205 Billionen 891 Milliarden 132 Millionen 094 Tausend 648"));
        for (TLabel *label : {Form1->CurrentLabel, Form1->TotalLabel})
            QCOMPARE(label->Bounds().Width, 11 * Text(label).size());
    }

    void resetClearsAllButTheStatusBar()
    {
        ClickDigits({2, 2, 11});
        ClickReset();
        for (int p = 0; p < PositionCount; ++p)
            QCOMPARE(DigitShapes[p]->BrushColor(), clGray);
        ExpectDigitsShownAsIndicated();
        for (const QString &text :
             {Text(Form1->PositionEdit), Text(Form1->ValueEdit), Text(Form1->CurrentLabel), Text(Form1->TotalLabel)})
            QCOMPARE(text, Zero);
        QCOMPARE(PanelText(1), QStringLiteral("11"));
        QCOMPARE(PanelText(3), QStringLiteral("177147"));
        QCOMPARE(PanelText(5), QStringLiteral("177165"));

        ClickDigit(2);
        QCOMPARE(DigitOfIndicator(2), 1);
        QCOMPARE(Text(Form1->ValueEdit), QStringLiteral("9"));
    }

    void typedTextChangesNothingElse()
    {
        ClickDigit(4);
        QTest::keyClicks(WidgetFor(Form1->ValueEdit), QStringLiteral("12x"));
        QCOMPARE(Text(Form1->ValueEdit), QStringLiteral("8112x"));
        QCOMPARE(Text(Form1->TotalLabel), QStringLiteral("81"));
        QCOMPARE(PanelText(5), QStringLiteral("81"));
        QCOMPARE(DigitOfIndicator(4), 1);

        ClickDigit(4);
        QCOMPARE(Text(Form1->ValueEdit), QStringLiteral("162"));
        QTest::keyClicks(WidgetFor(Form1->PositionEdit), QStringLiteral("9"));
        ClickReset();
        QCOMPARE(Text(Form1->PositionEdit), Zero);
    }

    void tabCyclesEditsDigitsAndBitButtons()
    {
        QList<QWidget *> expected = {WidgetFor(Form1->PositionEdit), WidgetFor(Form1->ValueEdit)};
        for (TButton *button : DigitButtons)
            expected << WidgetFor(button);
        expected << WidgetFor(Form1->CloseBitBtn) << WidgetFor(Form1->RetryBitBtn) << WidgetFor(Form1->PositionEdit);

        Form1->PositionEdit->SetFocus();
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        for (int i = expected.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    void spaceEnterAndReturnClickAFocusedButton()
    {
        QWidget *button = WidgetFor(DigitButtons[3]);
        DigitButtons[3]->SetFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(DigitOfIndicator(3), 1);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(DigitOfIndicator(3), 2);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(DigitOfIndicator(3), 0);
        QCOMPARE(PanelText(1), QStringLiteral("3"));

        ClickDigit(6);
        Form1->RetryBitBtn->SetFocus();
        QTest::keyClick(WidgetFor(Form1->RetryBitBtn), Qt::Key_Return);
        QCOMPARE(DigitOfIndicator(6), 0);
    }

    // What a widget receives of a double click: press, release, press, double click, release.
    void doubleClickCountsTwice()
    {
        QWidget *button = WidgetFor(DigitButtons[4]);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseDClick(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(DigitOfIndicator(4), 2);
        QCOMPARE(Text(Form1->ValueEdit), QStringLiteral("162"));
    }

    void altWResets()
    {
        ClickDigits({1, 8});
        QTest::keyClick(Window(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(DigitOfIndicator(8), 0); // an access key clicks after a short press
        QCOMPARE(Text(Form1->ValueEdit), Zero);
    }

    void screenReaderReadsEveryText()
    {
        ClickDigit(7);
        QCOMPARE(AccessibleName(DigitButtons[7]), QStringLiteral("Stelle 7, Ziffer 1"));
        QCOMPARE(AccessibleName(DigitLabels[7]), QStringLiteral("1"));
        QCOMPARE(AccessibleName(Form1->TotalLabel), QStringLiteral("2 Tausend 187"));
        QCOMPARE(AccessibleName(Form1->PositionEdit), QStringLiteral("Aktueller Trinärwert dezimal konvertiert"));
        QCOMPARE(AccessibleName(Form1->ValueEdit), QStringLiteral("Gesamtwert Trinärzahl dezimal konvertiert"));
        QCOMPARE(Accessible(Form1->ValueEdit)->text(QAccessible::Value), QStringLiteral("2187"));

        QCOMPARE(Accessible(Form1)->role(), QAccessible::Window);
        QCOMPARE(AccessibleName(Form1), QStringLiteral("Trinärzahlen"));
        QCOMPARE(AccessibleName(DigitShapes[7]), QStringLiteral("Stelle 7: 1"));
        QCOMPARE(AccessibleName(DigitShapes[8]), QStringLiteral("Stelle 8: 0"));
        const QStringList legend = {AccessibleName(Form1->Shape1), AccessibleName(Form1->Shape2),
                                    AccessibleName(Form1->Shape3)};
        QCOMPARE(legend, QStringList({"Grau: Ziffer 0", "Türkis: Ziffer 1", "Hellgrün: Ziffer 2"}));

        QAccessibleInterface *group = Accessible(Form1->GroupBox1);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Trinäre Darstellung"));

        QAccessibleInterface *statusBar = Accessible(Form1->StatusBar1);
        QCOMPARE(statusBar->role(), QAccessible::StatusBar);
        QStringList panels;
        for (int i = 0; i < statusBar->childCount(); ++i)
            panels << statusBar->child(i)->text(QAccessible::Name);
        QVERIFY2(panels.contains(QStringLiteral("Gesamtwert der Trinärzahl im Dezimalformat")),
                 qPrintable(panels.join('|')));
        QVERIFY2(panels.contains(QStringLiteral("2187")), qPrintable(panels.join('|')));
    }

    // The button clicked last tells the total, briefly; no other does.
    void clickedButtonDescribesTheTotal()
    {
        const struct {
            QList<int> Clicks;
            int Described;
            QString Description;
        } cases[] = {
            {{7}, 7, "Gesamtwert 2187"},
            {{7, 7}, 7, "Gesamtwert 4374"},
            {{7, 0}, 0, "Gesamtwert 2188"},
            {{0, 7, 7, 7}, 7, "Gesamtwert 1"},
        };
        for (const auto &[clicks, described, description] : cases) {
            ClickDigits(clicks);
            for (TButton *button : DigitButtons)
                QCOMPARE(Description(button), button->Tag == described ? description : QString());
            ClickReset();
            for (TButton *button : DigitButtons)
                QCOMPARE(Description(button), QString());
        }
    }

    // One run of no attributes over all of a field's text: a run of no length
    // made Orca 43 drop a number's last digit.
    void editTextReadsWhole()
    {
        ClickDigit(7);
        for (TEdit *edit : {Form1->PositionEdit, Form1->ValueEdit}) {
            QAccessibleTextInterface *text = Accessible(edit)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->characterCount(), 4);
            QCOMPARE(text->text(0, -1), QStringLiteral("2187"));
            QCOMPARE(text->text(1, 3), QStringLiteral("18"));
            const QRect field(WidgetFor(edit)->mapToGlobal(QPoint()), WidgetFor(edit)->size());
            int right = field.left();
            for (int offset = 0; offset < 4; ++offset) {
                int start = -1, end = -1;
                QCOMPARE(text->attributes(offset, &start, &end), QString());
                QCOMPARE(std::pair(start, end), std::pair(0, 4));
                const QRect character = text->characterRect(offset);
                QVERIFY2(field.contains(character) && character.left() >= right, qPrintable(QString::number(offset)));
                right = character.right();
                QCOMPARE(text->offsetAtPoint(character.center()), offset);
            }
        }
        ClickReset();
        int start = -1, end = -1;
        Accessible(Form1->ValueEdit)->textInterface()->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 1));
    }

    // Orca 48 reads a status bar from its text; the panels keep their names.
    void statusBarReadsAsOneLine()
    {
        ClickDigits({7, 7});
        QAccessibleTextInterface *text = Accessible(Form1->StatusBar1)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, -1),
                 QStringLiteral("Aktuelle Trinärwert Position 7 Aktueller Trinärwert als "
                                "Dezimal-Angabe 4374 Gesamtwert der Trinärzahl im Dezimalformat 4374"));
        QCOMPARE(text->characterCount(), text->text(0, -1).size());
    }

    void smallWindowScrollsAndMovesNothing()
    {
        const QRect designed = Window()->geometry();
        auto *scroller = Window()->findChild<QScrollArea *>();
        Window()->resize(600, 300);
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        QCOMPARE(WidgetFor(Form1->Panel1)->geometry(), QRect(0, 0, 1305, 465));
        QCOMPARE(WidgetFor(Form1->GroupBox1)->geometry(), QRect(24, 40, 1257, 289));

        Window()->setGeometry(designed);
        QTRY_VERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }

    // Last: it closes the window.
    void altCCloses()
    {
        QTest::keyClick(Window(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!Window()->isVisible());
    }
};

WINDOW_TEST_MAIN(MainWindowTest)

#include "MainWindowTest.moc"
