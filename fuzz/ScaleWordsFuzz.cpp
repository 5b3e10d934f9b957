// AddScaleWords against a second, independent reading of its rule: texts of
// 4 to 15 characters split into groups of three from the right, each group's
// scale word between it and the next; every other text unchanged.

#include "ScaleWords.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Reference(std::string_view text)
{
    if (text.size() <= 3 || text.size() > 15)
        return std::string(text);
    static constexpr std::string_view Words[] = {"", " Tausend ", " Millionen ", " Milliarden ", " Billionen "};
    std::string result;
    const std::size_t groups = (text.size() + 2) / 3;
    std::size_t begin = 0;
    for (std::size_t group = groups; group-- > 0;) {
        const std::size_t end = text.size() - 3 * group;
        result += text.substr(begin, end - begin);
        result += Words[group];
        begin = end;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Every length from 0 to 20; the first byte chooses digits only or any bytes.
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char *>(data) + 1, std::min<std::size_t>(size - 1, 20));
    if (data[0] % 2 == 0)
        for (char &c : text)
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (AddScaleWords(text) != Reference(text))
        std::abort();
    return 0;
}
