#include "StatusPanels.h"
#include "WebPeer.h"

#include <vector>

namespace {

// A status bar of fixed panels, each a lowered bevel with its text at the
// left; the last reaches the bar's right end. Screen readers read it on
// request, as a window's status bar, and not at each change.
class WebStatusBarPeer final : public WebWinPeer<StatusBarPeer> {
public:
    explicit WebStatusBarPeer(const TStatusBar &bar) : WebWinPeer(CreateElement("div", "StatusBar", bar))
    {
        Node.call<void>("setAttribute", std::string("role"), std::string("status"));
        Node.call<void>("setAttribute", std::string("aria-live"), std::string("off"));
    }

    // The bar keeps the status-bar face, not the form's.
    void SetFont(const TFont &) override {}
    void SetBounds(const TBounds &bounds) override
    {
        WebWinPeer::SetBounds(bounds);
        PlacePanels();
    }
    void SetPanels(std::span<const TStatusPanel> panels) override
    {
        for (const TStatusPanel &panel : panels) {
            val element = ChildElement(Node, ("#" + PanelId(Panels.size())).c_str(), "div");
            element.set("id", PanelId(Panels.size()));
            element.set("className", std::string("StatusPanel"));
            Panels.push_back(element);
            Widths.push_back(panel.Width);
            SetPanelText(static_cast<int>(Panels.size()) - 1, panel.Text);
        }
        NameBarByPanels();
        PlacePanels();
        val::global("CondenseStatusTexts")(); // the page's, as for the bar it shows before the program runs
    }
    std::string PanelText(int index) const override { return Panels.at(index)["textContent"].as<std::string>(); }
    void SetPanelText(int index, std::string_view text) override
    {
        if (PanelText(index) != text)
            Panels.at(index).set("textContent", std::string(text));
    }

private:
    std::string PanelId(std::size_t index) const { return Id + "Panel" + std::to_string(index); }

    // A screen reader reads the bar as one object named by its panels' texts
    // in turn. Orca reads a bar's name in every version, but the panels of a
    // page's bar only in some, so the panels stay out of the tree and nothing
    // is read twice.
    void NameBarByPanels()
    {
        std::string ids;
        for (std::size_t index = 0; index < Panels.size(); ++index) {
            Panels[index].call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
            ids += (index == 0 ? "" : " ") + PanelId(index);
        }
        Node.call<void>("setAttribute", std::string("aria-labelledby"), ids);
    }

    void PlacePanels()
    {
        const std::vector<TBounds> bounds = PanelBounds(Widths, Placed.Width, Placed.Height);
        for (std::size_t index = 0; index < bounds.size(); ++index)
            Place(PanelId(index), bounds[index]);
    }

    std::vector<val> Panels;
    std::vector<int> Widths;
};

} // namespace

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<WebStatusBarPeer>(bar); }
