#pragma once

#include <QFont>

#include <memory>
#include <optional>

class QGlyphRun;
class QString;

namespace orvendal {

// The font's own vertical alternates of a character (its OpenType `vert`
// feature, or `vrt2` where it has that instead): the upright long vowel mark,
// the comma and full stop at the upper right, turned brackets. Qt 6.4 cannot
// be asked for a font feature, so the character is shaped here with HarfBuzz
// over the font Qt chose for the text.
class VerticalForms {
public:
    VerticalForms();
    ~VerticalForms();
    VerticalForms(const VerticalForms &) = delete;
    VerticalForms &operator=(const VerticalForms &) = delete;

    // The glyphs of `character` in `font` with the feature on, placed from the
    // top-left corner of its text as QPainter::drawText (aligned left and top)
    // places the horizontal ones. Nothing when the feature leaves the
    // character as it is, or when the font lacks it: Qt then draws it as
    // always, through its fallback fonts where needed.
    std::optional<QGlyphRun> glyphRun(const QFont &font, const QString &character);

private:
    struct Face;

    // The face of the font last asked for: building one, and HarfBuzz's first
    // look at its tables, cost far more than shaping a character.
    QFont m_font;
    std::unique_ptr<Face> m_face;
};

}  // namespace orvendal
