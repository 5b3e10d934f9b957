#include "QtAccessibility.h"
#include "QtColours.h"
#include "QtGraphicControls.h"
#include "QtPeer.h"
#include "ScreenFit.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {

// A top-level window whose client is a scrolling area over the layout.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(const TForm &form) : Form(form), Scroller(new QScrollArea(this))
    {
        setPalette(DesignPalette());
        Scroller->setFrameShape(QFrame::NoFrame);
        Scroller->setFocusPolicy(Qt::NoFocus);
        Scroller->setWidget(new GraphicHost<QWidget>);
    }

    QWidget *Client() const { return Scroller->widget(); }

    // At the designed place where it fits the screen's available area; the
    // frame's width is the window system's, known once the window is shown
    // or a window manager has framed it (without one there is no frame).
    void Place()
    {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QRect area = screen()->availableGeometry();
        const TBounds fitted = FitOnScreen(Form.DesignedBounds(), {area.x(), area.y(), area.width(), area.height()});
        move(fitted.Left, fitted.Top);
        resize(QSize(fitted.Width, fitted.Height).shrunkBy(frame));
        FrameFitted = !frame.isNull();
    }

protected:
    bool event(QEvent *event) override
    {
        const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
        if (placed && !FrameFitted && windowHandle() && !windowHandle()->frameMargins().isNull())
            Place();
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        Scroller->setGeometry(rect());
        QWidget::resizeEvent(event);
    }

private:
    const TForm &Form;
    QScrollArea *Scroller;
    bool FrameFitted = false;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt has no announcements before 6.8. A notification that shows itself is
// the nearest: Orca says it at once, wherever the focus is.
class NotificationAccessible final : public QAccessibleObject {
public:
    NotificationAccessible(QObject *notification, QWidget &form) : QAccessibleObject(notification), Form(form) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(&Form); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? Message : QString(); }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Name)
            Message = text;
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget &Form;
    QString Message;
};

// A form's announcements.
class Announcer {
public:
    explicit Announcer(QWidget &form)
        : Notification(new QObject(&form)), Accessible(new NotificationAccessible(Notification, form))
    {
        QAccessible::registerAccessibleInterface(Accessible);
    }

    void Say(const QString &message)
    {
        Accessible->setText(QAccessible::Name, message);
        QAccessibleEvent shown(Accessible, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QObject *Notification; // a child of the form: Qt frees it, and its accessible with it
    NotificationAccessible *Accessible;
};
#else
class Announcer {
public:
    explicit Announcer(QWidget &form) : Form(form) {}

    void Say(const QString &message)
    {
        QAccessibleAnnouncementEvent announcement(&Form, message);
        QAccessible::updateAccessibility(&announcement);
    }

private:
    QWidget &Form;
};
#endif

class QtFormPeer final : public QtWinPeer<FormWidget, FormPeer> {
public:
    explicit QtFormPeer(const TForm &form) : QtWinPeer(new FormWidget(form), form), Announcements(View()) {}

    QWidget *ChildParent() const override { return View().Client(); }

    std::string Text() const override { return View().windowTitle().toStdString(); }
    void SetText(std::string_view text) override { View().setWindowTitle(FromUtf8(text)); }
    void Show() override
    {
        View().Place();
        View().show();
    }

    void SetClientExtent(int width, int height) override { View().Client()->resize(width, height); }
    void Close() override { View().close(); }
    void Announce(std::string_view message) override { Announcements.Say(FromUtf8(message)); }

private:
    Announcer Announcements;
};

} // namespace

// A form is a window to assistive technology, not an anonymous pane.
QAccessibleInterface *FormAccessible(const QString &, QObject *object)
{
    auto *form = dynamic_cast<FormWidget *>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

std::unique_ptr<FormPeer> CreatePeer(TForm &form) { return std::make_unique<QtFormPeer>(form); }
