#pragma once

// The colours a control can have: fixed colours, 0x00BBGGRR (the classic
// Windows COLORREF layout, so a constant reads like its RGB triple), and the
// system colours whose values the front-end knows (the high bit marks one,
// the low byte is its index among the Windows system colours).

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor ColourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}

constexpr std::uint8_t RedOf(TColor colour) { return colour & 0xFF; }
constexpr std::uint8_t GreenOf(TColor colour) { return colour >> 8 & 0xFF; }
constexpr std::uint8_t BlueOf(TColor colour) { return colour >> 16 & 0xFF; }

// The fixed colours of the layout's texts.
inline constexpr TColor clGreen = ColourOf(0, 128, 0);
inline constexpr TColor clNavy = ColourOf(0, 0, 128);
inline constexpr TColor clRed = ColourOf(255, 0, 0);
inline constexpr TColor clMaroon = ColourOf(128, 0, 0);

inline constexpr TColor SystemColourFlag = 0x80000000;

inline constexpr TColor clWindow = SystemColourFlag | 5;
inline constexpr TColor clWindowText = SystemColourFlag | 8;
inline constexpr TColor clBtnFace = SystemColourFlag | 15;
inline constexpr TColor clBtnText = SystemColourFlag | 18;

constexpr bool IsSystemColour(TColor colour) { return (colour & SystemColourFlag) != 0; }
constexpr int SystemColourIndex(TColor colour) { return static_cast<int>(colour & 0xFF); }

// A colour's RGB value; a system colour's is Windows' default, for front-ends
// whose platform has no such colours of its own.
constexpr TColor DefaultColour(TColor colour)
{
    if (!IsSystemColour(colour))
        return colour;
    switch (SystemColourIndex(colour)) {
    case SystemColourIndex(clWindow):
        return ColourOf(255, 255, 255);
    case SystemColourIndex(clBtnFace):
        return ColourOf(240, 240, 240);
    default: // window text, button text
        return ColourOf(0, 0, 0);
    }
}

// Under a high-contrast scheme every text is in the scheme's text colour,
// whatever colour the design gave it: the design's colours were chosen for
// Windows' default faces and may vanish on the scheme's. A shape keeps its
// brush, whose colour is what it shows.
constexpr TColor HighContrastTextColour(TColor colour) { return IsSystemColour(colour) ? colour : clWindowText; }
