#pragma once

// What the benchmarks on an X server share: starting a program (a Windows
// program, PROGRAM.exe, through Wine's loader in the prefix that WINEPREFIX
// names), waiting for an event until a deadline, X errors of the DAMAGE
// extension that end no run, and the ratio of
// alternating runs.

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

extern char **environ;

inline int DamageOpcode = 0;

// Qt also creates input-only windows, which have no pixels to damage, and a
// window can be gone before its damage is asked for: neither ends the run.
inline int IgnoreDamageErrors(Display *display, XErrorEvent *error)
{
    if (error->request_code == DamageOpcode)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

inline bool IsWindowsProgram(std::string_view program) { return program.ends_with(".exe"); }

// Debian keeps Wine's 64-bit loader off the PATH.
inline const char *WineLoader()
{
    static const char *const Loader = access("/usr/lib/wine/wine64", X_OK) == 0 ? "/usr/lib/wine/wine64" : "wine";
    return Loader;
}

inline pid_t Spawn(const char *program)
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

// Waits for an event until the deadline; false when none came.
inline bool NextEvent(Display *display, XEvent &event, std::chrono::steady_clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

inline std::string FloorName(const char *program) { return std::filesystem::path(program).stem().string(); }

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The ratio is the median of each run's ratio to the floor run beside it,
// which cancels the machine's drift better than a ratio of two medians; its
// spread is the middle half of those ratios.
struct Ratio {
    double Median;
    double LowerQuartile;
    double UpperQuartile;
};

inline Ratio RunRatios(const std::vector<double> &program, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t run = 0; run < program.size(); ++run)
        ratios.push_back(program[run] / floor[run]);
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 2], ratios[ratios.size() / 4], ratios[ratios.size() * 3 / 4]};
}
