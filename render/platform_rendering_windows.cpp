#include "render/platform_rendering.h"

namespace orvendal {

QByteArray windowPlatform()
{
    return QByteArrayLiteral("windows:fontengine=freetype");
}

QByteArray headlessPlatform()
{
    // Aware of the system's DPI only, by the older call: no window is ever
    // shown, and Wine refuses the per-monitor one with a warning on stderr.
    return QByteArrayLiteral("windows:fontengine=freetype:dpiawareness=1");
}

QString emojiFontPackage()
{
    return QString();
}

}  // namespace orvendal
