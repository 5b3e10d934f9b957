#include "TApplication.h"

#include "ProgramIcon.h"
#include "QtAccessibility.h"
#include "QtColours.h"
#include "QtFontConfiguration.h"
#include "QtFonts.h"
#include "QtPanelStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

namespace {

// The last resort, for exceptions that did not come from a bound handler:
// Qt is not built to be unwound through, so handlers catch their own first.
class EventLoop final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            TApplication::HandleException(std::current_exception());
        }
        return false;
    }
};

} // namespace

struct TApplication::Toolkit {
    Toolkit(int &argc, char **argv) : Loop(argc, argv) {}

    FontConfigurationLoad FontConfiguration; // before the display connection
    EventLoop Loop;
};

TApplication::TApplication(int &argc, char **argv) : Platform(std::make_unique<Toolkit>(argc, argv)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    // The layout was designed for classic Windows controls: group-box titles
    // set into the frame, bevelled buttons, sunken edit fields; and for
    // Windows' colours and fonts, whatever the desktop's theme offers.
    QApplication::setStyle(PanelStyle(QStringLiteral("Windows")));
    QApplication::setPalette(DesignPalette());
    QApplication::setFont(DesignFont(TFont{}));
    QApplication::setWindowIcon(QPixmap(ProgramIcon));
    for (QAccessible::InterfaceFactory factory : {FormAccessible, StaticTextAccessible, EditAccessible,
                                                  StatusBarAccessible, GraphicControlAccessible, GraphicHostAccessible})
        QAccessible::installFactory(factory);
    Platform->FontConfiguration.Wait();
}

int TApplication::Run()
{
    if (Forms.empty())
        return 0;
    Forms.front()->Show();
    const int exitCode = QApplication::exec();
    Forms.clear();
    return exitCode;
}

void TApplication::HandleException(const std::exception_ptr &error)
{
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QString::fromLocal8Bit(ExceptionText(error)));
}
