#include "TApplication.h"
#include "WebPeer.h"
#include "WebProgram.h"

#include <emscripten.h>

#include <functional>

namespace {

// What ending the running program does; set while it runs.
std::function<void()> EndRun;

void EndRunNow(void *)
{
    if (auto end = std::exchange(EndRun, nullptr))
        end();
}

} // namespace

void EndProgramSoon() { emscripten_async_call(EndRunNow, nullptr, 0); }

// The page has loaded the styles and fonts; the browser runs the event loop.
struct TApplication::Toolkit {};

TApplication::TApplication(int &, char **) : Platform(std::make_unique<Toolkit>()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {}

// Shows the main form and returns to the browser, which delivers its events
// from then on; this frame, and the application in it, stay alive.
int TApplication::Run()
{
    if (Forms.empty())
        return 0;
    EndRun = [this] {
        Forms.clear();
        Document().call<void>("dispatchEvent", val::global("Event").new_(std::string("programended")));
    };
    Forms.front()->Show();
    emscripten_exit_with_live_runtime();
    return 0;
}

void TApplication::HandleException(const std::exception_ptr &error)
{
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        message = exception.what();
    } catch (...) {
        message = "Unbekannte Ausnahme";
    }
    val::global("alert")(message);
}
