#pragma once

// Labels and shapes have no window of their own: the windowed control they
// stand in (a panel, a group box or a form's client area) paints them in its
// own paint, each clipped to its bounds, beneath its windowed children, and a
// change repaints only the rectangle it changes. Inside its frame the
// windowed control paints nothing of its own, so an update there leaves its
// frame alone.
//
// To assistive technology each is still an object of its own: a child object
// of its parent's widget, it stands among the parent's children in the order
// the controls were made, with its name, role, place and the texts that name it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <utility>
#include <vector>

class QPainter;

// A control that its parent's widget paints.
class GraphicControl : public QObject {
public:
    GraphicControl(QWidget &host, const QString &name);

    QWidget &Host() const { return *static_cast<QWidget *>(parent()); }
    const QRect &Geometry() const { return Area; }
    void SetGeometry(const QRect &area);
    bool IsVisible() const { return Shown && Host().isVisible(); }
    void Show();
    void Repaint() const;

    // Paints the control in its host's coordinates, clipped to its bounds.
    virtual void Paint(QPainter &painter) const = 0;
    virtual QAccessible::Role Role() const = 0;
    // What assistive technology calls it: its accessible name, as Qt names
    // a widget without one: by its group box's title.
    virtual QString Name() const;
    const QString &Description() const { return AccessibleDescription; }
    void SetAccessibleName(const QString &name);
    void SetAccessibleDescription(const QString &description);

    // A text that names this control to assistive technology.
    void AddNamingText(QWidget &text) { NamingTexts.emplace_back(&text); }
    const std::vector<QPointer<QWidget>> &NamedBy() const { return NamingTexts; }

protected:
    // Takes an area that differs from the current one only within `changed`
    // (in the host's coordinates) and repaints that alone.
    void Reshape(const QRect &area, const QRect &changed);
    const QString &AccessibleNameSet() const { return AccessibleName; }
    // Tells assistive technology, when one listens, of a change to this control.
    void Tell(QAccessible::Event change);

private:
    QRect Area;
    bool Shown = false;
    QString AccessibleName;
    QString AccessibleDescription;
    std::vector<QPointer<QWidget>> NamingTexts;
};

// Paints the graphic controls that an update of their host reaches.
void PaintGraphicControls(QWidget &host, const QRegion &region);

// A widget that holds graphic controls, as assistive technology sees it: its
// children are the widgets in it that are not windows of their own, as Qt
// counts them, with the graphic controls among them in the order they were made.
class HostChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// What marks a widget that holds graphic controls, for its accessible.
class GraphicHostMark {
protected:
    ~GraphicHostMark() = default;
};

// A windowed control that holds graphic controls: its own paint (Base's)
// only where an update reaches beyond its inside. It fills its own
// background, so Qt counts it opaque and paints an update in it from here
// alone, not from the window down through the controls that hold it.
template <class Base>
class GraphicHost : public Base, public GraphicHostMark {
public:
    template <class... Arguments>
    explicit GraphicHost(Arguments &&...arguments) : Base(std::forward<Arguments>(arguments)...)
    {
        this->setAutoFillBackground(true);
    }

protected:
    virtual QRect Inside() const { return this->rect(); }

    void paintEvent(QPaintEvent *event) override
    {
        if (!event->region().subtracted(Inside()).isEmpty())
            Base::paintEvent(event);
        PaintGraphicControls(*this, event->region());
    }
};
