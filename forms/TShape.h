#pragma once

// A rectangle with a thin black outline, filled with its brush colour.

#include "Colour.h"

#include <QWidget>

class TShape final : public QWidget {
public:
    explicit TShape(QWidget *parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    TColor BrushColor() const { return Brush; }
    void setBrushColor(TColor colour);

    int Tag = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor Brush = RGB(255, 255, 255);
};
