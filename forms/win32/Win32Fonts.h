#pragma once

// The controls' fonts at a window's dots per inch: each is created once and
// shared by every control that shows it, for the program's life.

#include "TControl.h"

#include <windows.h>

HFONT FontFor(const TFont &font, UINT dpi);

// The system's status-bar font.
HFONT StatusBarFont(UINT dpi);

// A single line of text in a font: its width, and the font's line height.
SIZE TextExtent(HFONT font, std::wstring_view text);
