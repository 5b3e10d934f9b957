// The window driven with the keyboard: the first focus, Tab and Shift+Tab,
// Space and Enter on a focused button, and the access keys Alt+W and Alt+C.

#include "WindowTestDriver.h"

#include <gtest/gtest.h>

namespace {

// Each case starts with the caret in PositionEdit, put there with the mouse,
// and the register at zero.
class KeyboardTest : public testing::Test {
protected:
    void SetUp() override { Click(*Form1->PositionEdit); }
    void TearDown() override { ClickReset(); }
};

// The controls that the Tab key visits, in order, from PositionEdit back to it.
std::vector<const TControl *> TabCycle()
{
    std::vector<const TControl *> cycle{Form1->PositionEdit, Form1->ValueEdit};
    for (const TButton *button : DigitButtons)
        cycle.push_back(button);
    cycle.push_back(Form1->CloseBitBtn);
    cycle.push_back(Form1->RetryBitBtn);
    cycle.push_back(Form1->PositionEdit);
    return cycle;
}

// The name of the control that a window shows, for failure messages.
std::string ControlShownBy(HWND window)
{
    for (const TControl *control : TabCycle())
        if (WindowOf(*control) == window)
            return control->Name();
    return window ? "another window" : "no window";
}

void ExpectFocusOn(const TControl &control) { EXPECT_EQ(ControlShownBy(FocusedWindow()), control.Name()); }

void PressTab(int times)
{
    for (int press = 0; press < times; ++press)
        PressKey(VK_TAB);
}

// Runs first, before any input.
TEST(KeyboardStart, FocusStartsInPositionEdit) { ExpectFocusOn(*Form1->PositionEdit); }

TEST_F(KeyboardTest, TabCyclesEditsDigitButtonsAndBitButtons)
{
    const std::vector<const TControl *> cycle = TabCycle();
    for (std::size_t next = 1; next < cycle.size(); ++next) {
        PressKey(VK_TAB);
        ExpectFocusOn(*cycle[next]);
    }
}

TEST_F(KeyboardTest, ShiftTabGoesBack)
{
    const std::vector<const TControl *> cycle = TabCycle();
    for (std::size_t next = cycle.size() - 1; next-- > 0;) {
        PressKey(VK_TAB, {VK_SHIFT});
        ExpectFocusOn(*cycle[next]);
    }
}

TEST_F(KeyboardTest, SpaceAndEnterClickTheFocusedButton)
{
    PressTab(5); // ValueEdit, digit buttons 0 to 3
    ExpectFocusOn(*DigitButtons[3]);
    PressKey(VK_SPACE);
    ExpectDigitsShown({{3, 1}});
    PressKey(VK_RETURN);
    ExpectDigitsShown({{3, 2}});
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "54");
    EXPECT_EQ(PanelText(1), "3");

    Click(*Form1->PositionEdit);
    PressKey(VK_TAB, {VK_SHIFT});
    ExpectFocusOn(*Form1->RetryBitBtn);
    PressKey(VK_RETURN);
    ExpectDigitsShown({});
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "0");

    ClickDigit(6);
    Click(*Form1->PositionEdit);
    PressKey(VK_TAB, {VK_SHIFT});
    PressKey(VK_SPACE);
    ExpectDigitsShown({});
}

TEST_F(KeyboardTest, AltWResetsWhereverTheFocusIs)
{
    ClickDigits({1, 8});
    PressKey('W', {VK_MENU});
    ExpectDigitsShown({});
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "0");
    EXPECT_EQ(TextOf(*Form1->TotalLabel), "0");

    ClickDigit(8);
    Click(*Form1->ValueEdit);
    PressKey('W', {VK_MENU});
    ExpectDigitsShown({});
    EXPECT_EQ(TextOf(*Form1->ValueEdit), "0");
}

// Last: it ends the program.
TEST(KeyboardClose, AltCEndsTheProgram)
{
    PressKey('C', {VK_MENU});
    ExpectProgramEnds();
}

} // namespace
