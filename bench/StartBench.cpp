// Whole-process start on an X server: from spawning a program to the first
// pixels its window receives (the DAMAGE extension reports them) and to the
// last within a second after those, and its memory then. A program and its
// floors run alternately, each run one further along (A B C, B C A, ...), and
// with a second group (A B C D E F, B C A E F D, ...), so that the machine's
// drift falls on all alike. A Windows program (PROGRAM.exe) starts through
// Wine's loader in the prefix that WINEPREFIX names; its Wine process is the
// one spawned, whose memory is measured.
//
//   StartBench RUNS PROGRAM FLOOR [FLOOR ...] [-- PROGRAM FLOOR [FLOOR ...]]

#include "Smaps.h"
#include "XRuns.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double FirstPaintMs;
    double LastPaintMs;
    long RssKb;
    long PssAnonKb;
};

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first pixels the program's windows receive, the last within a second
// after those, and its memory then. A blinking caret's strokes, a few pixels
// wide, are no painting of the window.
Sample StartOnce(Display *display, int damageEventBase, const char *program)
{
    constexpr int CaretWidth = 3;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program);

    std::set<Window> mapped;
    double firstPaint = -1;
    double lastPaint = -1;
    Clock::time_point settled = Clock::time_point::max();
    XEvent event;
    for (;;) {
        if (firstPaint < 0)
            XNextEvent(display, &event);
        else if (!NextEvent(display, event, settled))
            break;
        if (event.type == CreateNotify)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles); // freed with the window
        else if (event.type == MapNotify)
            mapped.insert(event.xmap.window);
        else if (event.type == damageEventBase + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (!mapped.count(damage.drawable))
                continue;
            if (firstPaint < 0) {
                firstPaint = lastPaint = MsSince(start);
                settled = Clock::now() + std::chrono::seconds(1);
            } else if (damage.area.width > CaretWidth) {
                lastPaint = MsSince(start);
            }
        }
    }

    const std::string process = std::to_string(pid);
    const Sample sample{firstPaint, lastPaint, SmapsField(process, "Rss"), SmapsField(process, "Pss_Anon")};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(display, True);
    return sample;
}

template <class Field>
std::vector<double> Values(const std::vector<Sample> &samples, Field field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(static_cast<double>(sample.*field));
    return values;
}

template <class Field>
Ratio RunRatios(const std::vector<Sample> &program, const std::vector<Sample> &floor, Field field)
{
    return ::RunRatios(Values(program, field), Values(floor, field));
}

// A program and the floors it is measured against.
struct Group {
    std::vector<const char *> Programs; // the program, then its floors
};

std::vector<Group> Groups(int argc, char *argv[])
{
    std::vector<Group> groups(1);
    for (int arg = 2; arg < argc; ++arg)
        if (std::string_view(argv[arg]) == "--")
            groups.emplace_back();
        else
            groups.back().Programs.push_back(argv[arg]);
    return groups;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<Group> groups = Groups(argc, argv);
    if (argc < 4 || std::ranges::any_of(groups, [](const Group &group) { return group.Programs.size() < 2; })) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR [FLOOR ...] [-- PROGRAM FLOOR [FLOOR ...]]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!display || !XQueryExtension(display, "DAMAGE", &DamageOpcode, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "needs an X server with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreDamageErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // The first start of each fills the disk cache and, under Wine, starts
    // the prefix's services: it is not counted.
    for (const Group &group : groups)
        for (const char *program : group.Programs)
            StartOnce(display, damageEventBase, program);
    std::vector<std::vector<std::vector<Sample>>> samples;
    for (const Group &group : groups)
        samples.emplace_back(group.Programs.size());
    // None is always the first after the other group, whose last program's
    // exit the system may still be cleaning up after.
    for (int run = 0; run < runs; ++run)
        for (std::size_t group = 0; group < groups.size(); ++group) {
            const std::size_t count = groups[group].Programs.size();
            for (std::size_t turn = 0; turn < count; ++turn) {
                const std::size_t program = (turn + static_cast<std::size_t>(run)) % count;
                samples[group][program].push_back(StartOnce(display, damageEventBase, groups[group].Programs[program]));
            }
        }

    std::printf("\n%-32s %12s %12s %8s %13s   %s   (medians of %d alternating runs)\n", "start", "program", "floor",
                "ratio", "middle half", "floor program", runs);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const std::vector<Sample> &program = samples[group].front();
        const std::string where = IsWindowsProgram(groups[group].Programs.front()) ? " under Wine" : "";
        for (std::size_t floorIndex = 1; floorIndex < samples[group].size(); ++floorIndex) {
            const std::vector<Sample> &floor = samples[group][floorIndex];
            const std::string floorName = FloorName(groups[group].Programs[floorIndex]);
            const auto row = [&](const char *measure, const char *unit, auto field) {
                const std::string name = measure + where + " (" + unit + ")";
                const Ratio ratio = RunRatios(program, floor, field);
                std::printf("%-32s %12.1f %12.1f %8.2f   %4.2f – %4.2f   %s\n", name.c_str(),
                            Median(Values(program, field)), Median(Values(floor, field)), ratio.Median,
                            ratio.LowerQuartile, ratio.UpperQuartile, floorName.c_str());
            };
            row("first paint", "ms", &Sample::FirstPaintMs);
            row("last paint", "ms", &Sample::LastPaintMs);
            row("settled Rss", "kB", &Sample::RssKb);
            row("settled Pss_Anon", "kB", &Sample::PssAnonKb);
        }
    }
}
