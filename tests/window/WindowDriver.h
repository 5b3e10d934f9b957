#pragma once

// What the window tests share: clicking positions and reading a position's digit
// from its indicator, where the window keeps it.

#include "DigitRow.h"
#include "TForm1.h"

#include <QApplication>
#include <QTest>

#include <cstdint>

inline void ClickDigit(int position)
{
    QTest::mouseClick(DigitButtons.at(position), Qt::LeftButton);
}

inline void ClickDigits(const QList<int> &positions)
{
    for (int position : positions)
        ClickDigit(position);
}

inline int DigitOfIndicator(int position)
{
    return DigitOfColour(DigitShapes.at(position)->BrushColor());
}

inline void ClickReset()
{
    QTest::mouseClick(Form1->RetryBitBtn, Qt::LeftButton);
}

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
    Form1->show();
    QApplication::setActiveWindow(Form1);
    return QTest::qWaitForWindowActive(Form1);
}
