#include "cli/banner_rows.h"

#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "engine/glyph_table.h"
#include "engine/text_characters.h"
#include "engine/text_renderer.h"

#include <QTextBoundaryFinder>

#include <algorithm>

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

int drawnBannerColumns(const BannerSettings &settings, TextRenderer &renderer)
{
    const int cellColumns = glyphTableFor(settings).cellColumns(settings.ambiguousWidth);
    const QStringList characters = splitCharacters(settings.text);
    if (settings.horizontal) {
        const BannerLayout layout = bannerLayoutFor(settings, int(characters.size()), renderer.resolution());
        return layout.columnsHolding(renderer.textWidth(settings.text)) * cellColumns;
    }
    // Each character a block of its own, as wide as its drawing reaches.
    const BannerLayout block = bannerLayoutFor(settings, 1, renderer.resolution());
    int widest = block.columnCount();
    for (const QString &character : characters)
        widest = std::max(widest, block.columnsHolding(renderer.textWidth(character)));
    return widest * cellColumns;
}

std::optional<TooWideCharacter> firstCharacterWiderThan(BannerSettings settings, TextRenderer &renderer, int width)
{
    const QStringList characters = splitCharacters(settings.text);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        settings.text = characters[i];
        if (const int columns = drawnBannerColumns(settings, renderer); columns > width)
            return TooWideCharacter{int(i) + 1, characters[i], columns};
    }
    return std::nullopt;
}

QStringList wrapIntoRows(const QString &text, const std::function<bool(const QString &row)> &fits)
{
    const QStringList characters = splitCharacters(text);
    const qsizetype count = characters.size();
    const auto rowFits = [&](qsizetype first, qsizetype end) {
        return fits(characters.mid(first, end - first).join(QString()));
    };
    if (count <= 1 || rowFits(0, count))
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
        // The last row is drawn as it is, with any spaces at its end.
        if (!rowFits(first, count)) {
            // A word longer than a row: as many characters as fit, at least one.
            end = first + 1;
            while (end < count && rowFits(first, end + 1))
                ++end;
            // The last break whose row, without its spaces, still fits.
            for (qsizetype at = first + 1; at < count; ++at) {
                const qsizetype trimmed = trimmedEnd(characters, first, at);
                if (trimmed == first)
                    continue;
                if (!rowFits(first, trimmed))
                    break;
                if (breakBefore[at])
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
