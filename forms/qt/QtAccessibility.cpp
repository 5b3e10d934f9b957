#include "QtAccessibility.h"

#include <QWidget>

#if QT_CONFIG(accessibility_atspi_bridge) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

// AT-SPI's object:property-change event, sent on the connection that serves
// the widget's accessible object: the bridge's own, which it names "a11y".
// Like the bridge's events it ends with a reference to the application.
void ResendNameChange(QWidget &widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!accessible || !bus.isConnected())
        return;
    QDBusMessage change = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    change << QStringLiteral("accessible-name") << 0 << 0
           << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Name)))
           << QVariant::fromValue(application);
    bus.send(change);
}

#else

void ResendNameChange(QWidget &) {}

#endif
