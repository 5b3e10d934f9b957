// The window driven with the mouse: clicks on the digit buttons, the reset
// button and the close button, and typing into an edit field.

#include "Cases.h"
#include "WindowTestDriver.h"

#include <gtest/gtest.h>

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

// Last: it ends the program.
TEST(MouseClose, SchliessenEndsTheProgram)
{
    Click(*Form1->CloseBitBtn);
    ExpectProgramEnds();
}

} // namespace
