#include "TShape.h"

#include "Colours.h"

#include <QPainter>

void TShape::setBrushColor(TColor colour)
{
    if (colour == Brush)
        return;
    Brush = colour;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(Brush));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
