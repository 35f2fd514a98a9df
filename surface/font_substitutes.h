#pragma once

#include <QString>

namespace orvendal {

// The fonts the window was designed with are Windows fonts. Maps them, through
// Qt's font substitution, to metric-compatible families that Debian ships.
// Safe to call more than once.
void RegisterFontSubstitutes();

// The design's default font for captions, text boxes and the banner.
inline const QString kDesignGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kDesignProportionalGothic = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace orvendal
