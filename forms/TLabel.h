#pragma once

// Texts that size themselves to their caption and grow to the right.
// TStaticText is the windowed kind; in Qt both are labels.

#include "Colour.h"

#include <QLabel>

class TLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setCaption(const QString &caption);
    void setFontColor(TColor colour);
    void setFontHeight(int height);

    int Tag = 0;
};

class TStaticText final : public TLabel {
public:
    using TLabel::TLabel;
};
