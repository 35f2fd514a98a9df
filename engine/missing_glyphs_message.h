#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// What the user is told of the characters (code points) no installed font
// has, which are drawn as a box: each named (U+1F363) and shown; for emoji,
// the package that brings them, where the platform has one.
QString missingGlyphsMessage(const QStringList &characters, const QString &emojiPackage);

// What the user is told when no font is installed at all: nothing could be
// drawn but boxes.
QString noFontInstalledMessage();

}  // namespace orvendal
