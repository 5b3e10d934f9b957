#include "QtAccessibility.h"
#include "QtPeer.h"
#include "StatusPanels.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStatusBar>

namespace {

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
    // Fixed, a panel's new text asks for no new layout of the whole bar.
    void PlacePanels()
    {
        const std::vector<TBounds> places = PanelBounds(Widths, width(), height());
        for (std::size_t index = 0; index < Panels.size(); ++index) {
            Panels[index]->move(places[index].Left, places[index].Top);
            Panels[index]->setFixedSize(places[index].Width, places[index].Height);
        }
    }

    std::vector<int> Widths;
};

// The bar's panels as one line of text ("Aktuelle Trinärwert Position 7 …
// 4374"), for Orca 48's status-bar command: it reads a bar from its labels'
// text, and Qt gives labels none (their names stay as they are). The bar
// draws no such line, so its characters have no place on the screen, and
// flat review, which reads the panels themselves, passes it by.
class StatusLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(StatusBarWidget *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    using QAccessibleWidget::text;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override { return TextBetween(Line(), startOffset, endOffset); }
    int characterCount() const override { return int(Line().size()); }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        return WholeRun(characterCount(), startOffset, endOffset);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void setSelection(int, int, int) override {}
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    // The panels' texts without their edges' spaces, the empty ones left out.
    QString Line() const
    {
        QStringList texts;
        for (const QLabel *panel : static_cast<StatusBarWidget *>(widget())->Panels)
            if (const QString shown = panel->text().trimmed(); !shown.isEmpty())
                texts << shown;
        return texts.join(u' ');
    }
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

QAccessibleInterface *StatusBarAccessible(const QString &, QObject *object)
{
    auto *bar = dynamic_cast<StatusBarWidget *>(object);
    return bar ? new StatusLineAccessible(bar) : nullptr;
}

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<QtStatusBarPeer>(bar); }
