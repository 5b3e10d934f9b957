#pragma once

// A rectangle with a thin black outline, filled with its brush colour.

#include "TControl.h"

class TShape final : public TControl {
public:
    TShape(TWinControl &parent, std::string name);

    TColor BrushColor() const { return Brush; }
    void SetBrushColor(TColor colour);

private:
    TColor Brush = clWindow;
};
