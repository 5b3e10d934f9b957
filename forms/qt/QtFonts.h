#pragma once

// The layout's fonts as Qt fonts.

#include "TControl.h"

#include <QFont>

// Whether a font may borrow glyphs it lacks from other fonts. A control that
// shows only its own fixed or numeric texts needs no fallback fonts, and
// looking them up is the larger part of loading a font.
enum class FontFallback { None, ForAnyText };

// The controls' own texts are Latin and set without OpenType shaping, as the
// Windows controls of the layout set them (no kerning). A field for any text
// keeps full shaping: joining scripts such as Arabic need it.
constexpr QFont::StyleStrategy TextStrategy(FontFallback fallback)
{
    return fallback == FontFallback::None ? QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping)
                                          : QFont::PreferDefault;
}

// The layout's Windows typeface becomes its installed stand-in where it is
// missing; a negative height is Qt's pixel size.
QFont DesignFont(const TFont &font, FontFallback fallback = FontFallback::None);
