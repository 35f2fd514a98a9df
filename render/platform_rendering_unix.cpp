/*
 * Answers with fixed names, without probing the desktop or installed fonts.
 */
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

QString emojiFontPackage()
{
    // A package name, not a font family.
    return QStringLiteral("fonts-noto-color-emoji");
}

}  // namespace orvendal
