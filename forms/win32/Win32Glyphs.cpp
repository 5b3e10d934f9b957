#include "Win32Glyphs.h"

#include "Xpm.h"

#include <cstdint>

namespace {

// A 32-bit bitmap of a size, its top row first.
HBITMAP CreatePixels(int size, std::uint32_t *&pixels)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<std::uint32_t *>(bits); // 0xRRGGBB, as the glyphs give them
    return bitmap;
}

} // namespace

Glyph::Glyph(const char *const *xpm, int size) : Size(size)
{
    const XpmImage glyph = ReadXpm(xpm);
    std::uint32_t *colours = nullptr;
    std::uint32_t *mask = nullptr;
    Colours = CreatePixels(size, colours);
    Mask = CreatePixels(size, mask);
    if (!colours || !mask)
        return;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const auto &pixel = glyph.Pixels[row * glyph.Height / size * glyph.Width + column * glyph.Width / size];
            colours[row * size + column] = pixel.value_or(0);
            mask[row * size + column] = pixel ? 0 : 0xFFFFFF;
        }
}

Glyph::~Glyph()
{
    DeleteObject(Colours);
    DeleteObject(Mask);
}

void Glyph::Draw(HDC context, int left, int top) const
{
    HDC source = CreateCompatibleDC(context);
    HGDIOBJ previous = SelectObject(source, Mask);
    BitBlt(context, left, top, Size, Size, source, 0, 0, SRCAND);
    SelectObject(source, Colours);
    BitBlt(context, left, top, Size, Size, source, 0, 0, SRCPAINT);
    SelectObject(source, previous);
    DeleteDC(source);
}
