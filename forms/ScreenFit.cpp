#include "ScreenFit.h"

#include <algorithm>

namespace {

// One axis: the window's start and length within the area's.
std::pair<int, int> FitSpan(int start, int length, int areaStart, int areaLength)
{
    length = std::min(length, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
    return {start, length};
}

} // namespace

TBounds FitOnScreen(const TBounds &designed, const TBounds &available)
{
    const auto [left, width] = FitSpan(designed.Left, designed.Width, available.Left, available.Width);
    const auto [top, height] = FitSpan(designed.Top, designed.Height, available.Top, available.Height);
    return {left, top, width, height};
}
