#include "QtFonts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct DesignFace {
    std::string_view Design;
    // cppcheck-suppress unusedStructMember ; read through the found face, which cppcheck misses
    const char *StandIn; // metric-compatible, from fonts-liberation2
};

constexpr DesignFace DesignFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

// Windows and macOS have the design faces. Elsewhere Qt would ask fontconfig
// for fallbacks of every family it does not know, even one it has a
// substitute for, so a design face is named by its stand-in.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr bool DesignFacesInstalled = true;
#else
constexpr bool DesignFacesInstalled = false;
#endif

QString InstalledFace(std::string_view family)
{
    const auto *face =
        std::ranges::find_if(DesignFaces, [family](const DesignFace &known) { return known.Design == family; });
    if (!DesignFacesInstalled && face != std::end(DesignFaces))
        return QString::fromLatin1(face->StandIn);
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

} // namespace

// Hinted to whole pixels, as Windows sets the layout's fonts: the stand-ins
// then have the widths of the faces they stand in for, and every glyph is
// rasterized once instead of once for each sub-pixel offset it is drawn at.
QFont DesignFont(const TFont &font, FontFallback fallback)
{
    QFont qtFont(InstalledFace(font.Name));
    qtFont.setPixelSize(std::abs(font.Height));
    qtFont.setBold((font.Style & fsBold) != 0);
    qtFont.setItalic((font.Style & fsItalic) != 0);
    qtFont.setStyleStrategy(TextStrategy(fallback));
    qtFont.setHintingPreference(QFont::PreferFullHinting);
    return qtFont;
}
