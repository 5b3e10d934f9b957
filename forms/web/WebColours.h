#pragma once

#include "Colours.h"

#include <string>

// A colour as CSS writes it; a system colour as Windows draws it by default.
std::string CssColour(TColor colour);
