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
    explicit WebBitBtnPeer(TBitBtn &button) : WebButtonPeer(button, "BitBtn")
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

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button)
{
    return std::make_unique<WebButtonPeer<WinControlPeer>>(button, "Button");
}

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<WebBitBtnPeer>(button); }
