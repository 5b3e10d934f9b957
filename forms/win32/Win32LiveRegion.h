#pragma once

// A polite live region, as a web page has one, for short messages about
// changes that move no focus: a static text of one pixel behind its window's
// other controls, which takes each message as its text and tells assistive
// technology (EVENT_OBJECT_LIVEREGIONCHANGED). Screen readers on MSAA speak
// the object's new name; on UI Automation, its annotation makes it a polite
// live region. It is made with the first message that comes while a screen
// reader runs; without one, nothing is made or loaded for it.

#include <windows.h>

#include <oleacc.h>

#include <string_view>

class LiveRegion {
public:
    explicit LiveRegion(HWND window) : Window(window) {}
    LiveRegion(const LiveRegion &) = delete;
    LiveRegion &operator=(const LiveRegion &) = delete;
    ~LiveRegion();

    void Say(std::string_view message);

private:
    bool Create();

    HWND Window;
    HWND Region = nullptr;
    IAccPropServices *Annotations = nullptr;
};
