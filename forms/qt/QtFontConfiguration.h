#pragma once

// Reads the system's font configuration on another core while the
// application object connects to the display, so that the window's first
// font finds it loaded.

#include <thread>

class FontConfigurationLoad {
public:
    FontConfigurationLoad();

    // Returns once the configuration is loaded.
    void Wait();

private:
    std::jthread Loader;
};
