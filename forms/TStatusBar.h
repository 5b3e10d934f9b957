#pragma once

// A status bar of fixed-width panels, each a lowered bevel with its text at
// the left. The last panel always reaches the bar's right end.

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;

struct TStatusPanel {
    const char *Text;
    int Width;
};

class TStatusBar final : public QStatusBar {
public:
    explicit TStatusBar(QWidget *parent = nullptr);

    void SetPanels(std::span<const TStatusPanel> panels);
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlacePanels();

    std::vector<QLabel *> Panels;
    std::vector<int> Widths;
};
