#pragma once

// The colours a control can have: the register's fixed colours, and the
// system colours whose values the front-end knows (the high bit marks one,
// the low byte is its index among the Windows system colours).

#include "Colour.h"

inline constexpr TColor SystemColourFlag = 0x80000000;

inline constexpr TColor clWindow = SystemColourFlag | 5;
inline constexpr TColor clWindowText = SystemColourFlag | 8;
inline constexpr TColor clBtnFace = SystemColourFlag | 15;
inline constexpr TColor clBtnText = SystemColourFlag | 18;

constexpr bool IsSystemColour(TColor colour) { return (colour & SystemColourFlag) != 0; }
constexpr int SystemColourIndex(TColor colour) { return static_cast<int>(colour & 0xFF); }
