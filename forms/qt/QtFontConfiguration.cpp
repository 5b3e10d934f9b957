#include "QtFontConfiguration.h"

#ifdef HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <malloc.h>

FontConfigurationLoad::FontConfigurationLoad()
{
    // The loader allocates from the main heap, where the configuration it
    // leaves behind shares pages with the rest: an arena of its own would keep
    // its partly used pages, and the toolkit's threads would add arenas too.
    mallopt(M_ARENA_MAX, 1);
    Loader = std::jthread([] { FcInit(); });
}

void FontConfigurationLoad::Wait()
{
    if (!Loader.joinable())
        return;
    Loader.join();
    // Hand back the pages of the loader's freed parsing buffers.
    malloc_trim(0);
}
#else
// Without fontconfig Qt reads the system's fonts its own way.
FontConfigurationLoad::FontConfigurationLoad() = default;

void FontConfigurationLoad::Wait() {}
#endif
