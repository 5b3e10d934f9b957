#pragma once

#include <string_view>

// Says the message through the page's polite live region, once, after the
// changes of the current task.
void Announce(std::string_view message);
