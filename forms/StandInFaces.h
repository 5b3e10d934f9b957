#pragma once

// The layout's Windows typefaces and their stand-ins from fonts-liberation2,
// for a platform without the design faces: each stand-in has its design
// face's advance widths, so every text keeps its designed width.

#include <algorithm>
#include <iterator>
#include <string_view>

struct StandInFace {
    std::string_view Design;
    std::string_view StandIn;
};

inline constexpr StandInFace StandInFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

// The stand-in of a design face; empty for any other face.
constexpr std::string_view StandInOf(std::string_view design)
{
    // Emscripten 3.1.6's libc++ has no ranges algorithms.
    const auto *face = std::find_if(std::begin(StandInFaces), std::end(StandInFaces), // NOLINT(modernize-use-ranges)
                                    [design](const StandInFace &known) { return known.Design == design; });
    return face == std::end(StandInFaces) ? std::string_view() : face->StandIn;
}
