#pragma once

// Colours as the register and the window exchange them: 0x00BBGGRR, the
// classic Windows COLORREF layout, so a constant reads like its RGB triple.

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor ColourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}

constexpr std::uint8_t RedOf(TColor colour) { return colour & 0xFF; }
constexpr std::uint8_t GreenOf(TColor colour) { return colour >> 8 & 0xFF; }
constexpr std::uint8_t BlueOf(TColor colour) { return colour >> 16 & 0xFF; }

inline constexpr TColor clGray = ColourOf(128, 128, 128);
inline constexpr TColor clAqua = ColourOf(0, 255, 255);
inline constexpr TColor clLime = ColourOf(0, 255, 0);
inline constexpr TColor clGreen = ColourOf(0, 128, 0);
inline constexpr TColor clNavy = ColourOf(0, 0, 128);
inline constexpr TColor clRed = ColourOf(255, 0, 0);
inline constexpr TColor clMaroon = ColourOf(128, 0, 0);
