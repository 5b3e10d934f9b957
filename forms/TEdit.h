#pragma once

// A single-line edit field; its height follows its font.

#include "TControl.h"

class TEdit final : public TWinControl {
public:
    TEdit(TWinControl &parent, std::string name);

    std::string Text() const { return Caption(); }
    void SetText(std::string_view text) { SetCaption(text); }
};
