#pragma once

// Colours on Qt. The system colours are those of a Windows desktop, whatever
// palette the platform theme offers: the layout's fixed text colours were
// chosen against them.

#include "Colours.h"

#include <QColor>
#include <QPalette>

QColor QtColour(TColor colour);

// The form's palette, which every control inherits.
QPalette DesignPalette();
