// The window driven with the mouse: clicks on the digit buttons, the reset
// button and the close button, and typing into an edit field.

#include "WindowTestDriver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

// Each case starts from the register at zero.
class MouseTest : public testing::Test {
protected:
    void TearDown() override { ClickReset(); }
};

void ExpectResultTexts(const std::string &placeValue, const std::string &currentLabel, const std::string &total,
                       const std::string &totalLabel)
{
    EXPECT_EQ(TextOf(*Form1->PositionEdit), placeValue);
    EXPECT_EQ(TextOf(*Form1->CurrentLabel), currentLabel);
    EXPECT_EQ(TextOf(*Form1->ValueEdit), total);
    EXPECT_EQ(TextOf(*Form1->TotalLabel), totalLabel);
}

void ExpectStatusPanels(const std::string &position, const std::string &placeValue, const std::string &total)
{
    EXPECT_EQ(PanelText(1), position);
    EXPECT_EQ(PanelText(3), placeValue);
    EXPECT_EQ(PanelText(5), total);
}

// Runs first, before any click.
TEST_F(MouseTest, StartsAtZero)
{
    wchar_t title[64]{};
    GetWindowTextW(FormWindow(), title, 64);
    EXPECT_STREQ(title, L"Trinärzahlen");
    RECT frame;
    GetWindowRect(FormWindow(), &frame);
    EXPECT_EQ((std::vector<LONG>{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top}),
              (std::vector<LONG>{174, 203, 1328, 511}));
    ExpectResultTexts("0", "0", "0", "0");
    ExpectStatusPanels("0", "", "");
    ExpectDigitsShown({});
}

// Each panel's text, and its right edge: the designed widths added up, the
// last panel to the bar's end.
// Before any click too.
TEST_F(MouseTest, StatusBarShowsEightPanelsAsDesigned)
{
    const std::string texts[] = {"Aktuelle Trinärwert Position ",
                                 "0",
                                 "Aktueller Trinärwert als Dezimal-Angabe",
                                 "",
                                 "Gesamtwert der Trinärzahl im Dezimalformat",
                                 "",
                                 "",
                                 ""};
    const LONG rightEdges[] = {160, 210, 430, 550, 800, 930, 980, 1303};
    HWND bar = WindowOf(*Form1->StatusBar1);
    for (int panel = 0; panel < 8; ++panel) {
        EXPECT_EQ(PanelText(panel), texts[panel]) << "panel " << panel;
        RECT shown{};
        SendMessageW(bar, SB_GETRECT, panel, reinterpret_cast<LPARAM>(&shown));
        EXPECT_EQ(shown.right, rightEdges[panel]) << "panel " << panel;
    }
}

struct ClickSequence {
    const char *Name;
    std::vector<int> Clicks;
    std::map<int, int> Digits;
    const char *PlaceValue;
    const char *CurrentLabel;
    const char *Total;
    const char *TotalLabel;
    const char *PositionPanel;
};

std::vector<int> EveryPositionTwice()
{
    std::vector<int> clicks;
    for (int p = 0; p < PositionCount; ++p)
        clicks.insert(clicks.end(), {p, p});
    return clicks;
}

std::map<int, int> EveryDigitTwo()
{
    std::map<int, int> digits;
    for (int p = 0; p < PositionCount; ++p)
        digits[p] = 2;
    return digits;
}

const ClickSequence ClickSequences[] = {
    {"first click on 5", {5}, {{5, 1}}, "243", "243", "243", "243", "5"},
    {"second click on 5", {5, 5}, {{5, 2}}, "486", "486", "486", "486", "5"},
    {"third click on 5", {5, 5, 5}, {}, "0", "0", "0", "0", "5"},
    {"7 while 0 holds 2", {0, 0, 7}, {{0, 2}, {7, 1}}, "2187", "2 Tausend 187", "2189", "2 Tausend 189", "7"},
    {"ternary 1002", {3, 0, 0}, {{0, 2}, {3, 1}}, "2", "2", "29", "29", "0"},
    {"a million at 13",
     {13},
     {{13, 1}},
     "1594323",
     "1 Millionen 594 Tausend 323",
     "1594323",
     "1 Millionen 594 Tausend 323",
     "13"},
    {"every position twice", EveryPositionTwice(), EveryDigitTwo(), "137260754729766",
     "137 Billionen 260 Milliarden 754 Millionen 729 Tausend 766", "205891132094648",
     "205 Billionen 891 Milliarden 132 Millionen 094 Tausend 648", "29"},
};

TEST_F(MouseTest, ClickSequencesShowDigitsPlaceValueAndTotal)
{
    for (const ClickSequence &sequence : ClickSequences) {
        SCOPED_TRACE(sequence.Name);
        ClickDigits(sequence.Clicks);
        ExpectDigitsShown(sequence.Digits);
        ExpectResultTexts(sequence.PlaceValue, sequence.CurrentLabel, sequence.Total, sequence.TotalLabel);
        ExpectStatusPanels(sequence.PositionPanel, sequence.PlaceValue, sequence.Total);
        ClickReset();
    }
}

RECT ShownRect(const TControl &control)
{
    return OnGuiThread([&] {
        RECT shown;
        GetWindowRect(WindowOf(control), &shown);
        return shown;
    });
}

// Courier New at -19 sets 11 pixels a character: the longest texts still end
// inside their group box, and the labels shrink back on reset.
TEST_F(MouseTest, ScaleWordLabelsFitTheirText)
{
    const auto expectFit = [](const TLabel &label) {
        const RECT shown = ShownRect(label);
        EXPECT_EQ(shown.right - shown.left, 11 * static_cast<LONG>(TextOf(label).size())) << label.Name();
        EXPECT_LT(shown.right, ShownRect(*Form1->GroupBox1).right) << label.Name();
    };
    ClickDigits(EveryPositionTwice());
    expectFit(*Form1->CurrentLabel);
    expectFit(*Form1->TotalLabel);
    ClickReset();
    expectFit(*Form1->CurrentLabel);
    expectFit(*Form1->TotalLabel);
}

TEST_F(MouseTest, ResetClearsAllButTheStatusBar)
{
    ClickDigits({2, 2, 11});
    ClickReset();
    ExpectDigitsShown({});
    ExpectResultTexts("0", "0", "0", "0");
    ExpectStatusPanels("11", "177147", "177165");

    ClickDigit(2);
    ExpectDigitsShown({{2, 1}});
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "9");
}

TEST_F(MouseTest, DoubleClickCountsAsTwoClicks)
{
    DoubleClick(*DigitButtons[4]);
    ExpectDigitsShown({{4, 2}});
    ExpectResultTexts("162", "162", "162", "162");
}

TEST_F(MouseTest, TypedTextStaysUntilTheNextClickAndChangesNothingElse)
{
    ClickDigit(4);
    Click(*Form1->ValueEdit);
    Type(L"12x");
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "8112x");
    EXPECT_EQ(TextOf(*Form1->TotalLabel), "81");
    EXPECT_EQ(TextOf(*Form1->PositionEdit), "81");
    ExpectStatusPanels("4", "81", "81");
    ExpectDigitsShown({{4, 1}});

    ClickDigit(4);
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "162");

    Click(*Form1->PositionEdit);
    Type(L"9");
    EXPECT_EQ(TextOf(*Form1->PositionEdit), "1629");
    ClickReset();
    ExpectResultTexts("0", "0", "0", "0");
}

// Where a control stands in the form's client area.
POINT PlaceInForm(const TControl &control)
{
    const RECT shown = ShownRect(control);
    POINT place{shown.left, shown.top};
    ScreenToClient(FormWindow(), &place);
    return place;
}

void ExpectPlaceInForm(const TControl &control, POINT designed)
{
    const POINT place = PlaceInForm(control);
    EXPECT_EQ((std::pair{place.x, place.y}), (std::pair{designed.x, designed.y})) << control.Name();
}

bool HasScrollBars()
{
    return (GetWindowLongW(FormWindow(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL);
}

// Resized as the window manager does; the user scrolls with the mouse, and a
// digit button that the scrolling brought into view takes the click.
TEST_F(MouseTest, SmallWindowScrollsAndMovesNothing)
{
    const RECT designed = ShownRect(*Form1);
    const auto resize = [](const RECT &frame) {
        OnGuiThread([&] {
            return SetWindowPos(FormWindow(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
        Settle();
    };
    resize({0, 0, 600, 300});
    EXPECT_TRUE(HasScrollBars());
    ExpectPlaceInForm(*Form1->Panel1, {0, 0});
    ExpectPlaceInForm(*Form1->GroupBox1, {24, 40});

    SCROLLBARINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    GetScrollBarInfo(FormWindow(), OBJID_HSCROLL, &horizontal);
    const RECT &bar = horizontal.rcScrollBar;
    Click(POINT{bar.right - (bar.bottom - bar.top) * 2, (bar.top + bar.bottom) / 2}); // a page to the right
    const int scrolled = GetScrollPos(FormWindow(), SB_HORZ);
    EXPECT_GT(scrolled, 0);
    ExpectPlaceInForm(*Form1->GroupBox1, {24 - scrolled, 40});
    ClickDigit(10);
    EXPECT_EQ(PanelText(1), "10");
    EXPECT_EQ(TextOf(*DigitLabels[10]), "1");

    resize(designed);
    EXPECT_FALSE(HasScrollBars());
    ExpectPlaceInForm(*Form1->Panel1, {0, 0});
}

// Last: it ends the program.
TEST(MouseClose, SchliessenEndsTheProgram)
{
    Click(*Form1->CloseBitBtn);
    ExpectProgramEnds();
}

} // namespace
