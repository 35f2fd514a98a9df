#pragma once

#include <QByteArray>
#include <QString>

namespace orvendal {

// The Qt platform, as QT_QPA_PLATFORM names it, that draws banners the same
// on every platform: Qt's FreeType with the hinting the renderer asks for.
// On Windows its own plugin's DirectWrite or GDI would hint and smooth
// otherwise; with fontengine=freetype it lists the system's fonts as
// Windows names them ("ＭＳ ゴシック") and draws them with FreeType.

// For the window: the desktop's own platform (empty: Qt's choice on Linux).
QByteArray windowPlatform();

// For the command, which never shows a window: off-screen on Linux; on
// Windows the system plugin, whose fonts are the system's (the off-screen
// one reads only a folder of its own).
QByteArray headlessPlatform();

// The package that brings emoji where the system may have no font for them:
// Debian's on Linux; none on Windows, whose own emoji font is always there.
QString emojiFontPackage();

}  // namespace orvendal
