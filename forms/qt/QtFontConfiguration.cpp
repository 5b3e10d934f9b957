#include "QtFontConfiguration.h"

#ifdef HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <malloc.h>

FontConfigurationLoad::FontConfigurationLoad()
{
    // Every thread allocates in the main thread's arena: one of the loader's
    // own would keep, among the configuration it holds, some 50 kB of pages
    // with the parse's freed buffers, for a thread that is gone.
    mallopt(M_ARENA_MAX, 1);
    Loader = std::jthread([] { FcInit(); });
}

void FontConfigurationLoad::Wait()
{
    if (!Loader.joinable())
        return;
    Loader.join();
    // The whole pages of the parse's freed buffers back to the system.
    malloc_trim(0);
}
#else
// Without fontconfig Qt reads the system's fonts its own way.
FontConfigurationLoad::FontConfigurationLoad() = default;

void FontConfigurationLoad::Wait() {}
#endif
