// The floor for start-up: a bare Qt 6 window of the same size with one button
// and one label.

#include "BareQtWindows.h"

int main(int argc, char *argv[]) { return RunFloor<BareWindow>(argc, argv); }
