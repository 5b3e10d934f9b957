#include "Glyph.h"
#include "WebPeer.h"

#include <emscripten.h>

// The button's element is removed with it, and its listener with the element.
extern "C" EMSCRIPTEN_KEEPALIVE void ClickButton(TButton *button) { button->Click(); }

namespace {

// clang-format off
EM_JS(void, ListenForClicks, (const char *id, TButton *button), {
    document.getElementById(UTF8ToString(id)).addEventListener('click', function() { _ClickButton(button); });
});
// clang-format on

// A group's caption is its legend, which names the group to assistive
// technology; the etched frame is drawn behind the group's controls.
class GroupBoxPeer final : public WebWinPeer<> {
public:
    explicit GroupBoxPeer(const TGroupBox &group) : WebWinPeer(CreateElement("fieldset", "GroupBox", group))
    {
        Caption.set("className", std::string("Caption"));
        Frame.set("className", std::string("Frame"));
        Node.call<void>("append", Caption, Frame);
    }

    std::string Text() const override { return Caption["textContent"].as<std::string>(); }
    void SetText(std::string_view text) override { Caption.set("textContent", std::string(text)); }

private:
    val Caption = Document().call<val>("createElement", std::string("legend"));
    val Frame = Document().call<val>("createElement", std::string("div"));
};

// Labels and static texts size themselves to a single line of their caption.
template <class Base>
class TextPeer : public WebPeer<Base> {
public:
    TextPeer(const char *tag, const char *kind, const TControl &control)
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
class StaticTextWebPeer final : public TextPeer<StaticTextPeer> {
public:
    explicit StaticTextWebPeer(const TStaticText &text) : TextPeer("div", "StaticText", text) {}

    void SetFocusControl(ControlPeer &control) override
    {
        const val &named = dynamic_cast<WebElementPeer &>(control).Element();
        if (named["labels"].isUndefined())
            return; // not a field: a text beside another text
        named.call<void>("setAttribute", std::string("aria-labelledby"), Id);
    }
};

class EditPeer final : public WebWinPeer<> {
public:
    explicit EditPeer(const TEdit &edit) : WebWinPeer(CreateElement("input", "Edit", edit))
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

// The page's own click: mouse, touch, Space, Enter and the access keys.
template <class Base>
class ButtonPeer : public WebWinPeer<Base> {
public:
    ButtonPeer(TButton &button, const char *kind) : WebWinPeer<Base>(CreateElement("button", kind, button))
    {
        this->Node.set("type", std::string("button"));
        ListenForClicks(this->Id.c_str(), &button);
    }
};

// The caption's "&" marks its access key: underlined, and pressed with Alt.
class BitBtnWebPeer final : public ButtonPeer<BitBtnPeer> {
public:
    explicit BitBtnWebPeer(TBitBtn &button) : ButtonPeer(button, "BitBtn")
    {
        Glyph.set("alt", std::string());
        Node.call<void>("append", Glyph, Caption);
    }

    std::string Text() const override { return CaptionText; }
    void SetText(std::string_view text) override
    {
        CaptionText = text;
        Caption.call<void>("replaceChildren");
        std::string plain;
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (text[index] != '&' || index + 1 == text.size()) {
                plain += text[index];
                continue;
            }
            const char key = text[++index];
            Caption.call<void>("append", plain);
            plain.clear();
            val underlined = Document().call<val>("createElement", std::string("u"));
            underlined.set("textContent", std::string(1, key));
            Caption.call<void>("append", underlined);
            Node.call<void>("setAttribute", std::string("data-access-key"), std::string(1, char(key | 0x20)));
            Node.call<void>("setAttribute", std::string("aria-keyshortcuts"),
                            "Alt+" + std::string(1, char(key & ~0x20)));
        }
        Caption.call<void>("append", plain);
    }
    void SetGlyph(TBitBtnKind kind) override { Glyph.set("src", GlyphUrl(kind)); }

private:
    std::string CaptionText;
    val Glyph = Document().call<val>("createElement", std::string("img"));
    val Caption = Document().call<val>("createElement", std::string("span"));
};

class ShapePeer final : public WebPeer<ControlPeer> {
public:
    explicit ShapePeer(const TShape &shape) : WebPeer(CreateElement("div", "Shape", shape)), Shape(shape)
    {
        Node.call<void>("setAttribute", std::string("role"), std::string("img"));
    }

    void Repaint() override { SetStyle(Id, "backgroundColor", CssColour(Shape.BrushColor())); }

private:
    const TShape &Shape;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel)
{
    return std::make_unique<WebWinPeer<>>(CreateElement("div", "Panel", panel));
}

std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group) { return std::make_unique<GroupBoxPeer>(group); }

std::unique_ptr<ControlPeer> CreatePeer(TLabel &label)
{
    return std::make_unique<TextPeer<ControlPeer>>("div", "Label", label);
}

std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text) { return std::make_unique<StaticTextWebPeer>(text); }

std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit) { return std::make_unique<EditPeer>(edit); }

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button)
{
    return std::make_unique<ButtonPeer<WinControlPeer>>(button, "Button");
}

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<BitBtnWebPeer>(button); }

std::unique_ptr<ControlPeer> CreatePeer(TShape &shape) { return std::make_unique<ShapePeer>(shape); }
