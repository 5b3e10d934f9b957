#include "TernaryRegister.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Colours of no digit, 0x00BBGGRR.
constexpr TColor Navy = 0x800000;
constexpr TColor Red = 0x0000FF;

class TernaryRegisterTest : public testing::Test {
protected:
    PlainColourCells Cells;
    TernaryRegister Register{Cells};

    std::vector<std::int64_t> AdvanceTimes(Position position, int times)
    {
        std::vector<std::int64_t> placeValues;
        for (int i = 0; i < times; ++i)
            placeValues.push_back(Register.Advance(position));
        return placeValues;
    }

    void SetAllTo(Digit digit)
    {
        for (Position position = 0; position < PositionCount; ++position)
            AdvanceTimes(position, digit);
    }
};

TEST_F(TernaryRegisterTest, StartsGreyAndZero)
{
    for (Position position = 0; position < PositionCount; ++position) {
        EXPECT_EQ(Cells.CellColour(position), clGray);
        EXPECT_EQ(Register.PlaceValues[position], 0);
    }
    EXPECT_EQ(Register.TotalValue, 0);
    EXPECT_EQ(Register.CurrentPosition, 0);
    EXPECT_EQ(Register.CurrentDigit, 0);
}

TEST_F(TernaryRegisterTest, AdvanceCyclesColourDigitAndPlaceValue)
{
    const struct {
        TColor Colour;
        Digit NewDigit;
        std::int64_t PlaceValue;
    } expected[] = {{clAqua, 1, 243}, {clLime, 2, 486}, {clGray, 0, 0}, {clAqua, 1, 243}};

    for (const auto &step : expected) {
        EXPECT_EQ(Register.Advance(5), step.PlaceValue);
        EXPECT_EQ(Cells.CellColour(5), step.Colour);
        EXPECT_EQ(Register.CurrentDigit, step.NewDigit);
        EXPECT_EQ(Register.CurrentPosition, 5);
        EXPECT_EQ(Register.PlaceValues[5], step.PlaceValue);
    }
}

TEST_F(TernaryRegisterTest, AdvanceChangesNoOtherPosition)
{
    AdvanceTimes(3, 2);
    AdvanceTimes(4, 2);
    AdvanceTimes(4, 1); // 2 -> 0: no carry, no borrow
    for (Position position = 0; position < PositionCount; ++position)
        EXPECT_EQ(Cells.CellColour(position), position == 3 ? clLime : clGray) << int{position};
}

TEST_F(TernaryRegisterTest, PositionZeroYieldsOneTwoZero)
{
    EXPECT_EQ(AdvanceTimes(0, 3), (std::vector<std::int64_t>{1, 2, 0}));
}

TEST_F(TernaryRegisterTest, HighestPlaceValue) { EXPECT_EQ(AdvanceTimes(29, 2).back(), 137260754729766); }

// 3^1 to 3^29, written out.
constexpr std::int64_t PowersOfThree[] = {
    3,
    9,
    27,
    81,
    243,
    729,
    2187,
    6561,
    19683,
    59049,
    177147,
    531441,
    1594323,
    4782969,
    14348907,
    43046721,
    129140163,
    387420489,
    1162261467,
    3486784401,
    10460353203,
    31381059609,
    94143178827,
    282429536481,
    847288609443,
    2541865828329,
    7625597484987,
    22876792454961,
    68630377364883,
};

TEST_F(TernaryRegisterTest, PlaceValueIsDigitTimesPowerOfThree)
{
    for (Position position = 1; position < PositionCount; ++position) {
        const std::int64_t power = PowersOfThree[position - 1];
        EXPECT_EQ(Register.PlaceValue(position, 1), power) << int{position};
        EXPECT_EQ(Register.PlaceValue(position, 2), 2 * power) << int{position};
        EXPECT_EQ(Register.PlaceValue(position, 0), 0) << int{position};
    }
}

TEST_F(TernaryRegisterTest, PositionZeroPlaceValueReadsItsIndicator)
{
    EXPECT_EQ(Register.PlaceValue(0, 2), 0);
    Cells.SetCellColour(0, clAqua);
    EXPECT_EQ(Register.PlaceValue(0, 0), 1);
    Cells.SetCellColour(0, Navy); // anything but grey and aqua reads as 2
    EXPECT_EQ(Register.PlaceValue(0, 0), 2);
}

TEST_F(TernaryRegisterTest, ForeignColourAdvancesToGrey)
{
    Cells.SetCellColour(8, Red);
    EXPECT_EQ(Register.Advance(8), 0);
    EXPECT_EQ(Cells.CellColour(8), clGray);
    EXPECT_EQ(Register.CurrentDigit, 0);
}

TEST_F(TernaryRegisterTest, TotalWithEveryPositionAtTwo)
{
    SetAllTo(2);
    EXPECT_EQ(Register.RecomputeTotal(), 205891132094648);
    EXPECT_EQ(Register.TotalValue, 205891132094648);
}

TEST_F(TernaryRegisterTest, TernaryOneZeroZeroTwoIsTwentyNine)
{
    AdvanceTimes(3, 1);
    AdvanceTimes(0, 2);
    EXPECT_EQ(Register.RecomputeTotal(), 29);
}

TEST_F(TernaryRegisterTest, TotalIsRecomputedNotAccumulated)
{
    AdvanceTimes(2, 1);
    EXPECT_EQ(Register.RecomputeTotal(), 9);
    EXPECT_EQ(Register.RecomputeTotal(), 9);
    EXPECT_EQ(Register.TotalValue, 9);
}

TEST_F(TernaryRegisterTest, ResetClearsEverythingAndNextAdvanceGivesOne)
{
    SetAllTo(2);
    AdvanceTimes(17, 2); // leaves 17 at digit 1
    Register.RecomputeTotal();
    Register.Reset();

    EXPECT_EQ(Register.TotalValue, 0);
    EXPECT_EQ(Register.CurrentPosition, 0);
    for (Position position = 0; position < PositionCount; ++position) {
        EXPECT_EQ(Cells.CellColour(position), clGray);
        EXPECT_EQ(Register.PlaceValues[position], 0);
    }
    for (Position position = 0; position < PositionCount; ++position) {
        Register.Advance(position);
        EXPECT_EQ(Register.CurrentDigit, 1) << int{position};
    }
}

TEST_F(TernaryRegisterTest, PositionOutOfRangeChangesNothing)
{
    EXPECT_THROW(Register.Advance(PositionCount), std::out_of_range);
    EXPECT_EQ(Register.CurrentPosition, 0);
}

} // namespace
