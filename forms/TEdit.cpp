#include "TEdit.h"

#include "Fonts.h"

void TEdit::setFontHeight(int height)
{
    SetFontHeight(*this, height, FontFallback::ForAnyText);   // whatever a user types
}
