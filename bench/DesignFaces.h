#pragma once

// The window's fonts, each face in each size the window shows it in, for the
// floors that load the same faces: the design's Windows face and, where that
// is missing, its metric-compatible stand-in (fonts-liberation2).

struct DesignFace {
    const char *Name;
    const char *StandIn;
    int PixelHeight;
    bool Bold;
    bool Italic;
};

constexpr DesignFace DesignFaces[] = {
    {"MS Sans Serif", "Liberation Sans", 11, false, false},  // the form's texts
    {"MS Sans Serif", "Liberation Sans", 24, false, false},  // the digits and bases
    {"Courier New", "Liberation Mono", 19, true, false},     // the edit fields
    {"Courier New", "Liberation Mono", 19, true, true},      // the big labels
    {"Times New Roman", "Liberation Serif", 21, true, true}, // the title
    {"Times New Roman", "Liberation Serif", 13, true, true}, // the dates
};
