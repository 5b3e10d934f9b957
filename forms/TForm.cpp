#include "TForm.h"

#include "Fonts.h"

#include <QScrollArea>
#include <QWindow>

TForm::TForm(QWidget *parent) : QWidget(parent), Scroller(new QScrollArea(this))
{
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setFocusPolicy(Qt::NoFocus);
    Scroller->setWidget(new QWidget);
}

void TForm::setOuterBounds(const QRect &bounds)
{
    OuterBounds = bounds;
    move(bounds.topLeft());
    resize(bounds.size());
}

bool TForm::event(QEvent *event)
{
    // The frame's width is the window system's: known once the window is shown,
    // or once a window manager has framed it; without one there is no frame.
    const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
    if (placed && !FrameFitted && OuterBounds.isValid()) {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (!frame.isNull()) {
            FrameFitted = true;
            resize(OuterBounds.size().shrunkBy(frame));
        }
    }
    return QWidget::event(event);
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
    const QRect extent = client->childrenRect();   // from the corner: the layout's size
    client->resize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    Scroller->setGeometry(rect());
    QWidget::resizeEvent(event);
}
