#pragma once

// What assistive technology sees of the front-end's own widgets where Qt's
// view falls short: forms, static texts, edit fields, status bars, and the
// labels and shapes that have no widget, each made in the file of its control.

#include <QAccessible>

class QWidget;

QAccessibleInterface *FormAccessible(const QString &className, QObject *object);
QAccessibleInterface *StaticTextAccessible(const QString &className, QObject *object);
QAccessibleInterface *EditAccessible(const QString &className, QObject *object);
QAccessibleInterface *StatusBarAccessible(const QString &className, QObject *object);
// Labels and shapes, which have no widgets, and the widgets that hold them.
QAccessibleInterface *GraphicControlAccessible(const QString &className, QObject *object);
QAccessibleInterface *GraphicHostAccessible(const QString &className, QObject *object);

// What a text interface answers of a plain text: its characters from
// startOffset to endOffset (-1: its end), and one run without attributes
// over all of it.
inline QString TextBetween(const QString &text, int startOffset, int endOffset)
{
    const int end = endOffset < 0 ? int(text.size()) : endOffset;
    return startOffset > end ? QString() : text.mid(startOffset, end - startOffset);
}

inline QString WholeRun(int characterCount, int *startOffset, int *endOffset)
{
    *startOffset = 0;
    *endOffset = characterCount;
    return {};
}

// Qt 6.4's AT-SPI bridge sends a control's new name with a reference to the
// control where AT-SPI wants the text, and Orca 43 says nothing of the change;
// this sends the change once more, with the text. Qt 6.8 sends the text
// itself, and there this does nothing.
void ResendNameChange(QWidget &widget);
