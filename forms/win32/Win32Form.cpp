#include "ScreenFit.h"
#include "Win32Colours.h"
#include "Win32LiveRegion.h"
#include "Win32Peer.h"

namespace {

constexpr wchar_t FormClass[] = L"TForm";
// Every program on this layer names its icon resource so.
constexpr wchar_t ProgramIconName[] = L"IDI_ICON1";
constexpr int ScrollLine = 8; // what a click on a scroll arrow moves, in designed pixels

HWND CreateFormWindow(const TForm &form)
{
    HINSTANCE program = GetModuleHandleW(nullptr);
    RegisterPeerClass(FormClass, SystemColourBackground(COLOR_BTNFACE), LoadIconW(program, ProgramIconName));
    const TBounds bounds = form.DesignedBounds();
    return CreateWindowExW(WS_EX_CONTROLPARENT, FormClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, bounds.Left,
                           bounds.Top, bounds.Width, bounds.Height, nullptr, nullptr, program, nullptr);
}

// A top-level window over the designed controls; when its client area is
// smaller than their extent, its scroll bars move them.
class Win32FormPeer final : public Win32WinPeer<FormPeer> {
public:
    explicit Win32FormPeer(const TForm &form) : Win32WinPeer(CreateFormWindow(form)), Form(form) {}

    // The form's place on the screen, in the screen's pixels.
    TBounds Bounds() const override
    {
        RECT shown;
        GetWindowRect(Handle(), &shown);
        return {shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top};
    }
    void SetBounds(const TBounds &bounds) override
    {
        SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // At the designed place, sized for the screen's dots per inch, where it
    // fits the work area of its monitor; as the program was started:
    // normal, maximised or minimised.
    void Show() override
    {
        const TBounds designed = Form.DesignedBounds();
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT &work = monitor.rcWork;
        SetBounds(FitOnScreen({designed.Left, designed.Top, Scaled(designed.Width), Scaled(designed.Height)},
                              {work.left, work.top, work.right - work.left, work.bottom - work.top}));
        ShowWindow(Handle(), SW_SHOWDEFAULT);
    }

    void SetClientExtent(int width, int height) override
    {
        Extent = {width, height};
        UpdateScrollBars();
    }
    void Close() override { PostMessageW(Handle(), WM_CLOSE, 0, 0); }
    void Announce(std::string_view message) override { Announcements.Say(message); }

    void Rescale() override
    {
        SetScrollPos(Handle(), SB_HORZ, 0, FALSE);
        SetScrollPos(Handle(), SB_VERT, 0, FALSE);
        Scrolled = {};
        EnumChildWindows(
            Handle(),
            [](HWND child, LPARAM) {
                if (WindowPeer *peer = Of(child))
                    peer->Rescale();
                return TRUE;
            },
            0);
        UpdateScrollBars();
    }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_SIZE:
            UpdateScrollBars();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_ACTIVATE:
            if (HIWORD(wParam)) // minimised
                break;
            if (LOWORD(wParam) == WA_INACTIVE)
                LastFocus = GetFocus();
            else
                RestoreFocus();
            return 0;
        case WM_DPICHANGED: {
            Rescale();
            const RECT &suggested = *reinterpret_cast<const RECT *>(lParam);
            SetBounds(
                {suggested.left, suggested.top, suggested.right - suggested.left, suggested.bottom - suggested.top});
            return 0;
        }
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETHIGHCONTRAST)
                ShowSystemColours();
            break;
        case WM_SYSCOLORCHANGE:
            ShowSystemColours();
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            break;
        }
        return Win32WinPeer::WindowProc(message, wParam, lParam);
    }

    // Every control repainted in the system's colours; the common controls
    // take them when they are told of the change.
    void ShowSystemColours()
    {
        EnumChildWindows(
            Handle(),
            [](HWND child, LPARAM) {
                SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
                return TRUE;
            },
            0);
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // The control that had the focus when the window was last active, or at
    // first the first tab stop; an edit field with its text selected, as the
    // Tab key leaves it.
    void RestoreFocus()
    {
        if (!LastFocus || !IsChild(Handle(), LastFocus))
            LastFocus = GetNextDlgTabItem(Handle(), nullptr, FALSE);
        if (!LastFocus)
            return;
        ::SetFocus(LastFocus);
        if (SendMessageW(LastFocus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(LastFocus, EM_SETSEL, 0, -1);
    }

    // Decided on the client area without bars, where a bar that one direction
    // needs narrows the other: deciding one bar at a time can keep both when
    // neither is needed, as the window grows back.
    void UpdateScrollBars()
    {
        const SIZE extent{Scaled(Extent.cx), Scaled(Extent.cy)};
        const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
        const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, Dpi());
        const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, Dpi());
        SIZE area = ClientSize();
        area.cx += (style & WS_VSCROLL) ? barWidth : 0;
        area.cy += (style & WS_HSCROLL) ? barHeight : 0;
        bool horizontal = extent.cx > area.cx;
        bool vertical = extent.cy > area.cy || (horizontal && extent.cy > area.cy - barHeight);
        horizontal = horizontal || (vertical && extent.cx > area.cx - barWidth);
        SetScrollRange(SB_HORZ, extent.cx, area.cx - (vertical ? barWidth : 0));
        SetScrollRange(SB_VERT, extent.cy, area.cy - (horizontal ? barHeight : 0));
        FollowScrollBars();
    }

    void SetScrollRange(int bar, int extent, int page)
    {
        SCROLLINFO range{};
        range.cbSize = sizeof range;
        range.fMask = SIF_RANGE | SIF_PAGE;
        range.nMax = extent - 1;
        range.nPage = static_cast<UINT>(page);
        SetScrollInfo(Handle(), bar, &range, TRUE);
    }

    void Scroll(int bar, WORD request)
    {
        SCROLLINFO scroll{};
        scroll.cbSize = sizeof scroll;
        scroll.fMask = SIF_ALL;
        GetScrollInfo(Handle(), bar, &scroll);
        switch (request) {
        case SB_LINEUP:
            scroll.nPos -= Scaled(ScrollLine);
            break;
        case SB_LINEDOWN:
            scroll.nPos += Scaled(ScrollLine);
            break;
        case SB_PAGEUP:
            scroll.nPos -= static_cast<int>(scroll.nPage);
            break;
        case SB_PAGEDOWN:
            scroll.nPos += static_cast<int>(scroll.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            scroll.nPos = scroll.nTrackPos;
            break;
        case SB_TOP:
            scroll.nPos = scroll.nMin;
            break;
        case SB_BOTTOM:
            scroll.nPos = scroll.nMax;
            break;
        default:
            return;
        }
        scroll.fMask = SIF_POS;
        SetScrollInfo(Handle(), bar, &scroll, TRUE);
        FollowScrollBars();
    }

    // The children stand where the scroll positions put them; they move only as those change.
    void FollowScrollBars()
    {
        const POINT scrolled{GetScrollPos(Handle(), SB_HORZ), GetScrollPos(Handle(), SB_VERT)};
        if (scrolled.x == Scrolled.x && scrolled.y == Scrolled.y)
            return;
        Scrolled = scrolled;
        for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (WindowPeer *peer = Of(child))
                peer->FollowParentScroll();
    }

    SIZE ClientSize() const
    {
        RECT client;
        GetClientRect(Handle(), &client);
        return {client.right, client.bottom};
    }

    const TForm &Form;
    LiveRegion Announcements{Handle()};
    SIZE Extent{};
    POINT Scrolled{}; // where the children stand
    HWND LastFocus = nullptr;
};

} // namespace

std::unique_ptr<FormPeer> CreatePeer(TForm &form) { return std::make_unique<Win32FormPeer>(form); }
