#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvendal {

struct BannerSettings;
struct LayoutInput;
class TextRenderer;

// The display columns of the banner the layout gives, each cell taking
// `cellColumns`: what every character takes at least.
int bannerColumns(const LayoutInput &input, int cellColumns);

// The display columns the banner of the settings' text will take, measured
// before drawing as the 8-em bound is: the layout's columns, or more where
// the drawing reaches past them (an emoji sequence drawn as its parts, a
// cluster of jamo). In vertical writing, the widest character's block. The
// renderer has the settings' font.
int drawnBannerColumns(const BannerSettings &settings, TextRenderer &renderer);

// A character whose banner alone is wider than the width asked for.
struct TooWideCharacter {
    int position = 0; // from 1
    QString character;
    int columns = 0;
};

// The first character of the settings' text whose banner alone is wider
// than `width`, or none. The renderer has the settings' font.
std::optional<TooWideCharacter> firstCharacterWiderThan(BannerSettings settings, TextRenderer &renderer, int width);

// The text in rows, each to become a banner of its own, each as long as
// `fits` allows (asked of each row as it would be drawn, without the spaces
// of a break; a row longer than one that does not fit is taken not to fit).
// Rows break where Unicode's line breaking allows (after spaces, between
// ideographs, never before 。 or a small kana), else between any two
// characters when a word is longer than a row; never inside a character,
// and a character is a row of its own when even it does not fit. Spaces at
// a break are dropped. A text that fits is one row, as given.
QStringList wrapIntoRows(const QString &text, const std::function<bool(const QString &row)> &fits);

}  // namespace orvendal
