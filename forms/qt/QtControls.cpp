#include "QtColours.h"
#include "QtPeer.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtMath>

namespace {

#include "glyphs/Close.xpm"
#include "glyphs/Retry.xpm"

std::string ToUtf8(const QString &text) { return text.toStdString(); }

// Labels and static texts size themselves to a single line of their caption,
// measured without a line layout, which would double the shaping of every
// caption. Resizing, even to the same size, makes the parent recompute which
// of its children cover it, so only a new extent resizes.
class AutoSizeLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void SetCaption(const QString &caption)
    {
        setText(caption);
        const QFontMetricsF metrics(font());
        const QSize extent(qCeil(metrics.horizontalAdvance(caption)), qCeil(metrics.height()));
        if (extent != size())
            resize(extent);
    }
};

template <class Base>
class LabelPeer : public QtPeer<AutoSizeLabel, Base> {
public:
    explicit LabelPeer(const TControl &control)
        : QtPeer<AutoSizeLabel, Base>(new AutoSizeLabel(ChildParentOf(*control.Parent())), control)
    {
    }

    std::string Text() const override { return ToUtf8(this->View().text()); }
    void SetText(std::string_view text) override { this->View().SetCaption(FromUtf8(text)); }
    void SetFont(const TFont &font) override
    {
        QtPeer<AutoSizeLabel, Base>::SetFont(font);
        this->View().SetCaption(this->View().text());
    }
};

class StaticTextQtPeer final : public LabelPeer<StaticTextPeer> {
public:
    using LabelPeer::LabelPeer;

    void SetFocus() override {}
    bool Focused() const override { return false; }
    void SetFocusControl(ControlPeer &control) override
    {
        View().setBuddy(dynamic_cast<QtWidgetPeer &>(control).Widget());
    }
};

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
class ButtonPeer : public QtWinPeer<PushButton, Base> {
public:
    explicit ButtonPeer(TButton &button)
        : QtWinPeer<PushButton, Base>(new PushButton(ChildParentOf(*button.Parent())), button)
    {
        QObject::connect(&this->View(), &QAbstractButton::clicked, &this->View(), [&button] { button.Click(); });
    }

    std::string Text() const override { return ToUtf8(this->View().text()); }
    void SetText(std::string_view text) override { this->View().setText(FromUtf8(text)); }
};

class BitBtnQtPeer final : public ButtonPeer<BitBtnPeer> {
public:
    using ButtonPeer::ButtonPeer;

    void SetGlyph(TBitBtnKind kind) override { View().setIcon(QPixmap(kind == bkClose ? CloseGlyph : RetryGlyph)); }
};

// An edit field paints all of its rectangle: frame and base.
class EditPeer final : public QtWinPeer<QLineEdit> {
public:
    explicit EditPeer(const TEdit &edit) : QtWinPeer(new QLineEdit(ChildParentOf(*edit.Parent())), edit)
    {
        View().setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::string Text() const override { return ToUtf8(View().text()); }
    void SetText(std::string_view text) override { View().setText(FromUtf8(text)); }
    void SetFont(const TFont &font) override
    {
        ApplyFont(View(), font, FontFallback::ForAnyText);
    } // whatever a user types
};

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(QWidget *parent, const TShape &shape) : QWidget(parent), Shape(shape)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(QtColour(Shape.BrushColor()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const TShape &Shape;
};

class GroupBoxPeer final : public QtWinPeer<QGroupBox> {
public:
    explicit GroupBoxPeer(const TGroupBox &group) : QtWinPeer(new QGroupBox(ChildParentOf(*group.Parent())), group) {}

    std::string Text() const override { return ToUtf8(View().title()); }
    void SetText(std::string_view text) override { View().setTitle(FromUtf8(text)); }
};

QFrame *RaisedPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

QWidget *WidgetOf(const TControl &control) { return dynamic_cast<const QtWidgetPeer &>(control.Peer()).Widget(); }

QWidget *ChildParentOf(const TWinControl &parent)
{
    return dynamic_cast<const QtWidgetPeer &>(parent.Peer()).ChildParent();
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void ApplyFont(QWidget &widget, const TFont &font, FontFallback fallback)
{
    widget.setFont(DesignFont(font, fallback));
    QPalette palette = widget.palette();
    const QColor colour = QtColour(font.Color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Active, role, colour), palette.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(palette);
}

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel)
{
    return std::make_unique<QtWinPeer<QFrame>>(RaisedPanel(ChildParentOf(*panel.Parent())), panel);
}

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<GroupBoxPeer>(group); }

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label) { return std::make_unique<LabelPeer<ControlPeer>>(label); }

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<StaticTextQtPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<EditPeer>(edit); }

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button)
{
    return std::make_unique<ButtonPeer<WinControlPeer>>(button);
}

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<BitBtnQtPeer>(button); }

std::unique_ptr<ControlPeer> CreatePeer(TShape &shape)
{
    return std::make_unique<QtPeer<ShapeWidget, ControlPeer>>(new ShapeWidget(ChildParentOf(*shape.Parent()), shape),
                                                              shape);
}
