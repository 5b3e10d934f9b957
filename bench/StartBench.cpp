// Whole-process start on an X server: from spawning a program to the first
// pixels its window receives (the DAMAGE extension reports them) and to the
// last within a second after those, and its memory then. Each program and its floors run alternately, A B C A
// B C ..., and with a second group A B C D E A B C D E ..., so that the
// machine's drift falls on all alike. A Windows program (PROGRAM.exe) starts
// through Wine's loader in the prefix that WINEPREFIX names; its Wine process
// is the one spawned, whose memory is measured.
//
//   StartBench RUNS PROGRAM FLOOR [FLOOR ...] [-- PROGRAM FLOOR [FLOOR ...]]

#include "Smaps.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

int DamageOpcode = 0;

// Qt also creates input-only windows, which have no pixels to damage, and a
// window can be gone before its damage is asked for: neither ends the run.
int IgnoreDamageErrors(Display *display, XErrorEvent *error)
{
    if (error->request_code == DamageOpcode)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

struct Sample {
    double FirstPaintMs;
    double LastPaintMs;
    long RssKb;
    long PssAnonKb;
};

bool IsWindowsProgram(std::string_view program) { return program.ends_with(".exe"); }

// Debian keeps Wine's 64-bit loader off the PATH.
const char *WineLoader()
{
    static const char *const Loader = access("/usr/lib/wine/wine64", X_OK) == 0 ? "/usr/lib/wine/wine64" : "wine";
    return Loader;
}

pid_t Spawn(const char *program)
{
    std::vector<char *> argv;
    if (IsWindowsProgram(program))
        argv.push_back(const_cast<char *>(WineLoader()));
    argv.push_back(const_cast<char *>(program));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv.front());
        std::exit(1);
    }
    return pid;
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next event, or none once the deadline has passed.
bool NextEvent(Display *display, Clock::time_point deadline, XEvent &event)
{
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval wait{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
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
        else if (!NextEvent(display, settled, event))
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Field>
std::vector<double> Values(const std::vector<Sample> &samples, Field field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(static_cast<double>(sample.*field));
    return values;
}

// The ratio is the median of each run's ratio to the floor run beside it,
// which cancels the machine's drift better than a ratio of two medians; its
// spread is the middle half of those ratios.
struct Ratio {
    double Median;
    double LowerQuartile;
    double UpperQuartile;
};

template <class Field>
Ratio RunRatios(const std::vector<Sample> &program, const std::vector<Sample> &floor, Field field)
{
    std::vector<double> ratios;
    for (std::size_t run = 0; run < program.size(); ++run)
        ratios.push_back(static_cast<double>(program[run].*field) / static_cast<double>(floor[run].*field));
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 2], ratios[ratios.size() / 4], ratios[ratios.size() * 3 / 4]};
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

std::string FloorName(const char *program) { return std::filesystem::path(program).stem().string(); }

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
    for (int run = 0; run < runs; ++run)
        for (std::size_t group = 0; group < groups.size(); ++group)
            for (std::size_t program = 0; program < groups[group].Programs.size(); ++program)
                samples[group][program].push_back(StartOnce(display, damageEventBase, groups[group].Programs[program]));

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
