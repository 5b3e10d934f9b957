#include "QtFonts.h"

#include "StandInFaces.h"

#include <cstdlib>

namespace {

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
    if (const std::string_view standIn = StandInOf(family); !DesignFacesInstalled && !standIn.empty())
        family = standIn;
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
