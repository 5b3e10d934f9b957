#pragma once

// Panels and group boxes hold other controls; a child's position is measured
// from its parent's outer corner. A panel has a raised bevel one pixel wide.

#include "TControl.h"

class TPanel final : public TWinControl {
public:
    TPanel(TWinControl &parent, std::string name);
};

class TGroupBox final : public TWinControl {
public:
    TGroupBox(TWinControl &parent, std::string name);
};
