#pragma once

// The bitmap buttons' glyphs, drawn from the same XPM images as on the
// desktop: one rectangle a run of pixels in an SVG image, as a data address.

#include "TButton.h"

#include <string>

std::string GlyphUrl(TBitBtnKind kind);
