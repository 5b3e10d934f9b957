#pragma once

// The browser front-end's peers: each control is one element of the page,
// placed absolutely within its parent's element, so a control's position is
// measured from its parent's outer corner as in the layout. The peer owns its
// element and removes it with itself; children go before their parents.
//
// The browser gives: the page's scrolling and zoom, its device pixels, the
// focus and tab order, the accessibility tree from the elements and their
// ARIA attributes, and announcements (a live region). The front-end builds:
// the form's fit to a small viewport, Tab wrapping within the form, the
// access keys, the served faces' metrics, the status panels' places and the
// glyphs as SVG images.

#include "Peers.h"
#include "WebAccessibility.h"
#include "WebFonts.h"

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

// The control's element: the one the page shows already, which has its name
// as its id and stays as it is, or a new element with that id and the
// control's kind as its class, hidden until shown, in its parent's element.
val CreateElement(const char *tag, const char *kind, const TControl &control);

// The fields and buttons of the form with this id in the design's order:
// each container's controls in the order they were made, depth first.
val TabStops(const std::string &formId);

// The parent's first child that matches the selector, or a new element of
// that tag appended to it.
val ChildElement(const val &parent, const char *selector, const char *tag);

std::string Px(int pixels);

// Styles of the element with this id.
void SetStyle(const std::string &id, const char *property, const std::string &value);
void Place(const std::string &id, const TBounds &bounds);
void Move(const std::string &id, int left, int top);

template <class Base>
class WebPeer : public Base, public WebElementPeer {
public:
    explicit WebPeer(val element) : Node(std::move(element)), Id(Node["id"].as<std::string>()) {}
    ~WebPeer() override { Node.call<void>("remove"); }

    const val &Element() const override { return Node; }

    TBounds Bounds() const override { return Placed; }
    void SetBounds(const TBounds &bounds) override
    {
        Placed = bounds;
        Place(Id, bounds);
    }
    std::string Text() const override { return Node["textContent"].template as<std::string>(); }
    // An unchanged text is left alone: each change raises events, and a
    // screen reader drops events beyond its limit.
    void SetText(std::string_view text) override
    {
        if (Node["textContent"].template as<std::string>() != text)
            Node.set("textContent", std::string(text));
    }
    void SetFont(const TFont &font) override { ApplyFont(Id, font); }
    // Orca's web support says no new name of the focused element: the page
    // says it.
    void SetAccessibleName(std::string_view name) override
    {
        if (Node.call<val>("getAttribute", std::string("aria-label")).strictlyEquals(val(std::string(name))))
            return;
        Node.call<void>("setAttribute", std::string("aria-label"), std::string(name));
        if (Document()["activeElement"].strictlyEquals(Node))
            Announce(name);
    }
    void SetAccessibleDescription(std::string_view description) override
    {
        if (description.empty())
            Node.call<void>("removeAttribute", std::string("aria-description"));
        else
            Node.call<void>("setAttribute", std::string("aria-description"), std::string(description));
    }
    void Show() override
    {
        Node.set("hidden", false);
        Shown = true;
    }
    void Repaint() override {}

protected:
    val Node;
    std::string Id;
    TBounds Placed;
    bool Shown = false;
};

template <class Base = WinControlPeer>
class WebWinPeer : public WebPeer<Base> {
public:
    using WebPeer<Base>::WebPeer;

    void SetFocus() override { this->Node.template call<void>("focus"); }
};
