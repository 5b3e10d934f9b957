#include "Glyph.h"

#include <charconv>
#include <map>
#include <string_view>

namespace {

#include "glyphs/Close.xpm"
#include "glyphs/Retry.xpm"

// An XPM image of one character a pixel; "None" is transparent. Each run of
// one colour in a row becomes one rectangle.
std::string SvgOf(const char *const *xpm)
{
    const std::string_view header = xpm[0];
    int width = 0, height = 0, colourCount = 0;
    const char *end = header.data() + header.size();
    const char *next = std::from_chars(header.data(), end, width).ptr;
    next = std::from_chars(next + 1, end, height).ptr;
    std::from_chars(next + 1, end, colourCount);
    std::map<char, std::string> colours;
    for (int index = 1; index <= colourCount; ++index) {
        const std::string line = xpm[index];
        const std::string value = line.substr(line.rfind(' ') + 1);
        if (value != "None")
            colours[line[0]] = value;
    }
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
                      std::to_string(height) + "' shape-rendering='crispEdges'>";
    for (int y = 0; y < height; ++y) {
        const std::string_view row = xpm[1 + colourCount + y];
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            if (const auto colour = colours.find(row[x]); colour != colours.end())
                svg += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" +
                       std::to_string(end - x) + "' height='1' fill='" + colour->second + "'/>";
            x = end;
        }
    }
    return svg + "</svg>";
}

std::string DataUrl(const std::string &svg)
{
    std::string url = "data:image/svg+xml,";
    for (const char character : svg)
        url += character == '#' ? std::string("%23") : std::string(1, character);
    return url;
}

} // namespace

std::string GlyphUrl(TBitBtnKind kind) { return DataUrl(SvgOf(kind == bkClose ? CloseGlyph : RetryGlyph)); }
