#pragma once

// Where a window stands on a screen: at its designed place where it fits the
// available area; otherwise moved left and up just enough, and shrunk to the
// area where it is larger, so the form's scroll bars reach the rest.

#include "TControl.h"

TBounds FitOnScreen(const TBounds &designed, const TBounds &available);
