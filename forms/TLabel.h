#pragma once

// Texts that size themselves to their caption and grow to the right.
// TStaticText is the windowed kind; it can name the control it labels.

#include "TControl.h"

class TLabel final : public TControl {
public:
    TLabel(TWinControl &parent, std::string name);
};

class TStaticText final : public TWinControl {
public:
    TStaticText(TWinControl &parent, std::string name);

    // The control this text names, for assistive technology.
    void SetFocusControl(const TControl &control);
};
