#include "Xpm.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

int ReadNumber(std::string_view &text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        throw std::invalid_argument("XPM: a number expected");
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// "g c #008000": the pixel character, then its colour.
std::pair<char, std::optional<std::uint32_t>> ReadColour(std::string_view line)
{
    const std::size_t value = line.rfind(' ');
    if (line.size() < 2 || value == std::string_view::npos)
        throw std::invalid_argument("XPM: a colour expected");
    const std::string_view name = line.substr(value + 1);
    if (name == "None")
        return {line.front(), std::nullopt};
    std::uint32_t rgb = 0;
    if (name.size() != 7 || name.front() != '#' ||
        std::from_chars(name.data() + 1, name.data() + name.size(), rgb, 16).ec != std::errc())
        throw std::invalid_argument("XPM: a colour #RRGGBB expected");
    return {line.front(), rgb};
}

} // namespace

XpmImage ReadXpm(const char *const *xpm)
{
    std::string_view header = xpm[0];
    XpmImage image;
    image.Width = ReadNumber(header);
    image.Height = ReadNumber(header);
    const int colourCount = ReadNumber(header);
    if (ReadNumber(header) != 1)
        throw std::invalid_argument("XPM: one character a pixel expected");
    std::vector<std::pair<char, std::optional<std::uint32_t>>> colours;
    for (int index = 1; index <= colourCount; ++index)
        colours.push_back(ReadColour(xpm[index]));
    for (int row = 0; row < image.Height; ++row) {
        const std::string_view pixels = xpm[1 + colourCount + row];
        if (pixels.size() != static_cast<std::size_t>(image.Width))
            throw std::invalid_argument("XPM: a row of the image's width expected");
        for (const char pixel : pixels) {
            // Emscripten 3.1.6's libc++ has no ranges algorithms.
            const auto colour = std::find_if(colours.begin(), colours.end(), // NOLINT(modernize-use-ranges)
                                             [pixel](const auto &known) { return known.first == pixel; });
            if (colour == colours.end())
                throw std::invalid_argument("XPM: a pixel of no colour");
            image.Pixels.push_back(colour->second);
        }
    }
    return image;
}
