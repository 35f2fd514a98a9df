#include "render/platform_rendering.h"

#include <QtGlobal>

namespace orvendal {

QByteArray windowPlatform()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("windows:fontengine=freetype");
#else
    return {};
#endif
}

QByteArray headlessPlatform()
{
#ifdef Q_OS_WIN
    // Aware of the system's DPI only, by the older call: no window is ever
    // shown, and Wine refuses the per-monitor one with a warning on stderr.
    return QByteArrayLiteral("windows:fontengine=freetype:dpiawareness=1");
#else
    return QByteArrayLiteral("offscreen");
#endif
}

}  // namespace orvendal
