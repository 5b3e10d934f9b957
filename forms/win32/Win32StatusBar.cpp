#include "StatusPanels.h"
#include "Win32Colours.h"
#include "Win32Fonts.h"
#include "Win32Peer.h"
#include "Win32Utf16.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The common controls' status bar at its designed place, with no size grip;
// its parts are the panels, each a lowered bevel, the last to the bar's end.
class Win32StatusBarPeer final : public Win32WinPeer<StatusBarPeer> {
public:
    explicit Win32StatusBarPeer(const TStatusBar &bar)
        : Win32WinPeer(CreateChildWindow(bar, STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER))
    {
        FollowScheme();
    }

    // The bar keeps the system's status-bar font, not the form's.
    void SetFont(const TFont &) override
    {
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(StatusBarFont(Dpi())), IsWindowVisible(Handle()));
    }

    void SetPanels(std::span<const TStatusPanel> panels) override
    {
        Widths.clear();
        std::ranges::transform(panels, std::back_inserter(Widths), &TStatusPanel::Width);
        SetParts();
        for (int index = 0; index < static_cast<int>(panels.size()); ++index)
            SetPanelText(index, panels[index].Text);
    }

    std::string PanelText(int index) const override
    {
        const auto length = LOWORD(SendMessageW(Handle(), SB_GETTEXTLENGTHW, index, 0));
        std::wstring text(length + 1, L'\0');
        SendMessageW(Handle(), SB_GETTEXTW, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(length);
        return Narrow(text);
    }

    void SetPanelText(int index, std::string_view text) override
    {
        SendMessageW(Handle(), SB_SETTEXTW, index, reinterpret_cast<LPARAM>(Widen(text).c_str()));
    }

    void Rescale() override
    {
        Win32WinPeer::Rescale();
        SetParts();
    }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOLORCHANGE)
            FollowScheme();
        return Win32WinPeer::WindowProc(message, wParam, lParam);
    }

    // Under a high-contrast scheme the bar is drawn classic, in the system's
    // colours: a visual style's bar may keep its own face under the scheme's
    // text. A class list that names no class turns the style off; Wine
    // refuses an empty one.
    void FollowScheme() const
    {
        const wchar_t *classic = HighContrast() ? L" " : nullptr;
        SetWindowTheme(Handle(), classic, classic);
    }

    // Each part's right edge, where the next panel begins; the last one's is
    // the bar's end. The bar draws the panels' bevels and gaps itself.
    void SetParts()
    {
        const std::vector<TBounds> panels = PanelBounds(Widths, 0, 0);
        std::vector<int> edges;
        for (std::size_t index = 1; index < panels.size(); ++index)
            edges.push_back(Scaled(panels[index].Left));
        if (!panels.empty())
            edges.push_back(-1);
        SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }

    std::vector<int> Widths;
};

} // namespace

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<Win32StatusBarPeer>(bar); }
