#include "TLabel.h"

#include "Colours.h"
#include "Fonts.h"

#include <QtMath>

// The size QLabel's own size hint gives a single line of plain text, measured
// without its line layout, which would double the shaping of every caption.
void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    const QFontMetricsF metrics(font());
    resize(qCeil(metrics.horizontalAdvance(caption)), qCeil(metrics.height()));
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
