#pragma once

#include "Colour.h"

#include <QColor>

inline QColor ToQColor(TColor colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}
