#pragma once

// The GTK theme that GNOME's settings ask for: "HighContrast" while its
// high-contrast switch is on, else the theme chosen; empty where GNOME's
// schemas are not installed, and where Qt takes no GTK look (its platform
// theme is neither GTK's nor GNOME's), whose desktop GNOME's settings do not
// describe.

#include <string>

std::string GnomeGtkTheme();
