#pragma once

// The colours of a digit's cell as the register and the window exchange
// them: 0x00BBGGRR, the classic Windows COLORREF layout, as the form layer
// has them.

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clAqua = 0xFFFF00; // green and blue
inline constexpr TColor clLime = 0x00FF00;
