#pragma once

// The glyph a bitmap button of each kind shows, as an XPM image (Xpm.h).

#include "TButton.h"

const char *const *GlyphImage(TBitBtnKind kind);
