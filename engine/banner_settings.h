#pragma once

#include "engine/display_width.h"

#include <QString>

namespace orvendal {

enum class GlyphMode {
    Auto,      // the built-in glyph set
    Specified, // one replacement character for every dark cell
};

// How wide a blank cell is beside a replacement character.
enum class BlankWidth {
    AsReplacement, // as wide as the replacement reads
    Narrow,        // a space
    Wide,          // an ideographic space (U+3000)
};

// The choices of one run, gathered from the window.
struct BannerSettings {
    QString text;
    QString fontName;
    double fontSize = 50; // points
    bool bold = false;
    bool italic = false;
    bool horizontal = true;
    bool verticalForms = true; // in vertical writing, the font's vertical forms
    GlyphMode glyphMode = GlyphMode::Auto;
    QString replacement = QStringLiteral("@"); // exactly one user-perceived character
    BlankWidth blankWidth = BlankWidth::AsReplacement;
    // How the reader's terminal or editor draws ambiguous-width replacements:
    // the front ends take it from the locale.
    AmbiguousWidth ambiguousWidth = AmbiguousWidth::Narrow;
};

}  // namespace orvendal
