#include "render/installed_glyphs.h"

namespace orvendal {

// Windows has no fontconfig; its fonts, emoji among them, come with it.
bool anyInstalledFontHas(char32_t)
{
    return true;
}

bool anyFontInstalled()
{
    return true;
}

}  // namespace orvendal
