#include "WebColours.h"
#include "WebPeer.h"

namespace {

class WebPanelPeer final : public WebWinPeer<> {
public:
    explicit WebPanelPeer(const TPanel &panel) : WebWinPeer(CreateElement("div", "Panel", panel)) {}
};

// A group's caption is its legend, which names the group to assistive
// technology; the etched frame is drawn behind the group's controls.
class WebGroupBoxPeer final : public WebWinPeer<> {
public:
    explicit WebGroupBoxPeer(const TGroupBox &group) : WebWinPeer(CreateElement("fieldset", "GroupBox", group))
    {
        Caption.set("className", std::string("Caption"));
        Frame.set("className", std::string("Frame"));
    }

    std::string Text() const override { return Caption["textContent"].as<std::string>(); }
    void SetText(std::string_view text) override
    {
        if (Text() != text)
            Caption.set("textContent", std::string(text));
    }

private:
    val Caption = ChildElement(Node, "legend", "legend");
    val Frame = ChildElement(Node, ".Frame", "div");
};

// Labels and static texts size themselves to a single line of their caption.
template <class Base>
class WebTextPeer : public WebPeer<Base> {
public:
    WebTextPeer(const char *tag, const char *kind, const TControl &control)
        : WebPeer<Base>(CreateElement(tag, kind, control))
    {
    }

    // Not yet shown, a text has no extent: nothing to lay out for.
    TBounds Bounds() const override
    {
        if (!this->Shown)
            return {this->Placed.Left, this->Placed.Top, 0, 0};
        return {this->Placed.Left, this->Placed.Top, this->Node["offsetWidth"].template as<int>(),
                this->Node["offsetHeight"].template as<int>()};
    }
    void SetBounds(const TBounds &bounds) override
    {
        this->Placed = bounds;
        Move(this->Id, bounds.Left, bounds.Top);
    }
};

// Plain text; one that names a field gives the field its name.
class WebStaticTextPeer final : public WebTextPeer<StaticTextPeer> {
public:
    explicit WebStaticTextPeer(const TStaticText &text) : WebTextPeer("div", "StaticText", text) {}

    void SetFocusControl(ControlPeer &control) override
    {
        const val &named = dynamic_cast<WebElementPeer &>(control).Element();
        if (named["labels"].isUndefined())
            return; // not a field: a text beside another text
        named.call<void>("setAttribute", std::string("aria-labelledby"), Id);
    }
};

class WebEditPeer final : public WebWinPeer<> {
public:
    explicit WebEditPeer(const TEdit &edit) : WebWinPeer(CreateElement("input", "Edit", edit))
    {
        Node.set("type", std::string("text"));
        Node.set("spellcheck", false);
        Node.set("autocomplete", std::string("off"));
    }

    std::string Text() const override { return Node["value"].as<std::string>(); }
    void SetText(std::string_view text) override
    {
        if (Text() != text)
            Node.set("value", std::string(text));
    }
};

class WebShapePeer final : public WebPeer<ControlPeer> {
public:
    explicit WebShapePeer(const TShape &shape) : WebPeer(CreateElement("div", "Shape", shape)), Shape(shape)
    {
        Node.call<void>("setAttribute", std::string("role"), std::string("img"));
    }

    void Repaint() override { SetStyle(Id, "backgroundColor", CssColour(Shape.BrushColor())); }

private:
    const TShape &Shape;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel) { return std::make_unique<WebPanelPeer>(panel); }

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<WebGroupBoxPeer>(group); }

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label)
{
    return std::make_unique<WebTextPeer<ControlPeer>>("div", "Label", label);
}

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<WebStaticTextPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<WebEditPeer>(edit); }

std::unique_ptr<ControlPeer> CreatePeer(TShape &shape) { return std::make_unique<WebShapePeer>(shape); }
