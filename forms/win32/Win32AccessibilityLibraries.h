#pragma once

// COM and the accessibility libraries, loaded as assistive technology first
// asks a window for its object: most runs never do, and loading them at the
// start costs time and memory. The thread that asks is the windows' own,
// whose COM apartment is then a single-threaded one.

#include <windows.h>

#include <oleacc.h>

// Whether they are loaded now, or could be.
bool LoadAccessibilityLibraries();
// The apartment ends, if it was begun.
void UnloadAccessibilityLibraries();

// Their functions, once loaded.
HRESULT StandardAccessibleObject(HWND window, LONG object, REFIID requested, void **answer);
LRESULT ResultFromObject(REFIID requested, WPARAM objectRequest, IUnknown *object);
HRESULT CreateInProcess(REFCLSID objectClass, REFIID requested, void **object);
BSTR AllocatedString(const wchar_t *text, UINT length);
