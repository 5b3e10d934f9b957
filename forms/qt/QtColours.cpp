#include "QtColours.h"

#include <utility>

namespace {

// Windows' default system colours, by their index.
constexpr std::pair<int, TColor> SystemColours[] = {
    {5, ColourOf(255, 255, 255)},  // window (edit fields)
    {8, ColourOf(0, 0, 0)},        // window text
    {15, ColourOf(240, 240, 240)}, // button face
    {18, ColourOf(0, 0, 0)},       // button text
};

QColor Rgb(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

} // namespace

QColor QtColour(TColor colour)
{
    if (!IsSystemColour(colour))
        return Rgb(colour);
    for (const auto &[index, value] : SystemColours)
        if (index == SystemColourIndex(colour))
            return Rgb(value);
    return Rgb(ColourOf(0, 0, 0));
}

QPalette DesignPalette()
{
    const QColor face = QtColour(clBtnFace);
    const QColor text = QtColour(clWindowText);
    QPalette palette(QtColour(clBtnText), face, QColor(255, 255, 255), QColor(160, 160, 160), QColor(200, 200, 200),
                     text, QColor(255, 255, 255), QtColour(clWindow), face);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::PlaceholderText, QColor(109, 109, 109));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
    return palette;
}
