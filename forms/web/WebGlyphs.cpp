#include "WebGlyphs.h"

#include "Glyphs.h"
#include "Xpm.h"

namespace {

std::string Hex(std::uint32_t rgb)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string hex = "%23"; // "#", escaped for a data address
    for (int shift = 20; shift >= 0; shift -= 4)
        hex += Digits[(rgb >> shift) & 0xF];
    return hex;
}

// Each run of one colour in a row becomes one rectangle.
std::string DataUrl(const XpmImage &image)
{
    std::string svg = "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='" +
                      std::to_string(image.Width) + "' height='" + std::to_string(image.Height) +
                      "' shape-rendering='crispEdges'>";
    for (int y = 0; y < image.Height; ++y) {
        const auto row = image.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.Width;
        for (int x = 0; x < image.Width;) {
            int end = x + 1;
            while (end < image.Width && row[end] == row[x])
                ++end;
            if (row[x])
                svg += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" +
                       std::to_string(end - x) + "' height='1' fill='" + Hex(*row[x]) + "'/>";
            x = end;
        }
    }
    return svg + "</svg>";
}

} // namespace

std::string GlyphUrl(TBitBtnKind kind) { return DataUrl(ReadXpm(GlyphImage(kind))); }
