#pragma once

#include <windows.h>

// An XPM glyph at a size, each pixel repeated as often as the size is
// larger: its colours, black where it is transparent, and its mask, white there.
class Glyph {
public:
    Glyph(const char *const *xpm, int size);
    Glyph(const Glyph &) = delete;
    Glyph &operator=(const Glyph &) = delete;
    ~Glyph();

    // Its mask keeps what is under it where it is transparent, and its colours fill the rest.
    void Draw(HDC context, int left, int top) const;

private:
    int Size;
    HBITMAP Colours = nullptr;
    HBITMAP Mask = nullptr;
};
