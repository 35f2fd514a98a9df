#include "display_width.h"

#include "east_asian_width.h"

#include <QTextBoundaryFinder>

namespace orvendal {

bool isWideCharacter(QStringView character)
{
    if (character.isEmpty())
        return false;
    const QChar unit = character.front();
    const char32_t first = unit.isHighSurrogate() && character.size() > 1
        ? QChar::surrogateToUcs4(unit, character[1])
        : unit.unicode();
    const EastAsianWidth width = eastAsianWidth(first);
    return width == EastAsianWidth::Fullwidth || width == EastAsianWidth::Wide;
}

int displayWidth(const QString &line)
{
    int columns = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        columns += isWideCharacter(QStringView(line).sliced(start, end - start)) ? 2 : 1;
        start = end;
    }
    return columns;
}

}  // namespace orvendal
