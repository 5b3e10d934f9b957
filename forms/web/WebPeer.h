#pragma once

// The browser front-end's peers: each control is one element of the page,
// placed absolutely within its parent's element, so a control's position is
// measured from its parent's outer corner as in the layout. The peer owns its
// element and removes it with itself; children go before their parents.

#include "Peers.h"

#include <emscripten/val.h>

using emscripten::val;

// What the front-end knows of any peer.
class WebElementPeer {
public:
    virtual const val &Element() const = 0;

protected:
    ~WebElementPeer() = default;
};

val Document();
val ElementOf(const TControl &control);

// A new element with the control's name as its id and the control's kind as
// its class, hidden until shown, in its parent's element.
val CreateElement(const char *tag, const char *kind, const TControl &control);

std::string CssColour(TColor colour);
void ApplyFont(const val &element, const TFont &font);
void SetStyle(const val &element, const char *property, const std::string &value);
std::string Px(int pixels);

template <class Base>
class WebPeer : public Base, public WebElementPeer {
public:
    explicit WebPeer(val element) : Node(std::move(element)) {}
    ~WebPeer() override { Node.call<void>("remove"); }

    const val &Element() const override { return Node; }

    TBounds Bounds() const override { return Placed; }
    void SetBounds(const TBounds &bounds) override
    {
        Placed = bounds;
        SetStyle(Node, "left", Px(bounds.Left));
        SetStyle(Node, "top", Px(bounds.Top));
        SetStyle(Node, "width", Px(bounds.Width));
        SetStyle(Node, "height", Px(bounds.Height));
    }
    std::string Text() const override { return Node["textContent"].template as<std::string>(); }
    void SetText(std::string_view text) override { Node.set("textContent", std::string(text)); }
    void SetFont(const TFont &font) override { ApplyFont(Node, font); }
    void SetAccessibleName(std::string_view name) override
    {
        Node.call<void>("setAttribute", std::string("aria-label"), std::string(name));
    }
    void SetAccessibleDescription(std::string_view description) override
    {
        if (description.empty())
            Node.call<void>("removeAttribute", std::string("aria-description"));
        else
            Node.call<void>("setAttribute", std::string("aria-description"), std::string(description));
    }
    void Show() override { Node.set("hidden", false); }
    void Repaint() override {}

protected:
    val Node;
    TBounds Placed;
};

template <class Base = WinControlPeer>
class WebWinPeer : public WebPeer<Base> {
public:
    using WebPeer<Base>::WebPeer;

    void SetFocus() override { this->Node.template call<void>("focus"); }
    bool Focused() const override { return Document()["activeElement"].strictlyEquals(this->Node); }
};
