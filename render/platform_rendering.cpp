#include "platform_rendering.h"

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
    return QByteArrayLiteral("windows:fontengine=freetype");
#else
    return QByteArrayLiteral("offscreen");
#endif
}

}  // namespace orvendal
