#pragma once

// What assistive technology sees of the front-end's own widgets where Qt's
// view falls short: forms, edit fields and status bars, each made in the
// file of its widget.

#include <QAccessible>

class QWidget;

QAccessibleInterface *FormAccessible(const QString &className, QObject *object);
QAccessibleInterface *EditAccessible(const QString &className, QObject *object);
QAccessibleInterface *StatusBarAccessible(const QString &className, QObject *object);

// Qt 6.4's AT-SPI bridge sends a control's new name with a reference to the
// control where AT-SPI wants the text, and Orca 43 says nothing of the change;
// this sends the change once more, with the text. Qt 6.8 sends the text
// itself, and there this does nothing.
void ResendNameChange(QWidget &widget);
