#include "TStatusBar.h"

#include "Fonts.h"

#include <QLabel>

namespace {

constexpr int PanelGap = 2;   // between two panels' bevels

} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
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

void TStatusBar::SetPanels(std::span<const TStatusPanel> panels)
{
    for (const TStatusPanel &panel : panels) {
        auto *label = new QLabel(QString::fromUtf8(panel.Text), this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(1);   // the longest design text fills its panel to the pixel
        Panels.push_back(label);
        Widths.push_back(panel.Width);
    }
    PlacePanels();
}

QString TStatusBar::PanelText(int index) const
{
    return Panels.at(index)->text();
}

void TStatusBar::SetPanelText(int index, const QString &text)
{
    Panels.at(index)->setText(text);
}

void TStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    PlacePanels();
}

void TStatusBar::PlacePanels()
{
    int left = 0;
    for (std::size_t index = 0; index < Panels.size(); ++index) {
        const bool last = index + 1 == Panels.size();
        const int width = last ? this->width() - left : Widths[index];
        // Fixed, a panel's new text asks for no new layout of the whole bar.
        Panels[index]->move(left, PanelGap);
        Panels[index]->setFixedSize(width - (last ? 0 : PanelGap), height() - PanelGap);
        left += width;
    }
}
