#include "QtColours.h"
#include "QtPeer.h"
#include "ScreenFit.h"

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
        Scroller->setWidget(new QWidget);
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

class QtFormPeer final : public QtWinPeer<FormWidget, FormPeer> {
public:
    explicit QtFormPeer(const TForm &form) : QtWinPeer(new FormWidget(form), form) {}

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
    void Announce(std::string_view) override {}
};

} // namespace

bool IsFormWidget(const QObject *object) { return dynamic_cast<const FormWidget *>(object) != nullptr; }

std::unique_ptr<FormPeer> CreatePeer(TForm &form) { return std::make_unique<QtFormPeer>(form); }
