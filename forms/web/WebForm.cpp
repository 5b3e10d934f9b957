#include "WebPeer.h"
#include "WebProgram.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

namespace {

// Below this the digit buttons grow too small to tap: the page scrolls instead.
constexpr double MinimumScale = 0.5;

// The window's client area in the page's screen element, scaled down evenly
// where the browser's viewport is smaller. The form handles Tab, which wraps
// within it, and the access keys, since browsers differ in theirs.
class WebFormPeer final : public WebWinPeer<FormPeer> {
public:
    explicit WebFormPeer(const TForm &form) : WebWinPeer(CreateElement("main", "Form", form))
    {
        Screen.call<void>("append", Node);
        Announcer.set("id", std::string("Announcer"));
        Announcer.set("className", std::string("Announcer"));
        Announcer.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
        Screen.call<void>("append", Announcer);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, &WebFormPeer::KeyDown);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebFormPeer::Resized);
    }
    ~WebFormPeer() override
    {
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, false, nullptr);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
        Announcer.call<void>("remove");
    }

    std::string Text() const override { return Document()["title"].as<std::string>(); }
    void SetText(std::string_view text) override { Document().set("title", std::string(text)); }
    void Show() override
    {
        WebWinPeer::Show();
        Fit();
        // The page is where it stands: nothing to scroll to, and no layout to wait for.
        val options = val::object();
        options.set("preventScroll", true);
        TabStops()[0].call<void>("focus", options);
    }

    void SetClientExtent(int width, int height) override
    {
        SetBounds({0, 0, width, height});
        if (Shown)
            Fit();
    }
    void Close() override
    {
        Node.set("hidden", true);
        EndProgramSoon();
    }
    void Announce(std::string_view message) override { ::Announce(message); }

private:
    // The whole viewport, not what the page's scroll bars leave of it: those
    // of the larger form go once it is scaled. Centred on whole pixels, where
    // a half would blur every line; from the top left corner where larger, so
    // that the page scrolls to all of it.
    void Fit()
    {
        const val window = val::global("window");
        const double viewportWidth = window["innerWidth"].as<double>();
        const double viewportHeight = window["innerHeight"].as<double>();
        const double scale =
            std::clamp(std::min(viewportWidth / Placed.Width, viewportHeight / Placed.Height), MinimumScale, 1.0);
        const double width = Placed.Width * scale, height = Placed.Height * scale;
        SetStyle(Id, "transform", scale < 1 ? "scale(" + std::to_string(scale) + ")" : std::string());
        SetStyle("Screen", "width", std::to_string(width) + "px");
        SetStyle("Screen", "height", std::to_string(height) + "px");
        SetStyle("Screen", "marginLeft", Px(std::max(0, static_cast<int>((viewportWidth - width) / 2))));
        SetStyle("Screen", "marginTop", Px(std::max(0, static_cast<int>((viewportHeight - height) / 2))));
    }

    val TabStops() const { return Node.call<val>("querySelectorAll", std::string("input,button")); }

    // Tab from the last stop goes to the first, Shift+Tab from the first to the last.
    bool WrapTab(bool backwards) const
    {
        const val stops = TabStops();
        const int count = stops["length"].as<int>();
        const val active = Document()["activeElement"];
        const val first = stops[0], last = stops[count - 1];
        const bool inside = Node.call<bool>("contains", active);
        if (inside && !active.strictlyEquals(backwards ? first : last))
            return false;
        (backwards ? last : first).call<void>("focus");
        return true;
    }

    bool PressAccessKey(const char *code) const
    {
        if (std::strlen(code) != 4 || std::strncmp(code, "Key", 3) != 0)
            return false;
        const std::string key(1, static_cast<char>(code[3] | 0x20));
        const val button = Node.call<val>("querySelector", "[data-access-key='" + key + "']");
        if (button.isNull())
            return false;
        button.call<void>("click");
        return true;
    }

    static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent *event, void *peer)
    {
        const auto &form = *static_cast<WebFormPeer *>(peer);
        if (std::strcmp(event->key, "Tab") == 0 && !event->altKey && !event->ctrlKey && !event->metaKey)
            return form.WrapTab(event->shiftKey);
        if (event->altKey && !event->ctrlKey && !event->metaKey)
            return form.PressAccessKey(event->code);
        return EM_FALSE;
    }

    static EM_BOOL Resized(int, const EmscriptenUiEvent *, void *peer)
    {
        static_cast<WebFormPeer *>(peer)->Fit();
        return EM_FALSE;
    }

    val Screen = Document().call<val>("getElementById", std::string("Screen"));
    val Announcer = Document().call<val>("createElement", std::string("div"));
};

} // namespace

std::unique_ptr<FormPeer> CreatePeer(TForm &form) { return std::make_unique<WebFormPeer>(form); }
