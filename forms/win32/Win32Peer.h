#pragma once

// The Win32 front-end's peers: each windowed control is one window, which
// its peer creates and destroys; labels and shapes are painted by theirs
// (Win32GraphicControls.h). What a window sends its parent about itself (a
// click, a request for its colours or its drawing) goes back to the peer of
// that window, so a container needs to know nothing of its children.
//
// Windows gives: the controls' windows (buttons, static texts, edit fields,
// the status bar), the focus and the dialog keys, each monitor's dots per
// inch and MSAA's standard accessible objects. The front-end builds the
// rest itself, which is why it is the largest: scrolling (the form's scroll
// bars move its children), every place and font scaled to the dots per inch,
// the panel class, the labels and shapes with their accessible elements,
// the drawn bitmap buttons, the accessible names and descriptions, and
// announcements (a live region).

#include "Peers.h"

#include <windows.h>

#include <optional>

// What the front-end (and a Windows test) knows of any peer.
class WindowPeer {
public:
    WindowPeer(const WindowPeer &) = delete;
    WindowPeer &operator=(const WindowPeer &) = delete;

    HWND Handle() const { return Window; }
    // The peer of a window of this front-end, or null.
    static WindowPeer *Of(HWND window);
    // The window procedure of the front-end's own classes.
    static WNDPROC ClassProcedure() { return &Subclass; }

    // Places, sizes and fonts anew at the window's dots per inch.
    virtual void Rescale() = 0;
    // Stands where its parent's scroll bars now put it.
    void FollowParentScroll();
    // Where it stands in its parent's client area.
    const RECT &PlacedRect() const { return Placed; }

    // What assistive technology says for the window; empty: what it would anyway.
    virtual std::wstring SpokenName() const { return AccessibleName; }
    const std::wstring &SpokenDescription() const { return AccessibleDescription; }
    // A static text names this control.
    virtual void NamedBy(HWND) {}

protected:
    explicit WindowPeer(HWND window); // a window just created for this peer
    virtual ~WindowPeer();

    UINT Dpi() const { return GetDpiForWindow(Window); }
    // A designed length in pixels at the window's dots per inch.
    int Scaled(int length) const { return MulDiv(length, static_cast<int>(Dpi()), USER_DEFAULT_SCREEN_DPI); }
    int Designed(int pixels) const { return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, static_cast<int>(Dpi())); }

    // The window's messages. By default a window answers for its children and
    // for assistive technology, and leaves the rest to its class.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // A message this window sent its parent about itself; none: the parent's default.
    virtual std::optional<LRESULT> Notified(UINT message, WPARAM wParam, LPARAM lParam);

    // At the designed place, with a size in pixels.
    void Place(SIZE size);
    SIZE PlacedSize() const { return {Placed.right - Placed.left, Placed.bottom - Placed.top}; }
    // Shown where it was placed, if it was hidden.
    void ShowPlaced();
    void ApplyFont(const TFont &font);
    HFONT FontHandle() const;
    std::string WindowText() const;
    void SetWindowText(std::string_view text);
    void SetSpokenName(std::string_view name);
    void SetSpokenDescription(std::string_view description);

    TBounds DesignedBounds;
    TFont ShownFont;

private:
    // Takes the window's messages before its class does.
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsShown() const;
    // Sets a spoken text and raises its change event.
    void Respeak(std::wstring &spoken, std::string_view text, DWORD change);

    HWND Window;
    WNDPROC ClassProc;
    RECT Placed{}; // in the parent's client area, as a new window is
    std::wstring AccessibleName;
    std::wstring AccessibleDescription;
};

// A control shown by one window.
template <class Base>
class Win32Peer : public Base, public WindowPeer {
public:
    using WindowPeer::WindowPeer;

    TBounds Bounds() const override { return DesignedBounds; }
    void SetBounds(const TBounds &bounds) override
    {
        DesignedBounds = bounds;
        Place({Scaled(bounds.Width), Scaled(bounds.Height)});
    }
    std::string Text() const override { return WindowText(); }
    void SetText(std::string_view text) override { SetWindowText(text); }
    void SetFont(const TFont &font) override { ApplyFont(font); }
    void SetAccessibleName(std::string_view name) override { SetSpokenName(name); }
    void SetAccessibleDescription(std::string_view description) override { SetSpokenDescription(description); }
    void Show() override { ShowPlaced(); }
    // A hidden window is painted anyway as it is shown.
    void Repaint() override
    {
        if (IsWindowVisible(Handle()))
            InvalidateRect(Handle(), nullptr, TRUE);
    }
    void Rescale() override
    {
        SetFont(ShownFont);
        SetBounds(DesignedBounds);
    }
};

template <class Base = WinControlPeer>
class Win32WinPeer : public Win32Peer<Base> {
public:
    using Win32Peer<Base>::Win32Peer;

    void SetFocus() override { ::SetFocus(this->Handle()); }
};

// The window that shows a control.
HWND WindowOf(const TControl &control);

// A new child window for a control, in its parent's window, last in the tab
// order. Where a text grows into a sibling, the one created first stays on top.
HWND CreateChildWindow(const TControl &control, const wchar_t *windowClass, DWORD style, DWORD extendedStyle = 0);

// Registers a window class of this front-end, once: its windows behave as their peers say.
void RegisterPeerClass(const wchar_t *name, HBRUSH background, HICON icon = nullptr);
