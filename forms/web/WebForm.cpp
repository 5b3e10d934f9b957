#include "WebPeer.h"
#include "WebProgram.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace {

// clang-format off
// The form laid out at its scale (CSS zoom), so that every line stays whole
// device pixels. WebKit keeps zoomed text at least its minimum font size,
// wider than its control, and shows that in the computed font size: such
// text is brought back by its font's aspect to the whole device pixels below
// its size, which WebKitGTK draws it at, once the page's fonts are there too.
// Since that setting is inherited, every other element then has none of its
// own.
EM_JS(void, ScaleForm, (const char *id, double scale), {
    const form = document.getElementById(UTF8ToString(id));
    const elements = [...form.querySelectorAll('*')];
    const computed = property => elements.map(element => parseFloat(getComputedStyle(element)[property]));
    const adjust = () => {
        const zoom = form.style.zoom;
        elements.forEach(element => element.style.removeProperty('font-size-adjust'));
        form.style.zoom = '1';
        const sizes = computed('fontSize');
        form.style.zoom = zoom;
        const shown = computed('fontSize');
        if (shown.every((size, index) => size <= sizes[index] * 1.001))
            return;
        elements.forEach(element => element.style.fontSizeAdjust = 'from-font');
        const aspects = computed('fontSizeAdjust');
        elements.forEach((element, index) => {
            const pixels = sizes[index] * Number(zoom) * devicePixelRatio;
            const size = (sizes[index] * Math.max(1, Math.floor(pixels))) / pixels;
            const clamped = shown[index] > sizes[index] * 1.001;
            element.style.fontSizeAdjust = clamped ? String(aspects[index] * size / shown[index]) : 'none';
        });
    };
    form.style.removeProperty('zoom');
    if (scale < 1)
        form.style.zoom = scale;
    adjust();
    document.fonts.ready.then(adjust);
});

// Each container's controls in the page in reading order, which a screen
// reader's page reading follows: line by line from the top (a line is the
// controls beside the first one's rows), each line from the left. Taken from
// the places and sizes set, not measured, so that nothing is laid out before
// the first frame; a text is as high as its line. Other children (a group's
// caption and frame) stay first. The first text outside every group heads
// the page.
EM_JS(void, OrderForReading, (const char *id), {
    const place = control => {
        const style = control.style, top = parseFloat(style.top) || 0;
        return {control, top, left: parseFloat(style.left) || 0,
                bottom: top + (parseFloat(style.height) || parseFloat(style.lineHeight) || 0)};
    };
    const order = parent => {
        const controls = [...parent.children].filter(child => child.id).map(place);
        controls.forEach(item => order(item.control));
        controls.sort((a, b) => a.top - b.top);
        const lines = [];
        let bottom = -Infinity;
        for (const item of controls) {
            if (item.top >= bottom)
                lines.push([]);
            lines[lines.length - 1].push(item);
            bottom = Math.max(bottom, item.bottom);
        }
        // Controls in order already, as the page shows them before the program runs, are not moved.
        const ordered = lines.flatMap(line => line.sort((a, b) => a.left - b.left).map(item => item.control));
        if (ordered.some((control, index) => control !== parent.children[parent.children.length - ordered.length + index]))
            parent.append(...ordered);
    };
    const form = document.getElementById(UTF8ToString(id));
    order(form);
    const heading = form.querySelector('.StaticText:not(fieldset *)');
    if (heading) {
        heading.setAttribute('role', 'heading');
        heading.setAttribute('aria-level', '1');
    }
});
// clang-format on

// The window's client area in the page's screen element, which the page
// shows from its first frame: scaled down evenly where the screen is too
// small for it at the browser's 100 % (the page's FitScreen); browser zoom
// enlarges and shrinks it as any page. The form handles Tab, in the design's
// order and wrapping within it, and the access keys, since browsers differ in
// theirs.
class WebFormPeer final : public WebWinPeer<FormPeer> {
public:
    explicit WebFormPeer(const TForm &form) : WebWinPeer(CreateElement("main", "Form", form))
    {
        if (!Node["parentNode"].strictlyEquals(Screen))
            Screen.call<void>("append", Node);
        if (Announcer.isNull()) {
            Announcer = Document().call<val>("createElement", std::string("div"));
            Screen.call<void>("append", Announcer);
        }
        Announcer.set("id", std::string("Announcer"));
        Announcer.set("className", std::string("Announcer"));
        Announcer.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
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
        Node.call<void>("removeAttribute", std::string("aria-busy")); // shown before the program ran
        TabOrder = TabStops(Id);
        OrderForReading(Id.c_str());
        Fit();
        // The page is where it stands: nothing to scroll to, and no layout to
        // wait for. A control focused before the program ran keeps the focus.
        if (Node.call<bool>("contains", Document()["activeElement"]))
            return;
        val options = val::object();
        options.set("preventScroll", true);
        TabOrder[0].call<void>("focus", options);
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
    void Fit() { ScaleForm(Id.c_str(), val::global("FitScreen")(Placed.Width, Placed.Height).as<double>()); }

    // The design's tab order, not the page's reading order: Tab from the last
    // stop goes to the first, Shift+Tab from the first to the last. Focus
    // scrolls the stop into view where the page is larger than the viewport.
    bool Tab(bool backwards) const
    {
        const int count = TabOrder["length"].as<int>();
        if (count == 0)
            return false;
        const val active = Document()["activeElement"];
        int index = 0;
        while (index < count && !TabOrder[index].strictlyEquals(active))
            ++index;
        if (index == count) // from outside the form: to its first or last stop
            index = backwards ? 0 : count - 1;
        TabOrder[(index + (backwards ? count - 1 : 1)) % count].call<void>("focus");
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
            return form.Tab(event->shiftKey);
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
    val TabOrder = val::array();
    val Announcer = Document().call<val>("getElementById", std::string("Announcer"));
};

} // namespace

std::unique_ptr<FormPeer> CreatePeer(TForm &form) { return std::make_unique<WebFormPeer>(form); }
