// The floor for the browser version: a bare page of the same toolchain with
// one button and one label in a form-sized element, shown as the program
// shows its form; a click counts in the label. Built with DESIGN_FACES, the
// form also shows a text in each of the window's faces and sizes, which its
// page serves as the program's page does (the faces floor).

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#ifdef DESIGN_FACES
#include "DesignFaces.h"
#endif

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
#ifdef DESIGN_FACES
    int top = 10;
    for (const DesignFace &face : DesignFaces) {
        const std::string font = std::string(face.Italic ? "italic " : "") + (face.Bold ? "bold " : "") +
                                 std::to_string(face.PixelHeight) + "px '" + face.StandIn + "'";
        val text = CreateElement("div", "", "position:absolute;left:10px;top:" + std::to_string(top) + "px;font:" + font);
        text.set("textContent", std::string("Trinärzahlen 0123456789"));
        form.call<void>("append", text);
        top += face.PixelHeight * 3 / 2;
    }
#endif
    val::global("document").call<val>("getElementById", std::string("Screen")).call<void>("append", form);
    emscripten_set_click_callback("#Button1", &label, false, &Clicked);
    form.set("hidden", false);
    emscripten_exit_with_live_runtime();
}
