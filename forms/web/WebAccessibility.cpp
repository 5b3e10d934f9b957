#include "WebAccessibility.h"

#include "WebPeer.h"

#include <emscripten/eventloop.h>

namespace {

// A message stays for the screen reader to take it, then goes, so that
// whoever reads the page later finds no message that has been said.
constexpr double ShownMilliseconds = 2000;

const std::string NoBreakSpace = "\u00a0";

std::string Pending;
bool PaddedBefore = false;
long CommitTimer = 0;
long ClearTimer = 0;

val Region() { return Document().call<val>("getElementById", std::string("Announcer")); }

void Clear(void *)
{
    ClearTimer = 0;
    if (const val region = Region(); !region.isNull())
        region.call<void>("replaceChildren");
}

// One change of the region per task, the last message whole. A no-break
// space, before one message and after the next, makes each a new text
// throughout: browsers raise no event for the same text again, and Orca
// drops a message that repeats the one before.
void Commit(void *)
{
    CommitTimer = 0;
    const val region = Region();
    if (region.isNull())
        return;
    PaddedBefore = !PaddedBefore;
    region.call<void>("replaceChildren", PaddedBefore ? NoBreakSpace + Pending : Pending + NoBreakSpace);
    if (ClearTimer != 0)
        emscripten_clear_timeout(ClearTimer);
    ClearTimer = emscripten_set_timeout(&Clear, ShownMilliseconds, nullptr);
}

} // namespace

void Announce(std::string_view message)
{
    Pending = message;
    if (CommitTimer == 0)
        CommitTimer = emscripten_set_timeout(&Commit, 0, nullptr);
}
