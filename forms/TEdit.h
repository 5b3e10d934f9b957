#pragma once

#include <QLineEdit>

// An edit field paints all of its rectangle: frame and base.
class TEdit final : public QLineEdit {
public:
    explicit TEdit(QWidget *parent = nullptr) : QLineEdit(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void setFontHeight(int height);
};
