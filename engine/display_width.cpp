/*
 * Measures text in fixed-pitch columns: displayWidth cuts a line into grapheme clusters and
 * isWideCharacter judges each by its first code point, using the emoji and East Asian Width
 * tables. Marks joined to a base therefore add no columns of their own.
 */
#include "engine/display_width.h"

#include "engine/east_asian_width.h"
#include "engine/emoji_presentation.h"

#include <QLocale>
#include <QTextBoundaryFinder>

namespace orvendal {

AmbiguousWidth ambiguousWidthIn(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
        return AmbiguousWidth::Wide;
    default:
        return AmbiguousWidth::Narrow;
    }
}

bool isWideCharacter(QStringView character, AmbiguousWidth ambiguous)
{
    // An empty string is not wide, and leaving here keeps front() valid.
    if (character.isEmpty())
        return false;
    const QChar unit = character.front();
    // The size test keeps character[1] in range; a high surrogate standing alone is looked up as
    // its own value.
    const bool pair = unit.isHighSurrogate() && character.size() > 1;
    const char32_t first = pair ? QChar::surrogateToUcs4(unit, character[1]) : unit.unicode();
    const qsizetype next = pair ? 2 : 1;
    // Only the place right after the first code point is checked: index 2 after a surrogate pair,
    // else 1.
    if (next < character.size() && character[next] == u'\uFE0F')
        return true; // the emoji presentation selector
    if (hasEmojiPresentation(first))
        return true;
    const EastAsianWidth width = eastAsianWidth(first);
    return width == EastAsianWidth::Fullwidth || width == EastAsianWidth::Wide
        || (width == EastAsianWidth::Ambiguous && ambiguous == AmbiguousWidth::Wide);
}

int displayWidth(const QString &line, AmbiguousWidth ambiguous)
{
    int columns = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    // "aあ" gives 1 + 2 = 3; an empty line has no boundary to move to and gives 0.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        columns += isWideCharacter(QStringView(line).sliced(start, end - start), ambiguous) ? 2 : 1;
        start = end;
    }
    return columns;
}

}  // namespace orvendal
