#include "Fonts.h"

#include <QApplication>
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

void SetDefaultControlFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(font);
}
