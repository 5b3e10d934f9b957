#pragma once

// The GTK theme that GNOME's settings ask for: "HighContrast" while its
// high-contrast switch is on, else the theme chosen; empty where GNOME's
// schemas are not installed.

#include <string>

std::string GnomeGtkTheme();
