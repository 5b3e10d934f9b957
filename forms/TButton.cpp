#include "TButton.h"

#include <QKeyEvent>

namespace {

#include "glyphs/Close.xpm"
#include "glyphs/Retry.xpm"

// Qt appends a new widget to its window's focus chain; a windowed control
// instead follows the last tab stop of its own parent.
void JoinParentsTabOrder(QWidget &control)
{
    QWidget *parent = control.parentWidget();
    if (!parent)
        return;
    QWidget *last = parent;
    for (QWidget *widget = parent->nextInFocusChain(); widget != parent; widget = widget->nextInFocusChain())
        if (widget != &control && widget->focusPolicy() & Qt::TabFocus && parent->isAncestorOf(widget))
            last = widget;
    QWidget::setTabOrder(last, &control);
}

} // namespace

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    JoinParentsTabOrder(*this);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        click();
    else
        QPushButton::keyPressEvent(event);
}

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Kind == bkClose)
            window()->close();
    });
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    Kind = kind;
    switch (kind) {
    case bkRetry:
        setText(QStringLiteral("&Wiederholen"));
        setIcon(QPixmap(RetryGlyph));
        break;
    case bkClose:
        setText(QStringLiteral("S&chließen"));
        setIcon(QPixmap(CloseGlyph));
        break;
    }
}
