#include "WebGlyphs.h"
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

// The page's own click: mouse, touch, Space, Enter and the access keys.
template <class Base>
class WebButtonPeer : public WebWinPeer<Base> {
public:
    WebButtonPeer(TButton &button, const char *kind) : WebWinPeer<Base>(CreateElement("button", kind, button))
    {
        this->Node.set("type", std::string("button"));
        ListenForClicks(this->Id.c_str(), &button);
    }
};

// The caption's "&" marks its access key: underlined, and pressed with Alt.
class WebBitBtnPeer final : public WebButtonPeer<BitBtnPeer> {
public:
    explicit WebBitBtnPeer(TBitBtn &button) : WebButtonPeer(button, "BitBtn") { Glyph.set("alt", std::string()); }

    std::string Text() const override { return CaptionText; }
    // A caption shown already is left as it stands.
    void SetText(std::string_view text) override
    {
        CaptionText = text;
        val caption = Document().call<val>("createElement", std::string("span"));
        std::string plain;
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (text[index] != '&' || index + 1 == text.size()) {
                plain += text[index];
                continue;
            }
            const char key = text[++index];
            caption.call<void>("append", plain);
            plain.clear();
            val underlined = Document().call<val>("createElement", std::string("u"));
            underlined.set("textContent", std::string(1, key));
            caption.call<void>("append", underlined);
            Node.call<void>("setAttribute", std::string("data-access-key"), std::string(1, char(key | 0x20)));
            Node.call<void>("setAttribute", std::string("aria-keyshortcuts"),
                            "Alt+" + std::string(1, char(key & ~0x20)));
        }
        caption.call<void>("append", plain);
        caption.call<void>("normalize");
        if (!caption.call<bool>("isEqualNode", Caption)) {
            Caption.call<void>("replaceWith", caption);
            Caption = caption;
        }
    }
    void SetGlyph(TBitBtnKind kind) override
    {
        const std::string url = GlyphUrl(kind);
        if (!Glyph.call<val>("getAttribute", std::string("src")).strictlyEquals(val(url)))
            Glyph.set("src", url);
    }

private:
    std::string CaptionText;
    val Glyph = ChildElement(Node, "img", "img");
    val Caption = ChildElement(Node, "span", "span");
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button)
{
    return std::make_unique<WebButtonPeer<WinControlPeer>>(button, "Button");
}

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<WebBitBtnPeer>(button); }
