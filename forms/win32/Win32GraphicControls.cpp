#include "Win32GraphicControls.h"

#include "Win32Colours.h"
#include "Win32Fonts.h"
#include "Win32Utf16.h"

#include <oleacc.h>

#include <stdexcept>

namespace {

// Paints each control on a context of the host's client coordinates, clipped
// to its area, the first of them last, on top.
void PaintEach(HDC context, const std::vector<const GraphicControl *> &graphics)
{
    for (std::size_t index = graphics.size(); index-- > 0;) {
        const GraphicControl *graphic = graphics[index];
        const RECT &area = graphic->Area();
        if (!RectVisible(context, &area))
            continue;
        const int saved = SaveDC(context);
        IntersectClipRect(context, area.left, area.top, area.right, area.bottom);
        graphic->Paint(context);
        RestoreDC(context, saved);
    }
}

bool Overlap(const RECT &one, const RECT &other)
{
    RECT both;
    return IntersectRect(&both, &one, &other);
}

} // namespace

LONG GraphicHost::Adopt(Child child)
{
    Made.push_back(child);
    if (std::holds_alternative<GraphicControl *>(child))
        HoldsGraphic = true;
    return static_cast<LONG>(Made.size());
}

const GraphicHost::Child *GraphicHost::ChildWithId(LONG id) const
{
    return id >= 1 && id <= static_cast<LONG>(Made.size()) ? &Made[static_cast<std::size_t>(id - 1)] : nullptr;
}

const GraphicControl *GraphicHost::GraphicWithId(LONG id) const
{
    const Child *child = ChildWithId(id);
    return child && std::holds_alternative<GraphicControl *>(*child) ? std::get<GraphicControl *>(*child) : nullptr;
}

const GraphicControl *GraphicHost::GraphicAt(POINT client) const
{
    for (const Child &child : Made)
        if (const auto *graphic = std::get_if<GraphicControl *>(&child);
            graphic && (*graphic)->IsShown() && PtInRect(&(*graphic)->Area(), client))
            return *graphic;
    return nullptr;
}

LRESULT GraphicHost::PaintHost()
{
    PAINTSTRUCT paint;
    HDC context = BeginPaint(Host, &paint);
    const RECT inside = Inside();
    RECT reached;
    UnionRect(&reached, &inside, &paint.rcPaint);
    if (!EqualRect(&reached, &inside)) {
        const int saved = SaveDC(context);
        PaintFrame(context);
        RestoreDC(context, saved);
    }
    std::vector<const GraphicControl *> graphics;
    for (const Child &child : Made)
        if (const auto *graphic = std::get_if<GraphicControl *>(&child); graphic && (*graphic)->IsPlaced())
            graphics.push_back(*graphic);
    PaintEach(context, graphics);
    EndPaint(Host, &paint);
    return 0;
}

void GraphicHost::PaintOver(const WindowPeer &child) const
{
    const RECT &window = child.PlacedRect();
    std::vector<const GraphicControl *> above;
    for (const Child &each : Made) {
        if (const HWND *made = std::get_if<HWND>(&each)) {
            if (*made == child.Handle())
                break;
            continue;
        }
        const GraphicControl *graphic = std::get<GraphicControl *>(each);
        if (graphic->IsPlaced() && Overlap(graphic->Area(), window))
            above.push_back(graphic);
    }
    if (above.empty())
        return;
    HDC context = GetWindowDC(child.Handle());
    SetViewportOrgEx(context, -window.left, -window.top, nullptr);
    PaintEach(context, above);
    ReleaseDC(child.Handle(), context);
}

void GraphicHost::InvalidateWindowsUnder(const GraphicControl &graphic) const
{
    const RECT &area = graphic.Area();
    for (auto each = Made.begin() + graphic.ChildId(); each != Made.end(); ++each)
        if (const HWND *window = std::get_if<HWND>(&*each))
            if (const WindowPeer *peer = WindowPeer::Of(*window)) {
                RECT under;
                if (!IntersectRect(&under, &area, &peer->PlacedRect()))
                    continue;
                OffsetRect(&under, -peer->PlacedRect().left, -peer->PlacedRect().top);
                InvalidateRect(*window, &under, FALSE);
            }
}

void GraphicHost::RescaleGraphics() const
{
    for (const Child &child : Made)
        if (auto *const *graphic = std::get_if<GraphicControl *>(&child))
            (*graphic)->Rescale();
}

namespace {

GraphicHost &HostOf(const TControl &control)
{
    auto *host = dynamic_cast<GraphicHost *>(&control.Parent()->Peer());
    if (!host)
        throw std::logic_error("a label or a shape stands in a panel or a group box");
    return *host;
}

} // namespace

GraphicControl::GraphicControl(const TControl &control) : Host(HostOf(control)), Id(Host.Adopt(this)) {}

RECT GraphicControl::ScreenArea() const
{
    RECT area = Placed;
    MapWindowPoints(HostWindow(), nullptr, reinterpret_cast<POINT *>(&area), 2);
    return area;
}

// What it leaves is erased, unless where it now stands covers it.
void GraphicControl::Place(SIZE size)
{
    const int left = Scaled(DesignedBounds.Left);
    const int top = Scaled(DesignedBounds.Top);
    const RECT place{left, top, left + size.cx, top + size.cy};
    const bool moved = !EqualRect(&place, &Placed);
    RECT both;
    UnionRect(&both, &Placed, &place);
    if (!EqualRect(&both, &place))
        Invalidate(TRUE);
    Placed = place;
    Invalidate(FALSE);
    if (moved && Shown)
        Tell(EVENT_OBJECT_LOCATIONCHANGE);
}

void GraphicControl::ShowPlaced()
{
    if (Shown)
        return;
    Shown = true;
    Invalidate(FALSE);
    Tell(EVENT_OBJECT_SHOW);
}

// A hidden host paints everything anyway as it is shown.
void GraphicControl::Invalidate(BOOL erase) const
{
    if (!IsShown())
        return;
    InvalidateRect(HostWindow(), &Placed, erase);
    Host.InvalidateWindowsUnder(*this);
}

void GraphicControl::SetSpoken(std::wstring &spoken, std::string_view text, DWORD change)
{
    spoken = Widen(text);
    Tell(change);
}

namespace {

// What every graphic control's peer does alike.
class GraphicPeer : public ControlPeer, public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    TBounds Bounds() const override { return DesignedBounds; }
    void SetAccessibleName(std::string_view name) override { SetSpokenName(name); }
    void SetAccessibleDescription(std::string_view description) override { SetSpokenDescription(description); }
    void Show() override { ShowPlaced(); }
    void Repaint() override { Invalidate(FALSE); }
};

// A label sizes itself to one line of its caption, which it paints as a
// static text does: on the face colour, in its font's colour.
class Win32LabelPeer final : public GraphicPeer {
public:
    explicit Win32LabelPeer(const TLabel &label) : GraphicPeer(label) {}

    void SetBounds(const TBounds &bounds) override
    {
        DesignedBounds.Left = bounds.Left;
        DesignedBounds.Top = bounds.Top;
        FitToCaption();
    }
    std::string Text() const override { return Narrow(Caption); }
    // Assistive technology hears of a new caption that names the label.
    void SetText(std::string_view text) override
    {
        std::wstring caption = Widen(text);
        if (caption == Caption)
            return;
        Caption = std::move(caption);
        FitToCaption();
        if (!HasAccessibleName())
            Tell(EVENT_OBJECT_NAMECHANGE);
    }
    void SetFont(const TFont &font) override
    {
        ShownFont = font;
        FitToCaption();
    }

    void Paint(HDC context) const override
    {
        RECT area = Area();
        FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(context, FontFor(ShownFont, Dpi()));
        SetTextColor(context, TextColourRef(ShownFont.Color));
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        DrawTextW(context, Caption.c_str(), static_cast<int>(Caption.size()), &area,
                  DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    }
    void Rescale() override { FitToCaption(); }

    LONG Role() const override { return ROLE_SYSTEM_STATICTEXT; }
    LONG State() const override { return GraphicPeer::State() | STATE_SYSTEM_READONLY; }
    std::wstring Name() const override { return HasAccessibleName() ? GraphicPeer::Name() : Caption; }

private:
    void FitToCaption()
    {
        HFONT font = FontFor(ShownFont, Dpi());
        const SIZE extent = TextExtent(font, Caption);
        DesignedBounds.Width = Designed(extent.cx);
        DesignedBounds.Height = Designed(extent.cy);
        Place(extent);
    }

    std::wstring Caption;
    TFont ShownFont;
};

class Win32ShapePeer final : public GraphicPeer {
public:
    explicit Win32ShapePeer(const TShape &shape) : GraphicPeer(shape), Shape(shape) {}

    void SetBounds(const TBounds &bounds) override
    {
        DesignedBounds = bounds;
        Place({Scaled(bounds.Width), Scaled(bounds.Height)});
    }
    std::string Text() const override { return {}; }
    void SetText(std::string_view) override {}
    void SetFont(const TFont &) override {}

    void Paint(HDC context) const override
    {
        const RECT &area = Area();
        SelectObject(context, GetStockObject(DC_BRUSH));
        SetDCBrushColor(context, ColourRef(Shape.BrushColor()));
        SelectObject(context, GetStockObject(DC_PEN));
        SetDCPenColor(context, OutlineColourRef());
        Rectangle(context, area.left, area.top, area.right, area.bottom);
    }
    void Rescale() override { SetBounds(DesignedBounds); }

    LONG Role() const override { return ROLE_SYSTEM_GRAPHIC; }

private:
    const TShape &Shape;
};

} // namespace

const GraphicControl *GraphicOf(const TControl &control)
{
    return dynamic_cast<const GraphicControl *>(&control.Peer());
}

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label) { return std::make_unique<Win32LabelPeer>(label); }

std::unique_ptr<ControlPeer> CreatePeer(TShape &shape) { return std::make_unique<Win32ShapePeer>(shape); }
