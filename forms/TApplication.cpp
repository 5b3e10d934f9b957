#include "TApplication.h"

#include "Fonts.h"

#include <QIcon>
#include <QMessageBox>

#include <exception>

TApplication::TApplication(int &argc, char **argv) : Loop(argc, argv) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    // The layout was designed for classic Windows controls: group-box titles
    // set into the frame, bevelled buttons, sunken edit fields.
    QApplication::setStyle(QStringLiteral("Windows"));
    SubstituteDesignFonts();
    // The program's icon is a resource of its executable, as on Windows.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ProgramIcon")));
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

void TApplication::ShowException(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(), message);
}

bool TApplication::EventLoop::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unbekannte Ausnahme"));
    }
    return false;
}
