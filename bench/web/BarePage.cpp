// The floor for the browser version: a bare page of the same toolchain with
// one button and one label in a form-sized element, shown as the program
// shows its form; a click counts in the label.

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

val CreateElement(const char *tag, const char *id, const std::string &style)
{
    val element = val::global("document").call<val>("createElement", std::string(tag));
    element.set("id", std::string(id));
    element.call<void>("setAttribute", std::string("style"), style);
    return element;
}

EM_BOOL Clicked(int, const EmscriptenMouseEvent *, void *label)
{
    static int clicks = 0;
    static_cast<val *>(label)->set("textContent", std::to_string(++clicks));
    return EM_TRUE;
}

} // namespace

int main()
{
    val form = CreateElement("main", "Form1", "position:relative;width:1305px;height:465px");
    val button = CreateElement("button", "Button1", "position:absolute;left:1224px;top:130px;width:30px;height:30px");
    static val label = CreateElement("div", "Label1", "position:absolute;left:1234px;top:60px");
    form.set("hidden", true);
    button.set("type", std::string("button"));
    button.set("textContent", std::string("0"));
    label.set("textContent", std::string("0"));
    form.call<void>("append", button, label);
    val::global("document").call<val>("getElementById", std::string("Screen")).call<void>("append", form);
    emscripten_set_click_callback("#Button1", &label, false, &Clicked);
    form.set("hidden", false);
    emscripten_exit_with_live_runtime();
}
