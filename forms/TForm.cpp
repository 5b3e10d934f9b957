#include "TForm.h"

#include "Fonts.h"

#include <QScrollArea>

TForm::TForm(QWidget *parent) : QWidget(parent), Scroller(new QScrollArea(this))
{
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setFocusPolicy(Qt::NoFocus);
    Scroller->setWidget(new QWidget);
}

void TForm::setOuterBounds(const QRect &bounds)
{
    // The frame's size is the window system's; before the window is shown
    // it is unknown, and without a window manager there is none.
    move(bounds.topLeft());
    resize(bounds.size());
}

void TForm::setFontHeight(int height)
{
    SetFontHeight(*this, height);
}

void TForm::AdoptLayout()
{
    QWidget *client = Scroller->widget();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != Scroller)
            control->setParent(client);
    client->resize(client->childrenRect().bottomRight().x() + 1, client->childrenRect().bottomRight().y() + 1);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    Scroller->setGeometry(rect());
    QWidget::resizeEvent(event);
}
