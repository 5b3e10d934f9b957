// The floor for start-up: a bare Qt 6 window of the same size with one button
// and one label.

#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(174, 203, 1328, 511);
    QPushButton button(QStringLiteral("0"), &window);
    button.setGeometry(1224, 130, 30, 30);
    QLabel label(QStringLiteral("0"), &window);
    label.move(1234, 60);
    QObject::connect(&button, &QPushButton::clicked, &label, [&label] { label.setText(QStringLiteral("1")); });
    window.show();
    return QApplication::exec();
}
