#include "QtAccessibility.h"
#include "QtColours.h"
#include "QtGraphicControls.h"
#include "QtPeer.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QtMath>

namespace {

// Static texts size themselves to a single line of their caption, measured
// without a line layout, which would double the shaping of every caption.
// Resizing, even to the same size, makes the parent recompute which of its
// children cover it, so only a new extent resizes.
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

    // The control this text names where that has no widget to be its buddy.
    QPointer<GraphicControl> NamedGraphic;
};

class QtStaticTextPeer final : public QtPeer<AutoSizeLabel, StaticTextPeer> {
public:
    explicit QtStaticTextPeer(const TStaticText &text) : QtPeer(new AutoSizeLabel(ChildParentOf(*text.Parent())), text)
    {
    }

    std::string Text() const override { return ToUtf8(View().text()); }
    void SetText(std::string_view text) override { View().SetCaption(FromUtf8(text)); }
    void SetFont(const TFont &font) override
    {
        QtPeer::SetFont(font);
        View().SetCaption(View().text());
    }
    void SetFocusControl(ControlPeer &control) override
    {
        if (const auto *graphic = dynamic_cast<const QtGraphicControlPeer *>(&control)) {
            View().NamedGraphic = graphic->Graphic();
            graphic->Graphic()->AddNamingText(View());
        } else {
            View().setBuddy(dynamic_cast<QtWidgetPeer &>(control).Widget());
        }
    }
};

// A static text as Qt shows a label, which names the widget it is the buddy
// of; here it names a graphic control as well.
class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(AutoSizeLabel *text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !Label().text().isEmpty())
            return Label().buddy() || Label().NamedGraphic ? QString(Label().text()).remove(u'&') : Label().text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            for (QObject *named :
                 {static_cast<QObject *>(Label().buddy()), static_cast<QObject *>(Label().NamedGraphic)})
                if (QAccessibleInterface *labelled = QAccessible::queryAccessibleInterface(named))
                    relations.push_back({labelled, QAccessible::Labelled});
        return relations;
    }

private:
    AutoSizeLabel &Label() const { return *static_cast<AutoSizeLabel *>(widget()); }
};

// An edit field paints all of its rectangle: frame and base.
class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(QWidget *parent) : QLineEdit(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Where a character of the text is, in the widget: as far from the caret,
    // on whose place the caret's rect is centred, as the text between them is wide.
    QRect CharacterRect(int offset) const
    {
        const QFontMetrics metrics(font());
        const QString shown = text();
        const int caret = cursorRect().center().x();
        const int left = caret + metrics.horizontalAdvance(shown.left(offset)) -
                         metrics.horizontalAdvance(shown.left(cursorPosition()));
        return {left, cursorRect().top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursorRect().height()};
    }
};

// An edit field as Qt's own accessible shows it, but for the text attributes:
// Qt's has a run of no length at every offset, after which Orca 43 drops the
// last character of the line ("437" for "4374", nothing for "0"). Here one
// run without attributes spans the whole text, as in a field without formats.
class EditFieldAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    explicit EditFieldAccessible(EditWidget *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit().text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            Edit().setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit().isReadOnly();
        state.readOnly = Edit().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        return TextBetween(Edit().text(), startOffset, endOffset);
    }
    int characterCount() const override { return int(Edit().text().size()); }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        return WholeRun(characterCount(), startOffset, endOffset);
    }
    QRect characterRect(int offset) const override
    {
        const QRect rect = Edit().CharacterRect(offset);
        return rect.isEmpty() ? QRect() : rect.translated(Edit().mapToGlobal(QPoint()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { Edit().setCursorPosition(startIndex); }

    int cursorPosition() const override { return Edit().cursorPosition(); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && Edit().hasSelectedText();
        *startOffset = selected ? Edit().selectionStart() : 0;
        *endOffset = selected ? Edit().selectionEnd() : 0;
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit().setSelection(startOffset, endOffset - startOffset);
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit().deselect();
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        Edit().setText(Edit().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    EditWidget &Edit() const { return *static_cast<EditWidget *>(widget()); }
};

class QtEditPeer final : public QtWinPeer<EditWidget> {
public:
    explicit QtEditPeer(const TEdit &edit) : QtWinPeer(new EditWidget(ChildParentOf(*edit.Parent())), edit) {}

    std::string Text() const override { return ToUtf8(View().text()); }
    void SetText(std::string_view text) override { View().setText(FromUtf8(text)); }
    void SetFont(const TFont &font) override
    {
        ApplyFont(View(), font, FontFallback::ForAnyText);
    } // whatever a user types
};

// Inside its frame, below its title.
class GroupBoxWidget final : public GraphicHost<QGroupBox> {
public:
    using GraphicHost::GraphicHost;

protected:
    // Measured once for each size and title: the title's extent takes a
    // shaping of it, on every paint of a graphic control inside.
    QRect Inside() const override
    {
        if (MeasuredSize != size() || MeasuredTitle != title()) {
            MeasuredInside = MeasureInside();
            MeasuredSize = size();
            MeasuredTitle = title();
        }
        return MeasuredInside;
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LayoutDirectionChange)
            MeasuredSize = QSize();
        GraphicHost::changeEvent(event);
    }

private:
    QRect MeasureInside() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        const int line = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        QRect inside = frame.adjusted(line, line, -line, -line);
        inside.setTop(std::max(inside.top(), title.bottom() + 1));
        return inside;
    }

    mutable QSize MeasuredSize; // invalid until measured
    mutable QString MeasuredTitle;
    mutable QRect MeasuredInside;
};

class PanelWidget final : public GraphicHost<QFrame> {
public:
    explicit PanelWidget(QWidget *parent) : GraphicHost(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

protected:
    QRect Inside() const override { return contentsRect(); }
};

class QtGroupBoxPeer final : public QtWinPeer<GroupBoxWidget> {
public:
    explicit QtGroupBoxPeer(const TGroupBox &group)
        : QtWinPeer(new GroupBoxWidget(ChildParentOf(*group.Parent())), group)
    {
    }

    std::string Text() const override { return ToUtf8(View().title()); }
    void SetText(std::string_view text) override { View().setTitle(FromUtf8(text)); }
};

} // namespace

QAccessibleInterface *StaticTextAccessible(const QString &, QObject *object)
{
    auto *text = dynamic_cast<AutoSizeLabel *>(object);
    return text ? new CaptionAccessible(text) : nullptr;
}

QAccessibleInterface *EditAccessible(const QString &, QObject *object)
{
    auto *edit = dynamic_cast<EditWidget *>(object);
    return edit ? new EditFieldAccessible(edit) : nullptr;
}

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
    const QColor colour = QtTextColour(font.Color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Active, role, colour), palette.setColor(QPalette::Inactive, role, colour);
    // A palette of its own only where the colours differ from the inherited ones.
    if (palette != widget.palette())
        widget.setPalette(palette);
}

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel)
{
    return std::make_unique<QtWinPeer<PanelWidget>>(new PanelWidget(ChildParentOf(*panel.Parent())), panel);
}

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<QtGroupBoxPeer>(group); }

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<QtStaticTextPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<QtEditPeer>(edit); }
