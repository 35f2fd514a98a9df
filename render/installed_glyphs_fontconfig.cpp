#include "render/installed_glyphs.h"

#include <fontconfig/fontconfig.h>

namespace orvendal {

namespace {

// Whether any installed font matches the pattern, which this takes.
bool anyFontMatches(FcPattern *pattern)
{
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    const bool any = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return any;
}

}  // namespace

bool anyInstalledFontHas(char32_t codePoint)
{
    // The fonts whose character set holds this one's.
    FcCharSet *wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, FcChar32(codePoint));
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted); // the pattern holds its own copy
    return anyFontMatches(pattern);
}

bool anyFontInstalled()
{
    return anyFontMatches(FcPatternCreate());
}

}  // namespace orvendal
