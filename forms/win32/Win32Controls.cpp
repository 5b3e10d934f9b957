#include "Win32Accessibility.h"
#include "Win32Colours.h"
#include "Win32Fonts.h"
#include "Win32GraphicControls.h"
#include "Win32Utf16.h"

namespace {

constexpr wchar_t PanelClass[] = L"TPanel";

// A panel or a group box: the graphic controls in it are painted and spoken
// for by it.
class Win32HostPeer : public Win32WinPeer<>, public GraphicHost {
public:
    explicit Win32HostPeer(HWND window) : Win32WinPeer(window), GraphicHost(window) {}

    void Rescale() override
    {
        Win32WinPeer::Rescale();
        RescaleGraphics();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_PAINT:
            return PaintHost();
        case WM_GETOBJECT:
            if (static_cast<LONG>(lParam) == OBJID_CLIENT && HoldsGraphics())
                return AccessibleObjectWithSpokenNames(Handle(), wParam);
            break;
        }
        return Win32WinPeer::WindowProc(message, wParam, lParam);
    }

    RECT Client() const
    {
        RECT client;
        GetClientRect(Handle(), &client);
        return client;
    }
};

// A raised bevel one pixel wide.
class Win32PanelPeer final : public Win32HostPeer {
public:
    explicit Win32PanelPeer(const TPanel &panel) : Win32HostPeer(CreatePanel(panel)) {}

private:
    static HWND CreatePanel(const TPanel &panel)
    {
        RegisterPeerClass(PanelClass, SystemColourBackground(COLOR_BTNFACE));
        return CreateChildWindow(panel, PanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    }

    RECT Inside() const override
    {
        RECT inside = Client();
        InflateRect(&inside, -1, -1);
        return inside;
    }
    void PaintFrame(HDC context) override
    {
        RECT client = Client();
        DrawEdge(context, &client, BDR_RAISEDOUTER, BF_RECT);
    }
};

// A group box holds controls: the dialog keys find them inside it, and it
// fills the background they leave, which the button class would not. Its
// frame and title are the button class's, drawn into its painting.
class Win32GroupBoxPeer final : public Win32HostPeer {
public:
    explicit Win32GroupBoxPeer(const TGroupBox &group)
        : Win32HostPeer(CreateChildWindow(group, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT))
    {
    }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_ERASEBKGND)
            return Win32HostPeer::WindowProc(message, wParam, lParam);
        RECT client = Client();
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }

    // Below the title's line, within the etched edge.
    RECT Inside() const override
    {
        RECT inside = Client();
        const int edge = 2 * GetSystemMetricsForDpi(SM_CXEDGE, Dpi());
        inside.left += edge;
        inside.right -= edge;
        inside.bottom -= edge;
        inside.top += TextExtent(FontHandle(), {}).cy + edge;
        return inside;
    }
    void PaintFrame(HDC context) override { Default(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT); }
};

// A static text sizes itself to one line of its caption, with a margin of
// two border widths around it.
class Win32StaticTextPeer final : public Win32Peer<StaticTextPeer> {
public:
    explicit Win32StaticTextPeer(const TStaticText &text)
        : Win32Peer(CreateChildWindow(text, L"STATIC", SS_LEFT | SS_NOPREFIX))
    {
    }

    void SetBounds(const TBounds &bounds) override
    {
        DesignedBounds.Left = bounds.Left;
        DesignedBounds.Top = bounds.Top;
        FitToCaption();
    }
    void SetText(std::string_view text) override
    {
        SetWindowText(text);
        FitToCaption();
    }
    void SetFont(const TFont &font) override
    {
        ApplyFont(font);
        FitToCaption();
    }

    // A graphic control is named by its own caption or name.
    void SetFocusControl(ControlPeer &control) override
    {
        if (auto *window = dynamic_cast<WindowPeer *>(&control))
            window->NamedBy(Handle());
    }

private:
    static constexpr int Margin = 4;

    void FitToCaption()
    {
        SIZE extent = TextExtent(FontHandle(), Widen(WindowText()));
        extent.cx += Scaled(Margin);
        extent.cy += Scaled(Margin);
        DesignedBounds.Width = Designed(extent.cx);
        DesignedBounds.Height = Designed(extent.cy);
        Place(extent);
    }
};

// A single-line edit field with a sunken edge, as high as its font's line
// with an edge and as much again of margin above and below.
class Win32EditPeer final : public Win32WinPeer<> {
public:
    explicit Win32EditPeer(const TEdit &edit)
        : Win32WinPeer(CreateChildWindow(edit, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE))
    {
    }

    void SetBounds(const TBounds &bounds) override
    {
        DesignedBounds = bounds;
        const int height = TextExtent(FontHandle(), {}).cy + 4 * GetSystemMetricsForDpi(SM_CYEDGE, Dpi());
        DesignedBounds.Height = Designed(height);
        Place({Scaled(bounds.Width), height});
    }
    void SetFont(const TFont &font) override
    {
        ApplyFont(font);
        SetBounds(DesignedBounds);
    }

    // Named by its static text, which is no sibling before it in the z-order.
    std::wstring SpokenName() const override
    {
        std::wstring name = Win32WinPeer::SpokenName();
        if (name.empty() && Label) {
            name.resize(GetWindowTextLengthW(Label) + 1);
            name.resize(GetWindowTextW(Label, name.data(), static_cast<int>(name.size())));
        }
        return name;
    }
    void NamedBy(HWND label) override { Label = label; }

private:
    std::optional<LRESULT> Notified(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CTLCOLOREDIT)
            return Win32WinPeer::Notified(message, wParam, lParam);
        auto *context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, TextColourRef(ShownFont.Color));
        SetBkColor(context, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }

    HWND Label = nullptr;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel) { return std::make_unique<Win32PanelPeer>(panel); }

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<Win32GroupBoxPeer>(group); }

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<Win32StaticTextPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<Win32EditPeer>(edit); }
