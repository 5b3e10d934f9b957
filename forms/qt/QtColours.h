#pragma once

// Colours on Qt. The system colours are those of a Windows desktop, whatever
// palette the platform theme offers: the layout's fixed text colours were
// chosen against them. Under a high-contrast GTK theme the system colours
// are the theme's, and every text is in its text colour.

#include "Colours.h"

#include <QColor>
#include <QPalette>

// A shape's brush, or a system colour.
QColor QtColour(TColor colour);
// A text's colour: its design colour, or a high-contrast theme's text colour.
QColor QtTextColour(TColor colour);

// The form's palette, which every control inherits.
QPalette DesignPalette();
