#include "ScaleWords.h"

#include <gtest/gtest.h>

namespace {

struct ScaleWordsCase {
    const char *Input;
    const char *Expected;

    friend void PrintTo(const ScaleWordsCase &c, std::ostream *out) { *out << '"' << c.Input << '"'; }
};

class ScaleWordsTest : public testing::TestWithParam<ScaleWordsCase> {};

TEST_P(ScaleWordsTest, GroupsOfThreeWithTheirWords)
{
    EXPECT_EQ(AddScaleWords(GetParam().Input), GetParam().Expected);
}

// Every length class with both of its boundaries.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ScaleWordsTest,
    testing::Values(
        ScaleWordsCase{"", ""},
        ScaleWordsCase{"0", "0"},
        ScaleWordsCase{"2", "2"},
        ScaleWordsCase{"243", "243"},
        ScaleWordsCase{"1000", "1 Tausend 000"},
        ScaleWordsCase{"2189", "2 Tausend 189"},
        ScaleWordsCase{"59049", "59 Tausend 049"},
        ScaleWordsCase{"177147", "177 Tausend 147"},
        ScaleWordsCase{"1000000", "1 Millionen 000 Tausend 000"},
        ScaleWordsCase{"1594323", "1 Millionen 594 Tausend 323"},
        ScaleWordsCase{"387420489", "387 Millionen 420 Tausend 489"},
        ScaleWordsCase{"1162261467", "1 Milliarden 162 Millionen 261 Tausend 467"},
        ScaleWordsCase{"282429536481", "282 Milliarden 429 Millionen 536 Tausend 481"},
        ScaleWordsCase{"1853020188851", "1 Billionen 853 Milliarden 020 Millionen 188 Tausend 851"},
        ScaleWordsCase{"68630377364883", "68 Billionen 630 Milliarden 377 Millionen 364 Tausend 883"},
        ScaleWordsCase{"205891132094648", "205 Billionen 891 Milliarden 132 Millionen 094 Tausend 648"},
        ScaleWordsCase{"1000000000000000", "1000000000000000"},
        ScaleWordsCase{"12345678901234567890", "12345678901234567890"}),
    [](const testing::TestParamInfo<ScaleWordsCase> &info) {
        const std::string input = info.param.Input;
        return input.empty() ? std::string("Empty") : "Digits" + input;
    });

} // namespace
