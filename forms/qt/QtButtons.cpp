#include "QtGlyphs.h"
#include "QtPeer.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Qt appends a new widget to its window's focus chain; a windowed control
// instead follows the last tab stop of its own parent.
void JoinParentsTabOrder(QWidget &control)
{
    QWidget *parent = control.parentWidget();
    QWidget *last = parent;
    for (QWidget *widget = parent->nextInFocusChain(); widget != parent; widget = widget->nextInFocusChain())
        if (widget != &control && widget->focusPolicy() & Qt::TabFocus && parent->isAncestorOf(widget))
            last = widget;
    QWidget::setTabOrder(last, &control);
}

// A push button that clicks on Space, Enter and Return alike.
class PushButton final : public QPushButton {
public:
    explicit PushButton(QWidget *parent) : QPushButton(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        JoinParentsTabOrder(*this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

template <class Base>
class QtButtonPeer : public QtWinPeer<PushButton, Base> {
public:
    explicit QtButtonPeer(TButton &button)
        : QtWinPeer<PushButton, Base>(new PushButton(ChildParentOf(*button.Parent())), button)
    {
        QObject::connect(&this->View(), &QAbstractButton::clicked, &this->View(), [&button] { button.Click(); });
    }

    std::string Text() const override { return ToUtf8(this->View().text()); }
    void SetText(std::string_view text) override { this->View().setText(FromUtf8(text)); }
};

class QtBitBtnPeer final : public QtButtonPeer<BitBtnPeer> {
public:
    using QtButtonPeer::QtButtonPeer;

    void SetGlyph(TBitBtnKind kind) override { View().setIcon(GlyphIcon(kind)); }
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button)
{
    return std::make_unique<QtButtonPeer<WinControlPeer>>(button);
}

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<QtBitBtnPeer>(button); }
