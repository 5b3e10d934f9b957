// A click on an X server as a user makes it: the pointer on a button, the
// button pressed, and from its release (XTest) to the last of the changed
// pixels that reach the window (the DAMAGE extension reports each rectangle).
// Each program starts, settles, takes CLICKS clicks and ends, alternately
// with its floors, A B C A B C ...; a run's figure is the median of its
// clicks. The button is at the same place in every window: the right-most
// digit button, at (1224, 130) of the window, 30 pixels square.
//
//   ScreenClickBench RUNS CLICKS PROGRAM FLOOR [FLOOR ...]

#include "XRuns.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int ButtonX = 1224 + 15;
constexpr int ButtonY = 130 + 15;
// Longer than any repaint of a click; a damage after it belongs to no click.
constexpr Milliseconds Quiet{150};
// Presses further apart than the double-click interval (Qt's 400 ms).
constexpr Milliseconds ClickInterval{500};

struct Session {
    Display *X;
    int DamageEventBase;
};

struct Click {
    double Milliseconds;
    int Rectangles;
};

// The program's windows, with a damage report for each, and its top-level
// window: the mapped one of the window's size.
struct ProgramWindows {
    std::set<Window> Mapped;
    Window TopLevel = 0;
};

// Handles one event; true for a damage of a mapped window.
bool Handle(const Session &session, ProgramWindows &windows, XEvent &event)
{
    if (event.type == CreateNotify)
        XDamageCreate(session.X, event.xcreatewindow.window, XDamageReportRawRectangles); // freed with the window
    else if (event.type == MapNotify) {
        windows.Mapped.insert(event.xmap.window);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(session.X, event.xmap.window, &attributes) && attributes.width > ButtonX &&
            attributes.height > ButtonY)
            windows.TopLevel = event.xmap.window;
    } else if (event.type == session.DamageEventBase + XDamageNotify)
        return windows.Mapped.count(reinterpret_cast<const XDamageNotifyEvent &>(event).drawable) > 0;
    return false;
}

// Handles events until no damage came for the quiet time after `since`;
// returns the time of the last damage and how many rectangles came.
Click DamageUntilQuiet(const Session &session, ProgramWindows &windows, Clock::time_point since)
{
    Clock::time_point last = since;
    int rectangles = 0;
    XEvent event;
    while (NextEvent(session.X, event, last + std::chrono::duration_cast<Clock::duration>(Quiet)))
        if (Handle(session, windows, event)) {
            last = Clock::now();
            ++rectangles;
        }
    return {Milliseconds(last - since).count(), rectangles};
}

Click ClickOnce(const Session &session, ProgramWindows &windows)
{
    const Clock::time_point pressed = Clock::now();
    XTestFakeButtonEvent(session.X, 1, True, CurrentTime);
    XFlush(session.X);
    DamageUntilQuiet(session, windows, pressed);
    const Clock::time_point released = Clock::now();
    XTestFakeButtonEvent(session.X, 1, False, CurrentTime);
    XFlush(session.X);
    const Click click = DamageUntilQuiet(session, windows, released);
    std::this_thread::sleep_until(pressed + std::chrono::duration_cast<Clock::duration>(ClickInterval));
    return click;
}

// One start of a program: settled, the pointer on its button, then its clicks.
std::vector<Click> Clicks(const Session &session, const char *program, int clicks)
{
    const pid_t pid = Spawn(program);
    ProgramWindows windows;
    XEvent event;
    for (bool painted = false; !painted || !windows.TopLevel;) {
        XNextEvent(session.X, &event);
        painted = Handle(session, windows, event) || painted;
    }
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(1);
    while (NextEvent(session.X, event, settled))
        Handle(session, windows, event);

    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(session.X, windows.TopLevel, DefaultRootWindow(session.X), ButtonX, ButtonY, &x, &y, &child);
    XTestFakeMotionEvent(session.X, -1, x, y, CurrentTime);
    XFlush(session.X);
    DamageUntilQuiet(session, windows, Clock::now());

    std::vector<Click> taken;
    for (int click = 0; click < clicks; ++click)
        taken.push_back(ClickOnce(session, windows));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(session.X, True);
    return taken;
}

template <class Field>
double MedianOf(const std::vector<Click> &clicks, Field field)
{
    std::vector<double> values;
    for (const Click &click : clicks)
        values.push_back(click.*field);
    return Median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS CLICKS PROGRAM FLOOR [FLOOR ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int clicks = std::atoi(argv[2]);
    const std::vector<const char *> programs(argv + 3, argv + argc);
    Session session{XOpenDisplay(nullptr), 0};
    int damageErrorBase = 0;
    int xtest[4];
    if (!session.X ||
        !XQueryExtension(session.X, "DAMAGE", &DamageOpcode, &session.DamageEventBase, &damageErrorBase) ||
        !XTestQueryExtension(session.X, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "needs an X server with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    XSetErrorHandler(IgnoreDamageErrors);
    XSelectInput(session.X, DefaultRootWindow(session.X), SubstructureNotifyMask);

    // The first start of each fills the disk cache: it is not counted.
    for (const char *program : programs)
        Clicks(session, program, 1);
    // Per program, each run's median click and its rectangles.
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<double>> rectangles(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t program = 0; program < programs.size(); ++program) {
            const std::vector<Click> taken = Clicks(session, programs[program], clicks);
            times[program].push_back(MedianOf(taken, &Click::Milliseconds));
            rectangles[program].push_back(MedianOf(taken, &Click::Rectangles));
        }

    std::printf("\n%-32s %12s %12s %8s %13s   %s   (medians of %d alternating runs of %d clicks)\n", "click on screen",
                "program", "floor", "ratio", "middle half", "floor program", runs, clicks);
    for (std::size_t floor = 1; floor < programs.size(); ++floor) {
        const Ratio ratio = RunRatios(times.front(), times[floor]);
        std::printf("%-32s %12.2f %12.2f %8.2f   %4.2f – %4.2f   %s\n", "click to changed pixels (ms)",
                    Median(times.front()), Median(times[floor]), ratio.Median, ratio.LowerQuartile, ratio.UpperQuartile,
                    FloorName(programs[floor]).c_str());
        std::printf("%-32s %12.0f %12.0f %8.2f %13s   %s\n", "damaged rectangles per click", Median(rectangles.front()),
                    Median(rectangles[floor]), Median(rectangles.front()) / Median(rectangles[floor]), "",
                    FloorName(programs[floor]).c_str());
    }
}
