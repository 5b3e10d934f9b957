#pragma once

// A control's colour as Windows paints it: the register's colours already
// have the COLORREF layout; a system colour is looked up. Under a
// high-contrast scheme texts and outlines are in the scheme's text colour.

#include "Colours.h"

#include <windows.h>

inline COLORREF ColourRef(TColor colour)
{
    return IsSystemColour(colour) ? GetSysColor(SystemColourIndex(colour)) : colour;
}

// A window class's background in a system colour, which Windows looks up at
// each erasing: a system colour's brush may be replaced when its colour changes.
inline HBRUSH SystemColourBackground(int index)
{
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); // NOLINT(performance-no-int-to-ptr)
}

// Asked at each painting, so that a change of scheme shows at the next.
inline bool HighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, contrast.cbSize, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

inline COLORREF TextColourRef(TColor colour)
{
    return ColourRef(HighContrast() ? HighContrastTextColour(colour) : colour);
}

// A shape's outline: black, as designed.
inline COLORREF OutlineColourRef() { return HighContrast() ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0); }
