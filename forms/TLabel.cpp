#include "TLabel.h"

#include "Colours.h"
#include "Fonts.h"

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    resize(sizeHint());
}

void TLabel::setFontColor(TColor colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(colours);
}

void TLabel::setFontHeight(int height)
{
    SetFontHeight(*this, height);
}
