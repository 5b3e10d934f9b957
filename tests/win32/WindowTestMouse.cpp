// The window driven with the mouse: clicks on the digit buttons, the reset
// button and the close button, and typing into an edit field.

#include "Cases.h"
#include "WindowTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each case starts from the register at zero.
class MouseTest : public testing::Test {
protected:
    void TearDown() override { ClickReset(); }
};

TEST_F(MouseTest, ClickSequencesShowDigitsPlaceValueAndTotal)
{
    for (const ClickSequence &sequence : ClickSequences()) {
        SCOPED_TRACE(sequence.Name);
        for (const int click : sequence.Clicks)
            if (click == ResetClick)
                ClickReset();
            else
                ClickDigit(click);
        ExpectDigitsShown(sequence.Digits);
        ExpectResultTexts(sequence.PositionEdit, sequence.CurrentLabel, sequence.ValueEdit, sequence.TotalLabel);
        ExpectStatusPanels(sequence.Panels[0], sequence.Panels[1], sequence.Panels[2]);
        ClickReset();
    }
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

// Each window painted while the GUI thread handles the input, with its
// update region as its WM_PAINT leaves the queue.
struct Painting {
    HWND Window;
    std::vector<RECT> Update;
};

std::vector<Painting> Paintings;

LRESULT CALLBACK RecordPainting(int code, WPARAM removed, LPARAM lParam)
{
    const auto &message = *reinterpret_cast<const MSG *>(lParam);
    if (code == HC_ACTION && removed == PM_REMOVE && message.message == WM_PAINT) {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(message.hwnd, region, FALSE);
        std::vector<char> data(GetRegionData(region, 0, nullptr));
        auto *rects = reinterpret_cast<RGNDATA *>(data.data());
        GetRegionData(region, static_cast<DWORD>(data.size()), rects);
        const auto *first = reinterpret_cast<const RECT *>(rects->Buffer);
        Paintings.push_back({message.hwnd, {first, first + rects->rdh.nCount}});
        DeleteObject(region);
    }
    return CallNextHookEx(nullptr, code, removed, lParam);
}

std::vector<Painting> PaintedDuring(const std::function<void()> &act)
{
    HHOOK hook = OnGuiThread([] {
        Paintings.clear();
        return SetWindowsHookExW(WH_GETMESSAGE, RecordPainting, nullptr, GetCurrentThreadId());
    });
    act();
    return OnGuiThread([&] {
        UnhookWindowsHookEx(hook);
        return Paintings;
    });
}

bool Inside(const RECT &part, const RECT &area)
{
    RECT both;
    UnionRect(&both, &part, &area);
    return EqualRect(&both, &area);
}

// A digit click repaints the group box only where the digit, its indicator
// and the two big labels stand, never its frame; of the windows only the
// button, the edit fields and the status bar.
TEST_F(MouseTest, AClickRepaintsOnlyWhatItChanges)
{
    ClickDigit(7);
    const std::vector<Painting> painted = PaintedDuring([] { ClickDigit(7); });
    const HWND group = WindowOf(*Form1->GroupBox1);
    const std::vector<HWND> windows{group, WindowOf(*DigitButtons[7]), WindowOf(*Form1->PositionEdit),
                                    WindowOf(*Form1->ValueEdit), WindowOf(*Form1->StatusBar1)};
    std::vector<RECT> changed;
    for (const TControl *control :
         {static_cast<const TControl *>(DigitLabels[7]), static_cast<const TControl *>(DigitShapes[7]),
          static_cast<const TControl *>(Form1->CurrentLabel), static_cast<const TControl *>(Form1->TotalLabel)})
        changed.push_back(OnGuiThread([=] { return GraphicOf(*control)->Area(); }));
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [=](const Painting &each) { return each.Window == group; }))
        << "the group box was not painted";
    for (const Painting &each : painted) {
        EXPECT_NE(std::find(windows.begin(), windows.end(), each.Window), windows.end())
            << "a window of class " << OnGuiThread([&] {
                   char name[64] = "";
                   GetClassNameA(each.Window, name, 64);
                   return std::string(name);
               })
            << " painted";
        if (each.Window != group)
            continue;
        for (const RECT &part : each.Update)
            EXPECT_TRUE(
                std::any_of(changed.begin(), changed.end(), [&](const RECT &area) { return Inside(part, area); }))
                << "the group box painted " << part.left << ", " << part.top << ", " << part.right << ", "
                << part.bottom;
    }
}

// Last: it ends the program.
TEST(MouseClose, SchliessenEndsTheProgram)
{
    Click(*Form1->CloseBitBtn);
    ExpectProgramEnds();
}

} // namespace
