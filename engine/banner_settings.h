#pragma once

#include <QString>

namespace orvendal {

enum class GlyphMode {
    Auto,      // the built-in glyph set
    Specified, // one replacement character for every dark cell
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
};

}  // namespace orvendal
