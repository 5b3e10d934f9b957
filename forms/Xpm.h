#pragma once

// Reads the button glyphs, which are XPM images of one character a pixel
// and a few colours: "#RRGGBB" or "None" for transparent.

#include <cstdint>
#include <optional>
#include <vector>

struct XpmImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::optional<std::uint32_t>> Pixels; // 0xRRGGBB, row by row; none: transparent
};

XpmImage ReadXpm(const char *const *xpm);
