#pragma once

#include <QStringView>

namespace orvendal {

// The bytes appendUtf8 may store past the end of what it writes.
inline constexpr qsizetype kUtf8Slack = 16;

// The room appendUtf8 needs for a text of this many UTF-16 units.
constexpr qsizetype utf8Space(qsizetype units)
{
    return 3 * units + kUtf8Slack;
}

// Writes `text` as UTF-8 from `out`, which has utf8Space of its units, and
// returns the end of the UTF-8; the bytes after it are not the text's. A
// line is a text of its own: a surrogate without its other half becomes
// U+FFFD, as Qt's encoder writes it, and none is kept for the next line.
// For banners' lines, whose characters outside ASCII (Braille dots, a
// full-width replacement) come in runs: Qt's encoder takes tens of
// instructions for each of them.
char *appendUtf8(char *out, QStringView text);

}  // namespace orvendal
