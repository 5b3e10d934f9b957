#include "QtGraphicControls.h"

#include "QtColours.h"
#include "QtPeer.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Qt names a widget without a name of its own by its group box's title.
QString GroupTitle(const QWidget &host)
{
    const auto *group = qobject_cast<const QGroupBox *>(&host);
    return group ? QString(group->title()).remove(u'&') : QString();
}

} // namespace

GraphicControl::GraphicControl(QWidget &host, const QString &name) : QObject(&host) { setObjectName(name); }

void GraphicControl::SetGeometry(const QRect &area)
{
    if (area == Area)
        return;
    Repaint();
    Area = area;
    Repaint();
}

void GraphicControl::Reshape(const QRect &area, const QRect &changed)
{
    Area = area;
    if (Shown)
        Host().update(changed);
}

void GraphicControl::Show()
{
    if (Shown)
        return;
    Shown = true;
    Repaint();
    Tell(QAccessible::ObjectShow);
}

void GraphicControl::Repaint() const
{
    if (Shown)
        Host().update(Area);
}

QString GraphicControl::Name() const { return AccessibleName.isEmpty() ? GroupTitle(Host()) : AccessibleName; }

void GraphicControl::SetAccessibleName(const QString &name)
{
    if (name == AccessibleName)
        return;
    AccessibleName = name;
    Tell(QAccessible::NameChanged);
}

void GraphicControl::SetAccessibleDescription(const QString &description)
{
    if (description == AccessibleDescription)
        return;
    AccessibleDescription = description;
    Tell(QAccessible::DescriptionChanged);
}

void GraphicControl::Tell(QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(this)) {
        QAccessibleEvent event(accessible, change);
        QAccessible::updateAccessibility(&event);
    }
}

void PaintGraphicControls(QWidget &host, const QRegion &region)
{
    std::optional<QPainter> painter;
    for (const QObject *child : host.children()) {
        if (child->isWidgetType()) // most of them, which paint themselves: a flag is cheaper than a cast
            continue;
        const auto *control = dynamic_cast<const GraphicControl *>(child);
        if (!control || !control->IsVisible() || !region.intersects(control->Geometry()))
            continue;
        if (!painter)
            painter.emplace(&host);
        painter->save();
        painter->setClipRect(control->Geometry());
        control->Paint(*painter);
        painter->restore();
    }
}

namespace {

// A label's caption in its font and colour, sized to a single line of it as
// a static text sizes itself.
class GraphicLabel final : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    const QString &Caption() const { return Text; }
    void SetCaption(const QString &caption)
    {
        if (caption == Text)
            return;
        const auto same = std::ranges::mismatch(std::as_const(Text), caption);
        const qsizetype kept = same.in2 - caption.begin();
        Text = caption;
        Fit(kept);
        if (AccessibleNameSet().isEmpty())
            Tell(QAccessible::NameChanged);
    }
    void SetFont(const QFont &font, const QColor &colour)
    {
        Font = font;
        Colour = colour;
        Fit();
    }

    void Paint(QPainter &painter) const override
    {
        painter.setFont(Font);
        painter.setPen(Colour);
        painter.drawText(Geometry(), Qt::AlignLeft | Qt::AlignVCenter, Text);
    }
    QAccessible::Role Role() const override { return QAccessible::StaticText; }
    QString Name() const override
    {
        return AccessibleNameSet().isEmpty() && !Text.isEmpty() ? Text : GraphicControl::Name();
    }

private:
    // Sizes the label to its text and repaints it from the first glyph that
    // differs from the text before, whose first `kept` characters were the same.
    // The glyphs of those but the last, which shaping may join to the next,
    // stand where they stood.
    void Fit(qsizetype kept = 0)
    {
        const QFontMetricsF metrics(Font);
        const QRect fitted(Geometry().topLeft(),
                           QSize(qCeil(metrics.horizontalAdvance(Text)), qCeil(metrics.height())));
        kept = kept > 0 && Text[kept - 1].isLowSurrogate() ? kept - 2 : kept - 1;
        if (kept <= 0 || fitted.height() != Geometry().height()) {
            if (fitted == Geometry())
                Repaint();
            else
                SetGeometry(fitted);
            return;
        }
        // Where the first glyph that may differ begins, with the most any
        // glyph of the font reaches left of its place.
        const qreal start = metrics.horizontalAdvance(Text, int(kept)) + std::min(0.0, metrics.minLeftBearing());
        const int left = fitted.left() + std::max(0, qFloor(start) - 1);
        const int right = std::max(fitted.right(), Geometry().right());
        Reshape(fitted, QRect(QPoint(left, fitted.top()), QPoint(right, fitted.bottom())));
    }

    QString Text;
    QFont Font;
    QColor Colour;
};

// A rectangle with a thin outline in the text colour, filled with its brush colour.
class GraphicShape final : public GraphicControl {
public:
    GraphicShape(QWidget &host, const TShape &shape)
        : GraphicControl(host, QString::fromStdString(shape.Name())), Shape(shape)
    {
    }

    // The outline one pixel of the layout wide at every scale, the fill
    // within it: the whole rectangle, each device pixel of it once.
    void Paint(QPainter &painter) const override
    {
        painter.fillRect(Geometry(), QtColour(clWindowText));
        painter.fillRect(Geometry().adjusted(1, 1, -1, -1), QtColour(Shape.BrushColor()));
    }
    QAccessible::Role Role() const override { return QAccessible::Client; }

private:
    const TShape &Shape;
};

template <class Painted>
class QtGraphicPeer : public ControlPeer, public QtGraphicControlPeer {
public:
    explicit QtGraphicPeer(Painted *control) : Shown(control) {}
    ~QtGraphicPeer() override { delete Shown.data(); }

    GraphicControl *Graphic() const override { return Shown.data(); }
    Painted &View() const { return *Shown; }

    TBounds Bounds() const override
    {
        const QRect &geometry = Shown->Geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    void SetBounds(const TBounds &bounds) override
    {
        Shown->SetGeometry({bounds.Left, bounds.Top, bounds.Width, bounds.Height});
    }
    std::string Text() const override { return {}; }
    void SetText(std::string_view) override {}
    void SetFont(const TFont &) override {}
    void SetAccessibleName(std::string_view name) override { Shown->SetAccessibleName(FromUtf8(name)); }
    void SetAccessibleDescription(std::string_view description) override
    {
        Shown->SetAccessibleDescription(FromUtf8(description));
    }
    void Show() override { Shown->Show(); }
    void Repaint() override { Shown->Repaint(); }

private:
    QPointer<Painted> Shown;
};

class QtLabelPeer final : public QtGraphicPeer<GraphicLabel> {
public:
    explicit QtLabelPeer(const TLabel &label)
        : QtGraphicPeer(new GraphicLabel(*ChildParentOf(*label.Parent()), QString::fromStdString(label.Name())))
    {
    }

    std::string Text() const override { return ToUtf8(View().Caption()); }
    void SetText(std::string_view text) override { View().SetCaption(FromUtf8(text)); }
    void SetFont(const TFont &font) override
    {
        View().SetFont(DesignFont(font).resolve(View().Host().font()), QtTextColour(font.Color));
    }
};

// The children that assistive technology sees in a host.
QObjectList AccessibleChildren(const QWidget &host)
{
    QObjectList children;
    for (QObject *child : host.children()) {
        const auto *widget = qobject_cast<QWidget *>(child);
        if ((widget && !widget->isWindow()) || dynamic_cast<GraphicControl *>(child))
            children.push_back(child);
    }
    return children;
}

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// As Qt shows a label or a shape in a widget of its own: its parent's child,
// labelled by the texts that name it and by the group box it stands in; it
// takes no focus and has no actions.
class GraphicAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit GraphicAccessible(GraphicControl *control) : QAccessibleObject(control) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QWindow *window() const override { return Control().Host().window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(&Control().Host()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Control().Name();
        return kind == QAccessible::Description ? Control().Description() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return Control().Role(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Control().IsVisible();
        state.readOnly = Control().Role() == QAccessible::StaticText; // as Qt's labels
        return state;
    }
    QRect rect() const override
    {
        return Control().IsVisible() ? Control().Geometry().translated(Control().Host().mapToGlobal(QPoint()))
                                     : QRect();
    }
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations;
        if (!(match & QAccessible::Label))
            return relations;
        for (const QPointer<QWidget> &naming : Control().NamedBy())
            if (QAccessibleInterface *label = QAccessible::queryAccessibleInterface(naming.data()))
                relations.push_back({label, QAccessible::Label});
        if (!GroupTitle(Control().Host()).isEmpty())
            relations.push_back({parent(), QAccessible::Label});
        return relations;
    }

    QStringList actionNames() const override { return {}; }
    void doAction(const QString &) override {}
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    GraphicControl &Control() const { return *static_cast<GraphicControl *>(object()); }
};

// A host as Qt shows its widget (a group box, a panel, a plain area), with
// its graphic controls among its children.
class HostAccessible final : public HostChildrenAccessible {
public:
    HostAccessible(QWidget *host, QAccessible::Role role) : HostChildrenAccessible(host, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        return text.isEmpty() && kind == QAccessible::Name ? GroupTitle(*widget()) : text;
    }

    // A group box with a title labels each of its children.
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && !GroupTitle(*widget()).isEmpty())
            for (QObject *shown : AccessibleChildren(*widget()))
                if (QAccessibleInterface *labelled = QAccessible::queryAccessibleInterface(shown))
                    relations.push_back({labelled, QAccessible::Labelled});
        return relations;
    }
};

} // namespace

int HostChildrenAccessible::childCount() const { return int(AccessibleChildren(*widget()).size()); }

QAccessibleInterface *HostChildrenAccessible::child(int index) const
{
    const QObjectList children = AccessibleChildren(*widget());
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int HostChildrenAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(AccessibleChildren(*widget()).indexOf(child->object())) : -1;
}

QAccessibleInterface *GraphicControlAccessible(const QString &, QObject *object)
{
    auto *control = dynamic_cast<GraphicControl *>(object);
    return control ? new GraphicAccessible(control) : nullptr;
}

// In the roles Qt gives these widgets.
QAccessibleInterface *GraphicHostAccessible(const QString &, QObject *object)
{
    if (!dynamic_cast<GraphicHostMark *>(object))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const QAccessible::Role role = qobject_cast<QGroupBox *>(widget) ? QAccessible::Grouping
                                   : qobject_cast<QFrame *>(widget)  ? QAccessible::Border
                                                                     : QAccessible::Client;
    return new HostAccessible(widget, role);
}

GraphicControl *GraphicOf(const TControl &control)
{
    const auto *peer = dynamic_cast<const QtGraphicControlPeer *>(&control.Peer());
    return peer ? peer->Graphic() : nullptr;
}

QRect GeometryOf(const TControl &control)
{
    if (const GraphicControl *graphic = GraphicOf(control))
        return graphic->Geometry();
    return WidgetOf(control)->geometry();
}

QPoint MapToGlobal(const TControl &control, const QPoint &inside)
{
    if (const GraphicControl *graphic = GraphicOf(control))
        return graphic->Host().mapToGlobal(graphic->Geometry().topLeft() + inside);
    return WidgetOf(control)->mapToGlobal(inside);
}

QAccessibleInterface *AccessibleOf(const TControl &control)
{
    if (GraphicControl *graphic = GraphicOf(control))
        return QAccessible::queryAccessibleInterface(graphic);
    return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label) { return std::make_unique<QtLabelPeer>(label); }

// cppcheck-suppress [constParameter, constParameterReference] ; the seam's signature
std::unique_ptr<ControlPeer> CreatePeer(TShape &shape)
{
    return std::make_unique<QtGraphicPeer<GraphicShape>>(new GraphicShape(*ChildParentOf(*shape.Parent()), shape));
}
