#pragma once

// Ends the program once the running event has returned: frees the forms
// with their controls and tells the page that the program has ended.
void EndProgramSoon();
