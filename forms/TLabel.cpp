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
    const QSize extent(qCeil(metrics.horizontalAdvance(caption)), qCeil(metrics.height()));
    // Resizing, even to the same size, makes the parent recompute which of
    // its children cover it.
    if (extent != size())
        resize(extent);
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
