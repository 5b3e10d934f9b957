#include "Win32Fonts.h"

#include "Win32Utf16.h"

#include <algorithm>
#include <vector>

namespace {

// The design's own faces are set in the ANSI character set; the form's face,
// which every other control inherits, in the default one.
BYTE CharsetOf(const TFont &font) { return font.Name == TFont{}.Name ? DEFAULT_CHARSET : ANSI_CHARSET; }

HFONT CreateDesignFont(const TFont &font, UINT dpi)
{
    return CreateFontW(MulDiv(font.Height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI), 0, 0, 0,
                       font.Style & fsBold ? FW_BOLD : FW_NORMAL, font.Style & fsItalic ? TRUE : FALSE, FALSE, FALSE,
                       CharsetOf(font), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Widen(font.Name).c_str());
}

HFONT CreateStatusBarFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return CreateFontIndirectW(&metrics.lfStatusFont);
}

struct SharedFont {
    std::string Name; // empty: the status-bar font
    int Height;
    unsigned Style;
    UINT Dpi;
    HFONT Handle;
};

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache &) = delete;
    FontCache &operator=(const FontCache &) = delete;
    ~FontCache()
    {
        for (const SharedFont &font : Fonts)
            DeleteObject(font.Handle);
    }

    template <class Create>
    HFONT Find(std::string_view name, int height, unsigned style, UINT dpi, Create create)
    {
        const auto found = std::ranges::find_if(Fonts, [&](const SharedFont &font) {
            return font.Name == name && font.Height == height && font.Style == style && font.Dpi == dpi;
        });
        if (found != Fonts.end())
            return found->Handle;
        return Fonts.emplace_back(SharedFont{std::string(name), height, style, dpi, create()}).Handle;
    }

private:
    std::vector<SharedFont> Fonts;
};

FontCache Fonts;

} // namespace

HFONT FontFor(const TFont &font, UINT dpi)
{
    return Fonts.Find(font.Name, font.Height, font.Style, dpi, [&] { return CreateDesignFont(font, dpi); });
}

HFONT StatusBarFont(UINT dpi)
{
    return Fonts.Find({}, 0, 0, dpi, [dpi] { return CreateStatusBarFont(dpi); });
}

// Measured on one memory context of the screen's, which a window's own would
// cost the server each time.
SIZE TextExtent(HFONT font, std::wstring_view text)
{
    static HDC context = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(context, font);
    SIZE extent{};
    GetTextExtentPoint32W(context, text.data(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    extent.cy = metrics.tmHeight;
    SelectObject(context, previous);
    return extent;
}
