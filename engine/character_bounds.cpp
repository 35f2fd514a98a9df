/*
 * Finds the first grapheme cluster with too many code points, and turns an em size into a pixel
 * limit for one character.
 */
#include "engine/character_bounds.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace orvendal {

std::optional<int> firstOverlongCharacter(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int position = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        ++position;
        int codePoints = 0;
        // Low surrogates are skipped, so a surrogate pair counts once, by its high half.
        for (qsizetype i = start; i < end; ++i)
            if (!text[i].isLowSurrogate())
                ++codePoints;
        if (codePoints > kMaxCodePointsPerCharacter)
            return position;
        start = end;
    }
    return std::nullopt;
}

int maxCharacterPixels(double emPixels)
{
    const double pixels = std::ceil(emPixels * kMaxEmsPerCharacter);
    // Compared as a double first, because casting a value beyond int's range is undefined. An em
    // of 10.1 gives ceil(80.8) = 81.
    return pixels < double(std::numeric_limits<int>::max()) ? int(pixels) : std::numeric_limits<int>::max();
}

}  // namespace orvendal
