#include "QtPeer.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace {

constexpr int PanelGap = 2; // between two panels' bevels

class StatusBarWidget final : public QStatusBar {
public:
    explicit StatusBarWidget(QWidget *parent) : QStatusBar(parent)
    {
        setSizeGripEnabled(false);
        // The desktop's status-bar face: Liberation Sans at 9 pt, the metrics of
        // Windows' own status-bar font, rendered as the desktop renders its fonts.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        font.setStyleStrategy(TextStrategy(FontFallback::None));
        font.setHintingPreference(QFont::PreferDefaultHinting);
        setFont(font);
    }

    void SetPanels(std::span<const TStatusPanel> panels)
    {
        for (const TStatusPanel &panel : panels) {
            auto *label = new QLabel(FromUtf8(panel.Text), this);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setIndent(1); // the longest design text fills its panel to the pixel
            Panels.push_back(label);
            Widths.push_back(panel.Width);
        }
        PlacePanels();
    }

    std::vector<QLabel *> Panels;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QStatusBar::resizeEvent(event);
        PlacePanels();
    }

private:
    void PlacePanels()
    {
        int left = 0;
        for (std::size_t index = 0; index < Panels.size(); ++index) {
            const bool last = index + 1 == Panels.size();
            const int width = last ? std::max(this->width() - left, PanelGap) : Widths[index];
            // Fixed, a panel's new text asks for no new layout of the whole bar.
            Panels[index]->move(left, PanelGap);
            Panels[index]->setFixedSize(width - (last ? 0 : PanelGap), height() - PanelGap);
            left += width;
        }
    }

    std::vector<int> Widths;
};

class QtStatusBarPeer final : public QtWinPeer<StatusBarWidget, StatusBarPeer> {
public:
    explicit QtStatusBarPeer(const TStatusBar &bar) : QtWinPeer(new StatusBarWidget(ChildParentOf(*bar.Parent())), bar)
    {
    }

    // The bar keeps the status-bar face, not the form's.
    void SetFont(const TFont &) override {}
    void SetPanels(std::span<const TStatusPanel> panels) override { View().SetPanels(panels); }
    std::string PanelText(int index) const override { return View().Panels.at(index)->text().toStdString(); }
    void SetPanelText(int index, std::string_view text) override { View().Panels.at(index)->setText(FromUtf8(text)); }
};

} // namespace

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<QtStatusBarPeer>(bar); }
