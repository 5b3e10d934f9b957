// The window as it shows itself: its place, texts and status panels at
// start, the digit row and the legend, labels that fit their texts, and a
// small window that scrolls.

#include "Cases.h"
#include "WindowTestDriver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each case leaves the register at zero.
class LayoutTest : public testing::Test {
protected:
    void TearDown() override { ClickReset(); }
};

std::string Place(long left, long top) { return std::to_string(left) + ", " + std::to_string(top); }

std::string Size(long width, long height) { return std::to_string(width) + " x " + std::to_string(height); }

// Runs first, before any click.
TEST_F(LayoutTest, StartsAtZero)
{
    wchar_t title[64]{};
    GetWindowTextW(FormWindow(), title, 64);
    EXPECT_STREQ(title, L"Trinärzahlen");
    const RECT frame = ShownRect(*Form1);
    EXPECT_EQ(Place(frame.left, frame.top), Place(174, 203));
    EXPECT_EQ(Size(frame.right - frame.left, frame.bottom - frame.top), Size(1328, 511));
    ExpectResultTexts("0", "0", "0", "0");
    ExpectStatusPanels("0", "", "");
    ExpectDigitsShown({});
}

// Each panel's text before any click, and its right edge: the designed
// widths added up, the last panel to the bar's end.
TEST_F(LayoutTest, StatusBarShowsEightPanelsAsDesigned)
{
    const std::vector<std::string> texts = InitialStatusPanels();
    const LONG rightEdges[] = {160, 210, 430, 550, 800, 930, 980, 1303};
    ASSERT_EQ(texts.size(), std::size(rightEdges));
    HWND bar = WindowOf(*Form1->StatusBar1);
    for (int panel = 0; panel < 8; ++panel) {
        EXPECT_EQ(PanelText(panel), texts[panel]) << "panel " << panel;
        RECT shown{};
        SendMessageW(bar, SB_GETRECT, panel, reinterpret_cast<LPARAM>(&shown));
        EXPECT_EQ(shown.right, rightEdges[panel]) << "panel " << panel;
    }
}

// Where a control stands, from its parent's outer top-left corner.
void ExpectPlace(const TControl &control, int left, int top)
{
    const RECT shown = ShownRect(control);
    const RECT parent = ShownRect(*control.Parent());
    EXPECT_EQ(Place(shown.left - parent.left, shown.top - parent.top), Place(left, top)) << control.Name();
}

void ExpectBounds(const TControl &control, const TBounds &designed)
{
    ExpectPlace(control, designed.Left, designed.Top);
    const RECT shown = ShownRect(control);
    EXPECT_EQ(Size(shown.right - shown.left, shown.bottom - shown.top), Size(designed.Width, designed.Height))
        << control.Name();
}

// Position 0 on the right; each button captioned with its position, each
// indicator outlined in black.
TEST_F(LayoutTest, DigitRowStandsByPosition)
{
    for (int p = 0; p < PositionCount; ++p) {
        const int left = 1200 - 40 * p;
        ExpectPlace(*DigitLabels[p], left + 10, 20);
        ExpectBounds(*DigitShapes[p], {left, 60, 30, 15});
        ExpectBounds(*DigitButtons[p], {left, 90, 30, 30});
        ExpectPlace(*BaseTexts[p], left - 7, 125);
        EXPECT_EQ(TextOf(*DigitButtons[p]), std::to_string(p));
        EXPECT_EQ(TextOf(*BaseTexts[p]), "3");
        EXPECT_EQ(ColourName(ShownColour(*DigitShapes[p], {0, 0})), "RGB(0, 0, 0)") << "outline of indicator " << p;
    }
}

TEST_F(LayoutTest, LegendShowsEachDigitUnderItsColour)
{
    struct Entry {
        const TShape *Shape;
        const TStaticText *Digit;
        const char *Colour;
        const char *Text;
    };
    const Entry legend[] = {{Form1->Shape3, Form1->StaticText1, "lime", "2"},
                            {Form1->Shape2, Form1->StaticText2, "aqua", "1"},
                            {Form1->Shape1, Form1->StaticText3, "grey", "0"}};
    for (const Entry &entry : legend) {
        EXPECT_EQ(ColourName(ShownColour(*entry.Shape, {32, 8})), entry.Colour) << entry.Shape->Name();
        EXPECT_EQ(TextOf(*entry.Digit), entry.Text) << entry.Digit->Name();
    }
}

TEST_F(LayoutTest, TextsShowInTheirDesignedColours)
{
    for (const TLabel *digit : DigitLabels)
        EXPECT_TRUE(ShowsColour(*digit, clGreen)) << digit->Name();
    const std::pair<const TControl *, TColor> texts[] = {
        {Form1->CurrentLabel, clNavy},  {Form1->TotalLabel, clRed},   {Form1->StaticText6, clMaroon},
        {Form1->StaticText11, clGreen}, {Form1->StaticText12, clRed},
    };
    for (const auto &[text, colour] : texts)
        EXPECT_TRUE(ShowsColour(*text, colour)) << text->Name() << " in " << ColourName(colour);
}

// Courier New at -19 sets 11 pixels a character: the longest texts still end
// inside their group box, and the labels shrink back on reset.
TEST_F(LayoutTest, ScaleWordLabelsFitTheirText)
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

// Told of a new dpi (here the one it has: Wine keeps it), the window lays
// out its controls anew where they stood and paints them again, the labels
// and shapes that their group boxes paint among them.
TEST_F(LayoutTest, ADpiChangeLaysOutAndPaintsAnew)
{
    ClickDigits({3, 3, 12});
    const TControl *const controls[] = {DigitLabels[3],    DigitShapes[3],  DigitShapes[12], Form1->CurrentLabel,
                                        Form1->TotalLabel, Form1->Shape2,   DigitButtons[3], Form1->StaticText7,
                                        Form1->ValueEdit,  Form1->GroupBox1};
    std::vector<std::string> before;
    for (const TControl *control : controls) {
        const RECT shown = ShownRect(*control);
        before.push_back(Place(shown.left, shown.top) + ", " +
                         Size(shown.right - shown.left, shown.bottom - shown.top));
    }
    OnGuiThread([] {
        RECT frame;
        GetWindowRect(FormWindow(), &frame);
        const UINT dpi = GetDpiForWindow(FormWindow());
        return SendMessageW(FormWindow(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    });
    Settle();
    for (std::size_t index = 0; index < std::size(controls); ++index) {
        const RECT shown = ShownRect(*controls[index]);
        EXPECT_EQ(Place(shown.left, shown.top) + ", " + Size(shown.right - shown.left, shown.bottom - shown.top),
                  before[index])
            << controls[index]->Name();
    }
    ExpectDigitsShown({{3, 2}, {12, 1}});
    for (const auto &[text, colour] : {std::pair<const TControl *, TColor>{Form1->CurrentLabel, clNavy},
                                       {Form1->TotalLabel, clRed},
                                       {DigitLabels[3], clGreen}})
        EXPECT_TRUE(ShowsColour(*text, colour)) << text->Name();
}

// Where a control stands in the form's client area, which scrolls.
POINT PlaceInForm(const TControl &control)
{
    const RECT shown = ShownRect(control);
    POINT place{shown.left, shown.top};
    ScreenToClient(FormWindow(), &place);
    return place;
}

void ExpectPlaceInForm(const TControl &control, int left, int top)
{
    const POINT place = PlaceInForm(control);
    EXPECT_EQ(Place(place.x, place.y), Place(left, top)) << control.Name();
}

bool HasScrollBars()
{
    return (GetWindowLongW(FormWindow(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL);
}

// Resized as the window manager does; the user scrolls with the mouse, and a
// digit button that the scrolling brought into view takes the click.
TEST_F(LayoutTest, SmallWindowScrollsAndMovesNothing)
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
    ExpectPlaceInForm(*Form1->Panel1, 0, 0);
    ExpectPlaceInForm(*Form1->GroupBox1, 24, 40);

    SCROLLBARINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    GetScrollBarInfo(FormWindow(), OBJID_HSCROLL, &horizontal);
    const RECT &bar = horizontal.rcScrollBar;
    Click(POINT{bar.right - (bar.bottom - bar.top) * 2, (bar.top + bar.bottom) / 2}); // a page to the right
    const int scrolled = GetScrollPos(FormWindow(), SB_HORZ);
    EXPECT_GT(scrolled, 0);
    ExpectPlaceInForm(*Form1->GroupBox1, 24 - scrolled, 40);
    ClickDigit(10);
    EXPECT_EQ(PanelText(1), "10");
    EXPECT_EQ(TextOf(*DigitLabels[10]), "1");

    resize(designed);
    EXPECT_FALSE(HasScrollBars());
    ExpectPlaceInForm(*Form1->Panel1, 0, 0);
}

} // namespace
