#include "WebFonts.h"

#include "StandInFaces.h"
#include "WebColours.h"
#include "WebPeer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The design's faces are drawn by their stand-ins, which the page serves
// itself. A line is as high as the face's ascent and descent, each rounded up
// to whole pixels, as the desktop sizes its labels. A fixed-pitch face
// advances by whole pixels, as on the desktop, so that a line of digits is as
// long there as here.
struct ServedFace {
    std::string_view Design;
    std::string_view Generic; // the device's own, for characters the face lacks
    double Ascent;            // of the em
    double Descent;           // of the em
    double Advance = 0;       // of the em, for a fixed-pitch face
};

constexpr ServedFace ServedFaces[] = {
    {"MS Sans Serif", "sans-serif", 1854.0 / 2048, 434.0 / 2048},
    {"Courier New", "monospace", 1705.0 / 2048, 615.0 / 2048, 1229.0 / 2048},
    {"Times New Roman", "serif", 1825.0 / 2048, 443.0 / 2048},
};

// Any other face is drawn as the first.
const ServedFace &FaceOf(std::string_view design)
{
    // Emscripten 3.1.6's libc++ has no ranges algorithms.
    const auto *face = std::find_if(std::begin(ServedFaces), std::end(ServedFaces), // NOLINT(modernize-use-ranges)
                                    [design](const ServedFace &served) { return served.Design == design; });
    return face == std::end(ServedFaces) ? ServedFaces[0] : *face;
}

std::string FamilyOf(const ServedFace &face)
{
    return "'" + std::string(StandInOf(face.Design)) + "', " + std::string(face.Generic);
}

// clang-format off
EM_JS(void, SetFontById, (const char *id, const char *font, const char *letterSpacing, const char *colour), {
    const style = document.getElementById(UTF8ToString(id)).style;
    style.font = UTF8ToString(font);
    style.letterSpacing = UTF8ToString(letterSpacing);
    style.color = UTF8ToString(colour);
});
// clang-format on

} // namespace

void ApplyFont(const std::string &id, const TFont &font)
{
    const ServedFace &face = FaceOf(font.Name);
    const int size = std::abs(font.Height);
    const int lineHeight = static_cast<int>(std::ceil(face.Ascent * size) + std::ceil(face.Descent * size));
    std::string css = (font.Style & fsItalic) ? "italic " : "";
    css += (font.Style & fsBold) ? "bold " : "";
    css += Px(size) + "/" + Px(lineHeight) + " " + FamilyOf(face);
    const double advance = face.Advance * size;
    const std::string spacing = advance != 0 ? std::to_string(std::round(advance) - advance) + "px" : std::string();
    SetFontById(id.c_str(), css.c_str(), spacing.c_str(), CssColour(font.Color).c_str());
}
