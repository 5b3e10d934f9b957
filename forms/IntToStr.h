#pragma once

#include <QString>

#include <cstdint>

// Plain decimal digits, a minus sign where negative, "0" for zero.
inline QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}
