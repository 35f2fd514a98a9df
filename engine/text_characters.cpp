/*
 * Splits, counts, cleans and searches text, by grapheme where a place or a count is wanted and by
 * code point or UTF-16 unit where single values are tested. Splitting and counting walk the same
 * boundaries, so a position from firstControlCharacter fits the number countCharacters gives.
 * Finding and removing controls share one test and so agree on what a control is.
 */
#include "engine/text_characters.h"

#include <QTextBoundaryFinder>

namespace orvendal {

QStringList splitCharacters(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // An empty text has no next boundary, so the list stays empty.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        characters.append(text.mid(start, end - start));
        start = end;
    }
    return characters;
}

int countCharacters(const QString &text)
{
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString singleLineText(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        switch (unit) {
        case u'\r':
            // Steps over the LF of a CR LF, so the pair gives one space: "a\r\nb" becomes "a b". A
            // lone CR falls through to the same space.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            [[fallthrough]];
        case u'\n':
        case u'\t':
        case u'\v':
        case u'\f':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            line.append(u' ');
            break;
        default:
            line.append(text[i]);
        }
    }
    return line;
}

bool isControlCharacter(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

std::optional<ControlCharacter> firstControlCharacter(const QString &text)
{
    // Searched grapheme by grapheme to number the place as the user counts: in "a", tab, "b" the
    // tab is found at position 2.
    const QStringList characters = splitCharacters(text);
    for (qsizetype i = 0; i < characters.size(); ++i)
        for (const char32_t codePoint : characters[i].toUcs4())
            if (isControlCharacter(codePoint))
                return ControlCharacter{codePoint, int(i) + 1};
    return std::nullopt;
}

QString withoutControlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar unit : text)
        if (!isControlCharacter(unit.unicode())) // surrogates are never controls
            kept.append(unit);
    return kept;
}

bool hasVisibleCharacters(const QString &text)
{
    // By code point, since half a surrogate pair would not have its character's category.
    for (const char32_t codePoint : text.toUcs4()) {
        switch (QChar::category(codePoint)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            break;
        default:
            return true;
        }
    }
    return false;
}

}  // namespace orvendal
