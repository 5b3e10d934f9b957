#include "Fonts.h"

#include <QFont>
#include <QWidget>

#include <cstdlib>

void SetFontHeight(QWidget &control, int height, FontFallback fallback)
{
    QFont font = control.font();
    font.setPixelSize(std::abs(height));
    font.setStyleStrategy(fallback == FontFallback::None ? QFont::NoFontMerging : QFont::PreferDefault);
    control.setFont(font);
}

void SubstituteDesignFonts()
{
    // fontconfig already aliases Courier New and Times New Roman to the
    // Liberation faces; MS Sans Serif would fall to the much wider DejaVu Sans.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
