#pragma once

// What the window tests share: clicking positions and reading a position's digit
// from its indicator, where the window keeps it.

#include "DigitRow.h"
#include "TForm1.h"

#include <QTest>

#include <initializer_list>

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
