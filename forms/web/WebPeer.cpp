#include "WebPeer.h"

#include <emscripten.h>

val Document() { return val::global("document"); }

val ElementOf(const TControl &control) { return dynamic_cast<const WebElementPeer &>(control.Peer()).Element(); }

namespace {

// The form's controls in the order they were made, which the page's order
// (the reading order) no longer shows.
// clang-format off
EM_JS(void, Remember, (const char *id), {
    Module.Made = Module.Made || [];
    Module.Made.push(document.getElementById(UTF8ToString(id)));
});

EM_JS(void, OrderTabStops, (const char *id), {
    const children = new Map();
    for (const element of Module.Made || []) {
        if (!children.has(element.parentElement))
            children.set(element.parentElement, []);
        children.get(element.parentElement).push(element);
    }
    const order = [];
    const walk = parent => (children.get(parent) || []).forEach(element => {
        if (element.matches('input,button'))
            order.push(element);
        walk(element);
    });
    walk(document.getElementById(UTF8ToString(id)));
    Module.TabStops = order;
});
// clang-format on

val NewElement(const char *tag, const char *kind, const TControl &control)
{
    val element = Document().call<val>("createElement", std::string(tag));
    element.set("id", control.Name());
    element.set("className", std::string(kind));
    element.set("hidden", true);
    if (const TWinControl *parent = control.Parent())
        ElementOf(*parent).call<void>("appendChild", element);
    return element;
}

} // namespace

val CreateElement(const char *tag, const char *kind, const TControl &control)
{
    val element = Document().call<val>("getElementById", control.Name());
    if (element.isNull())
        element = NewElement(tag, kind, control);
    if (control.Parent() != nullptr) // in the page by now, as its form is
        Remember(control.Name().c_str());
    return element;
}

val TabStops(const std::string &formId)
{
    OrderTabStops(formId.c_str());
    return val::module_property("TabStops");
}

val ChildElement(const val &parent, const char *selector, const char *tag)
{
    if (val child = parent.call<val>("querySelector", ":scope > " + std::string(selector)); !child.isNull())
        return child;
    val child = Document().call<val>("createElement", std::string(tag));
    parent.call<void>("append", child);
    return child;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// One call into the page, by the element's id: a style set through embind
// would cost some ten calls a property.
// clang-format off
EM_JS(void, SetStyleById, (const char *id, const char *property, const char *value), {
    document.getElementById(UTF8ToString(id)).style[UTF8ToString(property)] = UTF8ToString(value);
});

EM_JS(void, PlaceById, (const char *id, int left, int top, int width, int height), {
    const style = document.getElementById(UTF8ToString(id)).style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width >= 0) {
        style.width = width + 'px';
        style.height = height + 'px';
    }
});
// clang-format on

void SetStyle(const std::string &id, const char *property, const std::string &value)
{
    SetStyleById(id.c_str(), property, value.c_str());
}

void Place(const std::string &id, const TBounds &bounds)
{
    PlaceById(id.c_str(), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void Move(const std::string &id, int left, int top) { PlaceById(id.c_str(), left, top, -1, -1); }
