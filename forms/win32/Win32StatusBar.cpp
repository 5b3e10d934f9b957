#include "Utf16.h"
#include "Win32Fonts.h"
#include "Win32Peer.h"

#include <commctrl.h> // SB_GETRECT: a status bar's message, which it answers as the common controls' one
#include <uxtheme.h>
#include <vssym32.h>

#include <vector>

namespace {

constexpr wchar_t StatusBarClass[] = L"TStatusBar";
constexpr int BarBorder = 2;  // above the panels, and between them
constexpr int TextIndent = 3; // from the panel's left edge

// A status bar drawn by the front-end, which spares the program the common
// controls: at its designed place, in the system's status-bar font, its
// panels as the visual style draws a status bar's panes, or without one each
// a lowered bevel, the last to the bar's end. Assistive technology reads the
// panels' texts as its name.
class Win32StatusBarPeer final : public Win32WinPeer<StatusBarPeer> {
public:
    explicit Win32StatusBarPeer(const TStatusBar &bar) : Win32WinPeer(CreateBar(bar)) {}

    void SetFont(const TFont &) override { Repaint(); }

    void SetPanels(std::span<const TStatusPanel> panels) override
    {
        Panels.clear();
        for (const TStatusPanel &panel : panels)
            Panels.push_back({panel.Width, Widen(panel.Text)});
        Repaint();
    }

    std::string PanelText(int index) const override
    {
        return index >= 0 && index < static_cast<int>(Panels.size()) ? Narrow(Panels[index].Text) : std::string();
    }

    void SetPanelText(int index, std::string_view text) override
    {
        if (index < 0 || index >= static_cast<int>(Panels.size()))
            return;
        Panels[index].Text = Widen(text);
        if (IsWindowVisible(Handle())) {
            const RECT panel = PanelRect(index);
            InvalidateRect(Handle(), &panel, TRUE);
        }
    }

    std::wstring SpokenName() const override
    {
        std::wstring texts;
        for (const Panel &panel : Panels)
            if (!panel.Text.empty())
                texts += (texts.empty() ? L"" : L", ") + panel.Text;
        return texts;
    }

private:
    struct Panel {
        int Width;
        std::wstring Text;
    };

    static HWND CreateBar(const TStatusBar &bar)
    {
        RegisterPeerClass(StatusBarClass, GetSysColorBrush(COLOR_BTNFACE));
        return CreateChildWindow(bar, StatusBarClass, 0);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case SB_GETRECT:
            if (wParam >= Panels.size())
                return FALSE;
            *reinterpret_cast<RECT *>(lParam) = PanelRect(static_cast<int>(wParam));
            return TRUE;
        }
        return Win32WinPeer::WindowProc(message, wParam, lParam);
    }

    // Each panel from the previous one's designed right edge; the last one to the bar's end.
    RECT PanelRect(int index) const
    {
        RECT client;
        GetClientRect(Handle(), &client);
        int left = 0;
        for (int previous = 0; previous < index; ++previous)
            left += Panels[previous].Width;
        const bool last = index + 1 == static_cast<int>(Panels.size());
        return {index == 0 ? 0 : Scaled(left) + BarBorder, client.top + BarBorder,
                last ? client.right : Scaled(left + Panels[index].Width), client.bottom};
    }

    void Paint() const
    {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(Handle(), &paint);
        HTHEME theme = OpenThemeData(Handle(), L"Status");
        if (theme) {
            RECT client;
            GetClientRect(Handle(), &client);
            DrawThemeBackground(theme, context, 0, 0, &client, nullptr);
        }
        HGDIOBJ previousFont = SelectObject(context, StatusBarFont(Dpi()));
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
        for (int index = 0; index < static_cast<int>(Panels.size()); ++index) {
            RECT panel = PanelRect(index);
            if (theme)
                DrawThemeBackground(theme, context, SP_PANE, 0, &panel, nullptr);
            else
                DrawEdge(context, &panel, BDR_SUNKENOUTER, BF_RECT);
            panel.left += TextIndent;
            DrawTextW(context, Panels[index].Text.c_str(), -1, &panel,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(context, previousFont);
        CloseThemeData(theme);
        EndPaint(Handle(), &paint);
    }

    std::vector<Panel> Panels;
};

} // namespace

std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar) { return std::make_unique<Win32StatusBarPeer>(bar); }
