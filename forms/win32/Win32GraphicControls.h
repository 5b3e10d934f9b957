#pragma once

// Labels and shapes have no window of their own: the windowed control they
// stand in (a panel or a group box) paints them in its own WM_PAINT, each
// clipped to its bounds, the one made first on top, as windows made first
// are; where one reaches into a child window made after it, it is painted
// over that window too. A change invalidates only the rectangle it
// changes, and an update inside the frame leaves the frame unpainted.
//
// To assistive technology each is still an object of its own: a simple
// element of its host's client object (MSAA child id), standing among the
// host's child windows in the order the controls were made, with its name,
// role, state and place; changes are told with the host's window, its client
// object and the child id.

#include "Win32Peer.h"

#include <oleacc.h>

#include <string>
#include <variant>
#include <vector>

class GraphicControl;

// A windowed control that graphic controls stand in.
class GraphicHost {
public:
    // What assistive technology counts as its children, in the order they were made.
    using Child = std::variant<HWND, GraphicControl *>;
    const std::vector<Child> &Children() const { return Made; }
    bool HoldsGraphics() const { return HoldsGraphic; }
    // A child made in it; its child id is its place in the order, from 1.
    LONG Adopt(Child child);
    const Child *ChildWithId(LONG id) const;
    const GraphicControl *GraphicWithId(LONG id) const;
    // The graphic control shown on top at a point of the client area, or null.
    const GraphicControl *GraphicAt(POINT client) const;
    HWND HostWindow() const { return Host; }

    // Paints over a child window, once it has painted, the graphic controls
    // made before it that reach into it: they stand above it.
    void PaintOver(const WindowPeer &child) const;
    // Has the child windows made after a graphic control that it reaches
    // into painted anew there.
    void InvalidateWindowsUnder(const GraphicControl &graphic) const;

protected:
    explicit GraphicHost(HWND host) : Host(host) {}
    virtual ~GraphicHost() = default;

    // Answers WM_PAINT: the frame where the update reaches beyond the inside,
    // then the graphic controls that the update reaches.
    LRESULT PaintHost();
    void RescaleGraphics() const;
    // The client area within the frame; the frame, drawn on the painting's context.
    virtual RECT Inside() const = 0;
    virtual void PaintFrame(HDC context) = 0;

private:
    HWND Host;
    std::vector<Child> Made;
    bool HoldsGraphic = false;
};

// A control that its host paints.
class GraphicControl {
public:
    GraphicControl(const GraphicControl &) = delete;
    GraphicControl &operator=(const GraphicControl &) = delete;

    HWND HostWindow() const { return Host.HostWindow(); }
    LONG ChildId() const { return Id; }
    // In the host's client area, in pixels.
    const RECT &Area() const { return Placed; }
    RECT ScreenArea() const;
    // Shown in its host; and with its host on the screen.
    bool IsPlaced() const { return Shown; }
    bool IsShown() const { return Shown && IsWindowVisible(HostWindow()); }

    // Paints in the host's client coordinates, clipped to the area.
    virtual void Paint(HDC context) const = 0;
    virtual void Rescale() = 0;

    // What assistive technology hears of it; an empty name: none.
    virtual LONG Role() const = 0;
    virtual LONG State() const { return IsShown() ? 0 : STATE_SYSTEM_INVISIBLE; }
    virtual std::wstring Name() const { return AccessibleName; }
    const std::wstring &Description() const { return AccessibleDescription; }

protected:
    explicit GraphicControl(const TControl &control);
    virtual ~GraphicControl() = default;

    UINT Dpi() const { return GetDpiForWindow(HostWindow()); }
    int Scaled(int length) const { return MulDiv(length, static_cast<int>(Dpi()), USER_DEFAULT_SCREEN_DPI); }
    int Designed(int pixels) const { return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, static_cast<int>(Dpi())); }

    // At the designed place, with a size in pixels: what it leaves is
    // erased, where it stands painted.
    void Place(SIZE size);
    void ShowPlaced();
    // Painted anew where it stands, when it is on the screen.
    void Invalidate(BOOL erase) const;
    void SetSpokenName(std::string_view name) { SetSpoken(AccessibleName, name, EVENT_OBJECT_NAMECHANGE); }
    void SetSpokenDescription(std::string_view description)
    {
        SetSpoken(AccessibleDescription, description, EVENT_OBJECT_DESCRIPTIONCHANGE);
    }
    void Tell(DWORD event) const { NotifyWinEvent(event, HostWindow(), OBJID_CLIENT, Id); }
    bool HasAccessibleName() const { return !AccessibleName.empty(); }

    TBounds DesignedBounds;

private:
    void SetSpoken(std::wstring &spoken, std::string_view text, DWORD change);

    GraphicHost &Host;
    LONG Id;
    RECT Placed{};
    bool Shown = false;
    std::wstring AccessibleName;
    std::wstring AccessibleDescription;
};

// The graphic control that shows a control, or null for a windowed one.
const GraphicControl *GraphicOf(const TControl &control);
