#pragma once

#include "Layout.h"

// The main window's designed layout: its 26 controls with their places,
// texts, fonts and colours.
extern const FormDesign Form1Design;
