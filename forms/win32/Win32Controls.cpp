#include "Win32Colours.h"
#include "Win32Fonts.h"
#include "Win32Peer.h"
#include "Win32Utf16.h"

namespace {

constexpr wchar_t PanelClass[] = L"TPanel";
constexpr wchar_t ShapeClass[] = L"TShape";

// Answers WM_PAINT: draws on the window's client rectangle.
template <class Draw>
LRESULT PaintClient(HWND window, Draw draw)
{
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    draw(context, client);
    EndPaint(window, &paint);
    return 0;
}

class Win32PanelPeer final : public Win32WinPeer<> {
public:
    explicit Win32PanelPeer(const TPanel &panel) : Win32WinPeer(CreatePanel(panel)) {}

private:
    static HWND CreatePanel(const TPanel &panel)
    {
        RegisterPeerClass(PanelClass, SystemColourBackground(COLOR_BTNFACE));
        return CreateChildWindow(panel, PanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return Win32WinPeer::WindowProc(message, wParam, lParam);
        return PaintClient(Handle(),
                           [](HDC context, RECT client) { DrawEdge(context, &client, BDR_RAISEDOUTER, BF_RECT); });
    }
};

// A group box holds controls: the dialog keys find them inside it, and it
// fills the background they leave, which the button class would not.
class Win32GroupBoxPeer final : public Win32WinPeer<> {
public:
    explicit Win32GroupBoxPeer(const TGroupBox &group)
        : Win32WinPeer(CreateChildWindow(group, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT))
    {
    }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_ERASEBKGND)
            return Win32WinPeer::WindowProc(message, wParam, lParam);
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
};

// Labels and static texts size themselves to one line of their caption;
// a static text has a margin of two border widths around it.
template <class Base>
class Win32TextPeer : public Win32Peer<Base> {
public:
    Win32TextPeer(const TControl &control, int margin)
        : Win32Peer<Base>(CreateChildWindow(control, L"STATIC", SS_LEFT | SS_NOPREFIX)), Margin(margin)
    {
    }

    void SetBounds(const TBounds &bounds) override
    {
        this->DesignedBounds.Left = bounds.Left;
        this->DesignedBounds.Top = bounds.Top;
        FitToCaption();
    }
    void SetText(std::string_view text) override
    {
        this->SetWindowText(text);
        FitToCaption();
    }
    void SetFont(const TFont &font) override
    {
        this->ApplyFont(font);
        FitToCaption();
    }

private:
    void FitToCaption()
    {
        SIZE extent = TextExtent(this->FontHandle(), Widen(this->WindowText()));
        extent.cx += this->Scaled(Margin);
        extent.cy += this->Scaled(Margin);
        this->DesignedBounds.Width = this->Designed(extent.cx);
        this->DesignedBounds.Height = this->Designed(extent.cy);
        this->Place(extent);
    }

    int Margin;
};

class Win32LabelPeer final : public Win32TextPeer<ControlPeer> {
public:
    explicit Win32LabelPeer(const TLabel &label) : Win32TextPeer(label, 0) {}
};

class Win32StaticTextPeer final : public Win32TextPeer<StaticTextPeer> {
public:
    explicit Win32StaticTextPeer(const TStaticText &text) : Win32TextPeer(text, 4) {}

    void SetFocusControl(ControlPeer &control) override { dynamic_cast<WindowPeer &>(control).NamedBy(Handle()); }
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

class Win32ShapePeer final : public Win32Peer<ControlPeer> {
public:
    explicit Win32ShapePeer(const TShape &shape) : Win32Peer(CreateShape(shape)), Shape(shape) {}

private:
    static HWND CreateShape(const TShape &shape)
    {
        RegisterPeerClass(ShapeClass, nullptr);
        return CreateChildWindow(shape, ShapeClass, 0);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return Win32Peer::WindowProc(message, wParam, lParam);
        return PaintClient(Handle(), [this](HDC context, RECT client) {
            HBRUSH brush = CreateSolidBrush(ColourRef(Shape.BrushColor()));
            HGDIOBJ previousBrush = SelectObject(context, brush);
            HGDIOBJ previousPen = SelectObject(context, GetStockObject(DC_PEN));
            SetDCPenColor(context, OutlineColourRef());
            Rectangle(context, client.left, client.top, client.right, client.bottom);
            SelectObject(context, previousPen);
            SelectObject(context, previousBrush);
            DeleteObject(brush);
        });
    }

    const TShape &Shape;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel) { return std::make_unique<Win32PanelPeer>(panel); }

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<Win32GroupBoxPeer>(group); }

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label) { return std::make_unique<Win32LabelPeer>(label); }

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<Win32StaticTextPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<Win32EditPeer>(edit); }

std::unique_ptr<ControlPeer> CreatePeer(TShape &shape) { return std::make_unique<Win32ShapePeer>(shape); }
