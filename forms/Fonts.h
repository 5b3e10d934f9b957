#pragma once

#include <QFont>

class QWidget;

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

// A negative height is the character height in pixels without internal
// leading, as the layout gives it; Qt calls that the pixel size. The layout's
// Windows typeface becomes its installed stand-in where it is missing.
void SetFontHeight(QWidget &control, int height, FontFallback fallback = FontFallback::None);

// The controls' default font, as on Windows: MS Sans Serif at 8 pt (-11 px),
// without fallbacks. The form's own font is the same, so no other face is
// loaded at start.
void SetDefaultControlFont();
