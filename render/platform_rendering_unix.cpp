#include "render/platform_rendering.h"

namespace orvendal {

QByteArray windowPlatform()
{
    return {};
}

QByteArray headlessPlatform()
{
    return QByteArrayLiteral("offscreen");
}

}  // namespace orvendal
