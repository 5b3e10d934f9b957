#include "WebPeer.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

namespace {

// The design's faces are drawn by their metric-compatible Liberation twins,
// which the page serves itself. A line is as high as the face's ascent and
// descent, each rounded up to whole pixels, as the desktop sizes its labels.
// A fixed-pitch face advances by whole pixels, as on the desktop, so that a
// line of digits is as long there as here.
struct ServedFace {
    std::string_view Design;
    const char *Family; // with the device's own for characters it lacks
    double Ascent;      // of the em
    double Descent;     // of the em
    double Advance = 0; // of the em, for a fixed-pitch face
};

constexpr ServedFace ServedFaces[] = {
    {"MS Sans Serif", "'Liberation Sans', sans-serif", 1854.0 / 2048, 434.0 / 2048},
    {"Courier New", "'Liberation Mono', monospace", 1705.0 / 2048, 615.0 / 2048, 1229.0 / 2048},
    {"Times New Roman", "'Liberation Serif', serif", 1825.0 / 2048, 443.0 / 2048},
};

const ServedFace &FaceOf(std::string_view design)
{
    for (const ServedFace &face : ServedFaces)
        if (face.Design == design)
            return face;
    return ServedFaces[0];
}

} // namespace

val Document() { return val::global("document"); }

val ElementOf(const TControl &control) { return dynamic_cast<const WebElementPeer &>(control.Peer()).Element(); }

val CreateElement(const char *tag, const char *kind, const TControl &control)
{
    val element = Document().call<val>("createElement", std::string(tag));
    element.set("id", control.Name());
    element.set("className", std::string(kind));
    element.set("hidden", true);
    if (const TWinControl *parent = control.Parent())
        ElementOf(*parent).call<void>("appendChild", element);
    return element;
}

std::string CssColour(TColor colour)
{
    colour = DefaultColour(colour);
    return "rgb(" + std::to_string(RedOf(colour)) + "," + std::to_string(GreenOf(colour)) + "," +
           std::to_string(BlueOf(colour)) + ")";
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// One call into the page, by the element's id: a style set through embind
// would cost some ten calls a property.
// clang-format off
EM_JS(void, SetStyleById, (const char *id, const char *property, const char *value), {
    document.getElementById(UTF8ToString(id)).style[UTF8ToString(property)] = UTF8ToString(value);
});

EM_JS(void, SetFontById, (const char *id, const char *font, const char *letterSpacing, const char *colour), {
    const style = document.getElementById(UTF8ToString(id)).style;
    style.font = UTF8ToString(font);
    style.letterSpacing = UTF8ToString(letterSpacing);
    style.color = UTF8ToString(colour);
});

EM_JS(void, PlaceById, (const char *id, int left, int top, int width, int height), {
    const style = document.getElementById(UTF8ToString(id)).style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width >= 0) {
        style.width = width + 'px';
        style.height = height + 'px';
    }
});
// clang-format on

void SetStyle(const std::string &id, const char *property, const std::string &value)
{
    SetStyleById(id.c_str(), property, value.c_str());
}

void Place(const std::string &id, const TBounds &bounds)
{
    PlaceById(id.c_str(), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void Move(const std::string &id, int left, int top) { PlaceById(id.c_str(), left, top, -1, -1); }

void ApplyFont(const std::string &id, const TFont &font)
{
    const ServedFace &face = FaceOf(font.Name);
    const int size = std::abs(font.Height);
    const int lineHeight = static_cast<int>(std::ceil(face.Ascent * size) + std::ceil(face.Descent * size));
    std::string css = (font.Style & fsItalic) ? "italic " : "";
    css += (font.Style & fsBold) ? "bold " : "";
    css += Px(size) + "/" + Px(lineHeight) + " " + face.Family;
    const double advance = face.Advance * size;
    const std::string spacing = advance != 0 ? std::to_string(std::round(advance) - advance) + "px" : std::string();
    SetFontById(id.c_str(), css.c_str(), spacing.c_str(), CssColour(font.Color).c_str());
}
