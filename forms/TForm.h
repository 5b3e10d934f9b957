#pragma once

// A top-level window whose designed controls keep their places and sizes;
// when the window is smaller than the layout, scroll bars appear.

#include <QWidget>

class QScrollArea;

class TForm : public QWidget {
public:
    explicit TForm(QWidget *parent = nullptr);

    // Position and size of the window with its frame.
    void setOuterBounds(const QRect &bounds);
    void setFontHeight(int height);

protected:
    // Moves the controls a layout has placed on the form into its scrolling area.
    void AdoptLayout();

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *Scroller;
    QRect OuterBounds;
    bool FrameFitted = false;
};
