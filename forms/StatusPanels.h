#pragma once

// Where a status bar's panels stand, from the bar's corner: side by side from
// its left end at their designed widths, each bevel PanelGap short of the
// next panel and PanelGap below the bar's top, down to its bottom; the last
// reaches the bar's right end, however narrow the bar.

#include "TControl.h"

#include <span>
#include <vector>

inline constexpr int PanelGap = 2;

std::vector<TBounds> PanelBounds(std::span<const int> widths, int barWidth, int barHeight);
