#pragma once

class QWidget;

// A negative height is the character height in pixels without internal
// leading, as the layout gives it; Qt calls that the pixel size.
void SetFontHeight(QWidget &control, int height);

// Maps the layout's Windows typefaces to installed metric-compatible faces.
void SubstituteDesignFonts();
