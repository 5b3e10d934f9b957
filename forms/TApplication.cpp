#include "TApplication.h"

#include "Fonts.h"
#include "ProgramIcon.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QPixmap>

namespace {

// A form is a window to assistive technology, not an anonymous pane.
QAccessibleInterface *FormAccessible(const QString &, QObject *object)
{
    auto *form = dynamic_cast<TForm *>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : Loop(argc, argv) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    // The layout was designed for classic Windows controls: group-box titles
    // set into the frame, bevelled buttons, sunken edit fields.
    QApplication::setStyle(QStringLiteral("Windows"));
    SetDefaultControlFont();
    QApplication::setWindowIcon(QPixmap(ProgramIcon));
    QAccessible::installFactory(FormAccessible);
    FontConfiguration.Wait();
}

int TApplication::Run()
{
    if (Forms.empty())
        return 0;
    Forms.front()->show();
    const int exitCode = QApplication::exec();
    Forms.clear();
    return exitCode;
}

void TApplication::HandleException(const std::exception_ptr &error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        message = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        message = QStringLiteral("Unbekannte Ausnahme");
    }
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(), message);
}

// The last resort, for exceptions that did not come from a bound handler:
// Qt is not built to be unwound through, so handlers catch their own first.
bool TApplication::EventLoop::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}
