#pragma once

// The Qt front-end's peers: each windowed control is one Qt widget, which
// the peer owns; a label or a shape is painted by its parent's widget
// (QtGraphicControls.h). Children are freed before their parents, so a peer
// deletes its widget itself.
//
// Qt gives: scrolling (a scroll area), the screen's scale (device pixels
// under the layout's), the focus chain, the accessibles on AT-SPI, from 6.8
// announcements, and the widgets of the windowed controls. The front-end
// builds: the classic Windows look (style, palette, stand-in fonts, edit
// frames drawn once), captions that size themselves, labels and shapes
// without widgets, the status panels' places, the accessibles of forms,
// static texts, edit fields, status bars, labels and shapes where Qt's fall
// short or are missing, and announcements before 6.8.

#include "Peers.h"
#include "QtAccessibility.h"
#include "QtFonts.h"

#include <QPointer>
#include <QWidget>

// What the Qt front-end (and a Qt test) knows of any peer.
class QtWidgetPeer {
public:
    virtual QWidget *Widget() const = 0;
    // Where this control's children go.
    virtual QWidget *ChildParent() const { return Widget(); }

protected:
    ~QtWidgetPeer() = default;
};

class GraphicControl;

// What the Qt front-end (and a Qt test) knows of a label's or a shape's peer:
// its parent's widget paints it (QtGraphicControls.h).
class QtGraphicControlPeer {
public:
    virtual GraphicControl *Graphic() const = 0;

protected:
    ~QtGraphicControlPeer() = default;
};

// The widget that shows a windowed control.
QWidget *WidgetOf(const TControl &control);

// Any control's place in its parent's widget, a point of it on the screen,
// and what assistive technology reads of it.
QRect GeometryOf(const TControl &control);
QPoint MapToGlobal(const TControl &control, const QPoint &inside);
QAccessibleInterface *AccessibleOf(const TControl &control);

// The Qt parent for a new control of this parent.
QWidget *ChildParentOf(const TWinControl &parent);

void ApplyFont(QWidget &widget, const TFont &font, FontFallback fallback = FontFallback::None);

QString FromUtf8(std::string_view text);
inline std::string ToUtf8(const QString &text) { return text.toStdString(); }

template <class Shown, class Base>
class QtPeer : public Base, public QtWidgetPeer {
public:
    // The widget's object name is the control's, for tests to find it by.
    QtPeer(Shown *widget, const TControl &control) : ShownWidget(widget)
    {
        widget->setObjectName(QString::fromStdString(control.Name()));
    }
    ~QtPeer() override { delete ShownWidget.data(); }

    QWidget *Widget() const override { return ShownWidget.data(); }
    Shown &View() const { return *ShownWidget; }

    TBounds Bounds() const override
    {
        const QRect geometry = ShownWidget->geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    void SetBounds(const TBounds &bounds) override
    {
        ShownWidget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    std::string Text() const override { return {}; }
    void SetText(std::string_view) override {}
    void SetFont(const TFont &font) override { ApplyFont(*ShownWidget, font); }
    void SetAccessibleName(std::string_view name) override
    {
        ShownWidget->setAccessibleName(FromUtf8(name));
        ResendNameChange(*ShownWidget);
    }
    void SetAccessibleDescription(std::string_view description) override
    {
        ShownWidget->setAccessibleDescription(FromUtf8(description));
    }
    void Show() override { ShownWidget->show(); }
    void Repaint() override { ShownWidget->update(); }

private:
    QPointer<Shown> ShownWidget;
};

template <class Shown, class Base = WinControlPeer>
class QtWinPeer : public QtPeer<Shown, Base> {
public:
    using QtPeer<Shown, Base>::QtPeer;

    void SetFocus() override { this->View().setFocus(Qt::OtherFocusReason); }
};
