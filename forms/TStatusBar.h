#pragma once

// A status bar of fixed-width panels, each a lowered bevel with its text at
// the left. The last panel always reaches the bar's right end.

#include "TControl.h"

#include <span>

struct TStatusPanel {
    std::string_view Text;
    int Width;
};

class TStatusBar final : public TWinControl {
public:
    TStatusBar(TWinControl &parent, std::string name);

    void SetPanels(std::span<const TStatusPanel> panels);
    std::string PanelText(int index) const;
    void SetPanelText(int index, std::string_view text);
};
