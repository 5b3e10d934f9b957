#include "QtColours.h"

namespace {

QColor Rgb(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

} // namespace

QColor QtColour(TColor colour) { return Rgb(DefaultColour(colour)); }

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
