#pragma once

#include <cstdint>
#include <string>

// Plain decimal digits, a minus sign where negative, "0" for zero.
inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }
