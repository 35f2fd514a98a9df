#include "cli/banner_rows.h"

#include "engine/banner_layout.h"
#include "engine/settings_rules.h"
#include "engine/text_characters.h"

#include <QTextBoundaryFinder>

namespace orvendal {

namespace {

bool isSpace(const QString &character)
{
    return character.size() == 1 && character.front().isSpace();
}

// Characters first to end - 1 without the spaces at their end.
qsizetype trimmedEnd(const QStringList &characters, qsizetype first, qsizetype end)
{
    while (end > first && isSpace(characters[end - 1]))
        --end;
    return end;
}

}  // namespace

int bannerColumns(const LayoutInput &input, int cellColumns)
{
    return computeBannerLayout(input).columnCount() * cellColumns;
}

int charactersThatFit(LayoutInput input, int cellColumns, int width)
{
    int fit = 0;
    for (int count = 1; count <= kMaxTextCharacters; ++count) {
        input.characterCount = count;
        if (bannerColumns(input, cellColumns) > width)
            break;
        fit = count;
    }
    return fit;
}

QStringList wrapIntoRows(const QString &text, int maxCharacters)
{
    const QStringList characters = splitCharacters(text);
    const qsizetype count = characters.size();
    if (count <= maxCharacters || maxCharacters < 1)
        return {text};

    // Where a row may end: before character i, at a line-break opportunity
    // that is also a character boundary.
    QList<bool> breakBefore(count + 1, false);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype offset = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            lines.setPosition(offset);
            breakBefore[i] = lines.isAtBoundary();
        }
        offset += characters[i].size();
    }

    QStringList rows;
    qsizetype first = 0;
    while (first < count) {
        qsizetype end = count;
        if (count - first > maxCharacters) {
            // The last break whose row, without its spaces, still fits.
            end = first + maxCharacters; // a word longer than a row
            for (qsizetype at = first + 1; at < count; ++at) {
                if (trimmedEnd(characters, first, at) - first > maxCharacters)
                    break;
                if (breakBefore[at] && trimmedEnd(characters, first, at) > first)
                    end = at;
            }
        }
        const qsizetype last = end == count ? count : trimmedEnd(characters, first, end);
        if (last > first)
            rows.append(characters.mid(first, last - first).join(QString()));
        first = end;
        while (first < count && isSpace(characters[first]))
            ++first; // the spaces of the break
    }
    return rows;
}

}  // namespace orvendal
