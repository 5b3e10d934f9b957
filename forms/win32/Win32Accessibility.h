#pragma once

// Assistive technology asks a window for its accessible object (WM_GETOBJECT).
// The answer here is the window's standard object, which says the name and
// description that the window's peer gives; everything else it leaves to
// the standard one. Names set through IAccPropServices would need no object
// of their own, but not every MSAA implementation keeps them.

#include <windows.h>

LRESULT AccessibleObjectWithSpokenNames(HWND window, WPARAM objectRequest);
