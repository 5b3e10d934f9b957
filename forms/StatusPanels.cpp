#include "StatusPanels.h"

#include <algorithm>

std::vector<TBounds> PanelBounds(std::span<const int> widths, int barWidth, int barHeight)
{
    std::vector<TBounds> panels;
    int left = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const bool last = index + 1 == widths.size();
        const int width = last ? std::max(barWidth - left, PanelGap) : widths[index] - PanelGap;
        panels.push_back({left, PanelGap, width, barHeight - PanelGap});
        left += widths[index];
    }
    return panels;
}
