#include "Win32Peer.h"

#include "TApplication.h"
#include "Win32Accessibility.h"
#include "Win32Colours.h"
#include "Win32Fonts.h"
#include "Win32GraphicControls.h"
#include "Win32Utf16.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// Each peer by its window, kept here: setting the window's own data would cost the server.
std::unordered_map<HWND, WindowPeer *> &Peers()
{
    static std::unordered_map<HWND, WindowPeer *> peers;
    return peers;
}

} // namespace

// The front-end's own classes have the peers' procedure from the start; the
// system's are subclassed.
WindowPeer::WindowPeer(HWND window) : Window(window)
{
    if (!window)
        throw std::runtime_error("Windows did not create a window for a control");
    Peers()[window] = this;
    const auto procedure = reinterpret_cast<LONG_PTR>(&WindowPeer::Subclass);
    ClassProc = GetWindowLongPtrW(window, GWLP_WNDPROC) == procedure
                    ? DefWindowProcW
                    : reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, procedure));
}

WindowPeer::~WindowPeer()
{
    if (Window)
        DestroyWindow(Window);
}

WindowPeer *WindowPeer::Of(HWND window)
{
    const auto found = Peers().find(window);
    return found == Peers().end() ? nullptr : found->second;
}

LRESULT CALLBACK WindowPeer::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowPeer *peer = Of(window);
    if (!peer) // a window of the front-end's own class, being created
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        if (peer->ClassProc != DefWindowProcW)
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(peer->ClassProc));
        Peers().erase(window);
        peer->Window = nullptr;
        return CallWindowProcW(peer->ClassProc, window, message, wParam, lParam);
    }
    // Exceptions must not unwind through the system's window procedures.
    try {
        const LRESULT result = peer->WindowProc(message, wParam, lParam);
        if (message == WM_PAINT)
            if (const auto *host = dynamic_cast<const GraphicHost *>(Of(GetParent(window))))
                host->PaintOver(*peer);
        return result;
    } catch (...) {
        TApplication::HandleException(std::current_exception());
        return 0;
    }
}

LRESULT WindowPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_DRAWITEM:
        child = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)->hwndItem;
        break;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT && !(SpokenName().empty() && AccessibleDescription.empty()))
            return AccessibleObjectWithSpokenNames(Window, wParam);
        break;
    }
    if (WindowPeer *sender = Of(child))
        if (const std::optional<LRESULT> answer = sender->Notified(message, wParam, lParam))
            return *answer;
    return Default(message, wParam, lParam);
}

LRESULT WindowPeer::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(ClassProc, Window, message, wParam, lParam);
}

// A control's text in its font colour on the face of the form.
std::optional<LRESULT> WindowPeer::Notified(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN)
        return std::nullopt;
    auto *context = reinterpret_cast<HDC>(wParam);
    SetTextColor(context, TextColourRef(ShownFont.Color));
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// Children of a scrolled window stand where its scroll bars have moved them.
// A hidden window moves once, as it is shown; each move costs the server.
void WindowPeer::Place(SIZE size)
{
    HWND parent = GetParent(Window);
    const int left = Scaled(DesignedBounds.Left) - GetScrollPos(parent, SB_HORZ);
    const int top = Scaled(DesignedBounds.Top) - GetScrollPos(parent, SB_VERT);
    const RECT place{left, top, left + size.cx, top + size.cy};
    if (EqualRect(&place, &Placed))
        return;
    Placed = place;
    if (IsShown())
        SetWindowPos(Window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowPeer::FollowParentScroll() { Place(PlacedSize()); }

void WindowPeer::ShowPlaced()
{
    if (!IsShown())
        SetWindowPos(Window, nullptr, Placed.left, Placed.top, Placed.right - Placed.left, Placed.bottom - Placed.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool WindowPeer::IsShown() const { return GetWindowLongW(Window, GWL_STYLE) & WS_VISIBLE; }

void WindowPeer::ApplyFont(const TFont &font)
{
    ShownFont = font;
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), IsWindowVisible(Window));
}

HFONT WindowPeer::FontHandle() const { return FontFor(ShownFont, Dpi()); }

std::string WindowPeer::WindowText() const
{
    std::wstring text(GetWindowTextLengthW(Window) + 1, L'\0');
    text.resize(GetWindowTextW(Window, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

void WindowPeer::SetWindowText(std::string_view text) { SetWindowTextW(Window, Widen(text).c_str()); }

// Screen readers hear of a text that changed, and only of that (the control
// calls this only then): a reset renames just the buttons whose digit it changed.
void WindowPeer::SetSpokenName(std::string_view name) { Respeak(AccessibleName, name, EVENT_OBJECT_NAMECHANGE); }

void WindowPeer::SetSpokenDescription(std::string_view description)
{
    Respeak(AccessibleDescription, description, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void WindowPeer::Respeak(std::wstring &spoken, std::string_view text, DWORD change)
{
    spoken = Widen(text);
    NotifyWinEvent(change, Window, OBJID_CLIENT, CHILDID_SELF);
}

HWND WindowOf(const TControl &control) { return dynamic_cast<const WindowPeer &>(control.Peer()).Handle(); }

// A host of graphic controls counts its child windows among them.
HWND CreateChildWindow(const TControl &control, const wchar_t *windowClass, DWORD style, DWORD extendedStyle)
{
    HWND window = CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                  WindowOf(*control.Parent()), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (auto *host = dynamic_cast<GraphicHost *>(&control.Parent()->Peer()); host && window)
        host->Adopt(window);
    return window;
}

void RegisterPeerClass(const wchar_t *name, HBRUSH background, HICON icon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Found here, not at the server, as registering again would be.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass))
        return;
    windowClass.lpfnWndProc = WindowPeer::ClassProcedure();
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Windows did not register a window class");
}
