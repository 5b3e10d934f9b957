#pragma once

// The bitmap buttons' glyphs, drawn from the same XPM images as on the
// desktop: one square a pixel in an SVG image, as a data address.

#include "TButton.h"

#include <string>

std::string GlyphUrl(TBitBtnKind kind);
