#pragma once

// A control's colour as Windows paints it: the register's colours already
// have the COLORREF layout; a system colour is looked up.

#include "Colours.h"

#include <windows.h>

inline COLORREF ColourRef(TColor colour)
{
    return IsSystemColour(colour) ? GetSysColor(SystemColourIndex(colour)) : colour;
}
