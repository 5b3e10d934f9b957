#include "ScaleWords.h"

#include <string_view>

namespace {

struct ScaleWord {
    std::size_t MinLength;   // the shortest text that gets this word
    std::size_t Tail;        // characters already built to the word's right
    std::string_view Word;
};

constexpr ScaleWord ScaleWordsRightToLeft[] = {
    {4, 3, " Tausend "},
    {7, 15, " Millionen "},
    {10, 29, " Milliarden "},
    {13, 44, " Billionen "},
};

constexpr std::size_t LongestGrouped = 15;

} // namespace

std::string AddScaleWords(std::string text)
{
    const std::size_t length = text.size();
    if (length > LongestGrouped)
        return text;
    for (const ScaleWord &scale : ScaleWordsRightToLeft)
        if (length >= scale.MinLength)
            text.insert(text.size() - scale.Tail, scale.Word);
    return text;
}
