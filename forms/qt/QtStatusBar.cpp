#include "QtAccessibility.h"
#include "QtGraphicControls.h"
#include "QtPeer.h"
#include "StatusPanels.h"

#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace {

// A panel of the bar, which the bar paints: its text in a sunken bevel, as
// a label with a sunken panel frame draws it. Assistive technology reads it
// as such a label.
class StatusPanel final : public GraphicControl {
public:
    StatusPanel(QWidget &bar, QString text) : GraphicControl(bar, QString()), Shown(std::move(text)) {}

    const QString &Text() const { return Shown; }
    void SetText(const QString &text)
    {
        if (text == Shown)
            return;
        Shown = text;
        Repaint();
        Tell(QAccessible::NameChanged);
    }

    // From the panel's corner, as a label of its own paints itself: the style
    // rounds a bevel's lines to device pixels from there.
    void Paint(QPainter &painter) const override
    {
        const QWidget &bar = Host();
        painter.translate(Geometry().topLeft());
        QStyleOptionFrame frame;
        frame.initFrom(&bar);
        frame.rect = QRect(QPoint(), Geometry().size());
        frame.state |= QStyle::State_Sunken;
        frame.frameShape = QFrame::Panel;
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        bar.style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, &bar);
        // Within the bevel, one pixel in from its left (the longest design
        // text fills its panel to the pixel).
        bar.style()->drawItemText(&painter, frame.rect.adjusted(2, 1, -1, -1),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, frame.palette,
                                  bar.isEnabled(), Shown, QPalette::WindowText);
    }
    QAccessible::Role Role() const override { return QAccessible::StaticText; }
    QString Name() const override { return Shown; }

private:
    QString Shown;
};

class StatusBarWidget final : public QStatusBar {
public:
    explicit StatusBarWidget(QWidget *parent) : QStatusBar(parent)
    {
        setSizeGripEnabled(false);
        setAutoFillBackground(true); // opaque: a new text is painted from the bar alone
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
            Panels.push_back(new StatusPanel(*this, FromUtf8(panel.Text)));
            Panels.back()->Show();
            Widths.push_back(panel.Width);
        }
        PlacePanels();
    }

    std::vector<StatusPanel *> Panels;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QStatusBar::resizeEvent(event);
        PlacePanels();
    }

    void paintEvent(QPaintEvent *event) override
    {
        QStatusBar::paintEvent(event);
        PaintGraphicControls(*this, event->region());
    }

private:
    // Fixed, a panel's new text asks for no new layout of the whole bar.
    void PlacePanels()
    {
        const std::vector<TBounds> places = PanelBounds(Widths, width(), height());
        for (std::size_t index = 0; index < Panels.size(); ++index) {
            const TBounds &place = places[index];
            Panels[index]->SetGeometry({place.Left, place.Top, place.Width, place.Height});
        }
    }

    std::vector<int> Widths;
};

// The bar's panels as one line of text ("Aktuelle Trinärwert Position 7 …
// 4374"), for Orca 48's status-bar command: it reads a bar from its labels'
// text, and Qt gives labels none (their names stay as they are). The bar
// draws no such line, so its characters have no place on the screen, and
// flat review, which reads the panels themselves, passes it by.
class StatusLineAccessible final : public HostChildrenAccessible, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(StatusBarWidget *bar) : HostChildrenAccessible(bar, QAccessible::StatusBar) {}

    using HostChildrenAccessible::text;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : HostChildrenAccessible::interface_cast(type);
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
        for (const StatusPanel *panel : static_cast<StatusBarWidget *>(widget())->Panels)
            if (const QString shown = panel->Text().trimmed(); !shown.isEmpty())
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
    std::string PanelText(int index) const override { return ToUtf8(View().Panels.at(index)->Text()); }
    void SetPanelText(int index, std::string_view text) override { View().Panels.at(index)->SetText(FromUtf8(text)); }
};

} // namespace

QAccessibleInterface *StatusBarAccessible(const QString &, QObject *object)
{
    auto *bar = dynamic_cast<StatusBarWidget *>(object);
    return bar ? new StatusLineAccessible(bar) : nullptr;
}

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<QtStatusBarPeer>(bar); }
