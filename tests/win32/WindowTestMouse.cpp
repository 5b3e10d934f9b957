// The window driven with the mouse: clicks on the digit buttons, the reset
// button and the close button, and typing into an edit field.

#include "WindowTestDriver.h"

#include <gtest/gtest.h>

namespace {

// Each case starts from the register at zero.
class MouseTest : public testing::Test {
protected:
    void TearDown() override { ClickReset(); }
};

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
