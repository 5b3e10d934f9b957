#include "TEdit.h"

#include "Fonts.h"

void TEdit::setFontHeight(int height)
{
    SetFontHeight(*this, height);
}
