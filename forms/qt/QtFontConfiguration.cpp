#include "QtFontConfiguration.h"

#ifdef HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <malloc.h>

FontConfigurationLoad::FontConfigurationLoad() : Loader([] { FcInit(); }) {}

void FontConfigurationLoad::Wait()
{
    if (!Loader.joinable())
        return;
    Loader.join();
    // The loader's parsing buffers were freed in a malloc arena of its own;
    // hand their pages back rather than keep them for a thread that is gone.
    malloc_trim(0);
}
#else
// Without fontconfig Qt reads the system's fonts its own way.
FontConfigurationLoad::FontConfigurationLoad() = default;

void FontConfigurationLoad::Wait() {}
#endif
