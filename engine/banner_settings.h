#pragma once

#include "engine/display_width.h"

#include <QString>

namespace orvendal {

enum class GlyphMode {
    Auto,      // the built-in glyph set
    Specified, // one replacement character for every dark cell
    Dots,      // every cell the Braille pattern of its dark pixels
};

// How wide a blank cell is beside a replacement character, or among dots.
enum class BlankWidth {
    AsReplacement, // as wide as the replacement reads; among dots, the empty pattern
    Narrow,        // a space
    Wide,          // an ideographic space (U+3000)
};

// What a run starts from, in the window and the command alike.
inline constexpr int kDefaultPoints = 50;
inline const QString kDefaultReplacement = QStringLiteral("@");

// The choices of one run: the window's controls or the command's options.
struct BannerSettings {
    QString text;
    QString fontName; // empty: the renderer's default
    double fontSize = kDefaultPoints;
    bool bold = false;
    bool italic = false;
    bool horizontal = true;
    bool verticalForms = true; // in vertical writing, the font's vertical forms
    GlyphMode glyphMode = GlyphMode::Auto;
    QString replacement = kDefaultReplacement; // exactly one user-perceived character
    BlankWidth blankWidth = BlankWidth::AsReplacement;
    // How the reader's terminal or editor draws ambiguous-width replacements:
    // the front ends take it from the locale.
    AmbiguousWidth ambiguousWidth = AmbiguousWidth::Narrow;
};

}  // namespace orvendal
