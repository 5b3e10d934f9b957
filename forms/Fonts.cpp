#include "Fonts.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

namespace {

struct DesignFace {
    const char *Design;
    const char *StandIn;   // metric-compatible, from fonts-liberation2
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

QString InstalledFace(const QString &family)
{
    if (!DesignFacesInstalled)
        for (const DesignFace &face : DesignFaces)
            if (family == QLatin1String(face.Design))
                return QString::fromLatin1(face.StandIn);
    return family;
}

// Hinted to whole pixels, as Windows sets the layout's fonts: the stand-ins
// then have the widths of the faces they stand in for, and every glyph is
// rasterized once instead of once for each sub-pixel offset it is drawn at.
QFont DesignFont(QFont font, int height, FontFallback fallback)
{
    font.setFamilies({InstalledFace(font.family())});
    font.setPixelSize(std::abs(height));
    font.setStyleStrategy(TextStrategy(fallback));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

void SetFontHeight(QWidget &control, int height, FontFallback fallback)
{
    control.setFont(DesignFont(control.font(), height, fallback));
}

void SetDefaultControlFont()
{
    QApplication::setFont(DesignFont(QFont(QStringLiteral("MS Sans Serif")), -11, FontFallback::None));
}
