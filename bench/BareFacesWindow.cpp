// The floor for start-up with the window's faces: the bare Qt 6 window with a
// text in each of the window's fonts.

#include "BareQtWindows.h"

int main(int argc, char *argv[]) { return RunFloor<FacesWindow>(argc, argv); }
