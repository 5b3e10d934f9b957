#pragma once

// The layout's fonts in the page, drawn by the faces it serves.

#include "TControl.h"

#include <string>

// The font of the element with this id.
void ApplyFont(const std::string &id, const TFont &font);
