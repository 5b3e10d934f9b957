#include "TApplication.h"
#include "WebPeer.h"
#include "WebProgram.h"

#include <emscripten.h>

#include <memory>
#include <vector>

namespace {

// The browser runs the event loop once main has returned: the forms are kept
// for it here until the main form closes.
std::vector<std::unique_ptr<TForm>> RunningForms;

void EndRun(void *)
{
    if (RunningForms.empty())
        return;
    RunningForms.clear();
    Document().call<void>("dispatchEvent", val::global("Event").new_(std::string("programended")));
}

} // namespace

void EndProgramSoon() { emscripten_async_call(EndRun, nullptr, 0); }

// The page has loaded the styles and fonts; the browser runs the event loop.
struct TApplication::Toolkit {};

TApplication::TApplication(int &, char **) : Platform(std::make_unique<Toolkit>()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {}

// Shows the main form and hands the forms to the browser's event loop.
int TApplication::Run()
{
    if (Forms.empty())
        return 0;
    RunningForms = std::move(Forms);
    RunningForms.front()->Show();
    return 0;
}

void TApplication::HandleException(const std::exception_ptr &error) { val::global("alert")(ExceptionText(error)); }
