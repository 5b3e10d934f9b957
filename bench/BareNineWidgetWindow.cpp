// The floor for a click on screen: a Qt 6 window whose button changes as many
// stock widgets as a digit click does.

#include "BareQtWindows.h"

int main(int argc, char *argv[]) { return RunFloor<NineWidgetWindow>(argc, argv); }
