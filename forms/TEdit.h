#pragma once

#include <QLineEdit>

class TEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void setFontHeight(int height);
};
