#pragma once

// What the window tests share: the Qt widgets and places of the form's controls,
// clicking positions, and reading a position's digit from its indicator,
// where the window keeps it.

#include "DigitRow.h"
#include "QtPeer.h"
#include "TForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstdint>

// The widget that shows a control, as a user meets it.
template <class Widget = QWidget>
Widget *WidgetFor(const TControl *control)
{
    return dynamic_cast<Widget *>(WidgetOf(*control));
}

inline QWidget *Window() { return WidgetOf(*Form1); }

inline QString Text(const TControl *control) { return QString::fromStdString(control->Caption()); }

// Where a control stands in its parent's widget (labels and shapes have no
// widget of their own), and a point of it on the screen.
inline QRect Geometry(const TControl *control) { return GeometryOf(*control); }
inline QPoint ScreenPoint(const TControl *control, QPoint inside) { return MapToGlobal(*control, inside); }
inline QPoint Centre(const TControl *control) { return QRect(QPoint(), Geometry(control).size()).center(); }

// What a Qt label of the control's text in its font would ask for.
inline QSize LabelSizeHint(const TControl *control)
{
    QLabel label(Text(control));
    label.setFont(DesignFont(control->Font()));
    return label.sizeHint();
}

inline QString PanelText(int index) { return QString::fromStdString(Form1->StatusBar1->PanelText(index)); }

// Where the status bar's panels stand in it, as assistive technology finds them.
inline QList<QRect> PanelPlaces()
{
    QWidget *bar = WidgetOf(*Form1->StatusBar1);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    QList<QRect> places;
    for (int index = 0; index < accessible->childCount(); ++index)
        places << accessible->child(index)->rect().translated(-bar->mapToGlobal(QPoint()));
    return places;
}

inline void ClickDigit(int position) { QTest::mouseClick(WidgetFor(DigitButtons.at(position)), Qt::LeftButton); }

inline void ClickDigits(const QList<int> &positions)
{
    for (int position : positions)
        ClickDigit(position);
}

inline int DigitOfIndicator(int position) { return DigitOfColour(DigitShapes.at(position)->BrushColor()); }

inline void ClickReset() { QTest::mouseClick(WidgetFor(Form1->RetryBitBtn), Qt::LeftButton); }

// The register's value as its indicators show it: the sum of digit x 3^position.
inline std::int64_t TotalOfIndicators()
{
    std::int64_t total = 0;
    std::int64_t power = 1;
    for (int p = 0; p < PositionCount; ++p, power *= 3)
        total += DigitOfIndicator(p) * power;
    return total;
}

// Shows the window and makes it the active one, as a user's click would.
inline bool ShowActive()
{
    Form1->Show();
    Window()->activateWindow();
    return QTest::qWaitForWindowActive(Window());
}
