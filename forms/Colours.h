#pragma once

#include "Colour.h"

#include <QColor>

inline QColor ToQColor(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}
