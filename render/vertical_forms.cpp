#include "render/vertical_forms.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>

namespace orvendal {

namespace {

constexpr hb_tag_t kVert = HB_TAG('v', 'e', 'r', 't');
constexpr hb_tag_t kVrt2 = HB_TAG('v', 'r', 't', '2');

// HarfBuzz reads the font's tables through Qt, which found the file.
hb_blob_t *referenceTable(hb_face_t *, hb_tag_t tag, void *rawFont)
{
    std::array<char, 5> name{};
    hb_tag_to_string(tag, name.data());
    auto *table = new QByteArray(static_cast<const QRawFont *>(rawFont)->fontTable(name.data()));
    return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()), HB_MEMORY_MODE_READONLY,
                          table, [](void *bytes) { delete static_cast<QByteArray *>(bytes); });
}

bool hasFeature(hb_face_t *face, hb_tag_t feature)
{
    std::array<hb_tag_t, 64> tags{};
    for (unsigned start = 0;; start += unsigned(tags.size())) {
        unsigned count = unsigned(tags.size());
        hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, start, &count, tags.data());
        if (std::find(tags.begin(), tags.begin() + count, feature) != tags.begin() + count)
            return true;
        if (count < tags.size())
            return false;
    }
}

}  // namespace

struct VerticalForms::Face {
    explicit Face(const QRawFont &font) : raw(font)
    {
        face = hb_face_create_for_tables(referenceTable, &raw, nullptr);
        hb_face_set_upem(face, unsigned(raw.unitsPerEm()));
        shaper = hb_font_create(face); // in font units
        buffer = hb_buffer_create();
        if (hasFeature(face, kVert))
            feature = kVert;
        else if (hasFeature(face, kVrt2))
            feature = kVrt2;
    }
    ~Face()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_face_destroy(face);
    }
    Face(const Face &) = delete;
    Face &operator=(const Face &) = delete;

    // Shapes `character` into the buffer, with the vertical feature or without.
    void shape(const QString &character, bool vertical)
    {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(character.utf16()), int(character.size()), 0,
                            int(character.size()));
        hb_buffer_guess_segment_properties(buffer);
        // Punctuation and the long vowel mark belong to no script; CJK fonts
        // list their vertical forms under Han.
        if (hb_buffer_get_script(buffer) == HB_SCRIPT_INVALID)
            hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
        const hb_feature_t on{feature, 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        // OpenType's shaper only: the Graphite one would look for its table at every call.
        static const char *const kOpenType[] = {"ot", nullptr};
        hb_shape_full(shaper, buffer, vertical ? &on : nullptr, vertical ? 1 : 0, kOpenType);
    }

    QList<quint32> glyphs() const
    {
        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
        QList<quint32> glyphs(count);
        for (unsigned i = 0; i < count; ++i)
            glyphs[i] = info[i].codepoint;
        return glyphs;
    }

    QRawFont raw;
    hb_face_t *face = nullptr;
    hb_font_t *shaper = nullptr;
    hb_buffer_t *buffer = nullptr;
    hb_tag_t feature = HB_TAG_NONE;
};

VerticalForms::VerticalForms() = default;
VerticalForms::~VerticalForms() = default;

std::optional<QGlyphRun> VerticalForms::glyphRun(const QFont &font, const QString &character)
{
    if (!m_face || font != m_font) {
        m_font = font;
        // The font Qt draws the text with, synthetic bold and italic included.
        m_face = std::make_unique<Face>(QRawFont::fromFont(font));
    }
    Face &face = *m_face;
    if (face.feature == HB_TAG_NONE || character.isEmpty())
        return std::nullopt;

    face.shape(character, false);
    const QList<quint32> horizontal = face.glyphs();
    if (horizontal.contains(0u))
        return std::nullopt; // not in this font: Qt's fallback fonts draw it
    face.shape(character, true);
    const QList<quint32> vertical = face.glyphs();
    if (vertical == horizontal)
        return std::nullopt;

    // From font units to pixels, on the baseline Qt's layout puts an aligned-top line on.
    unsigned count = 0;
    const hb_glyph_position_t *offsets = hb_buffer_get_glyph_positions(face.buffer, &count);
    const qreal scale = face.raw.pixelSize() / face.raw.unitsPerEm();
    QList<QPointF> positions(count);
    qreal pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        positions[i] = QPointF((pen + offsets[i].x_offset) * scale, face.raw.ascent() - offsets[i].y_offset * scale);
        pen += offsets[i].x_advance;
    }
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(vertical);
    run.setPositions(positions);
    return run;
}

}  // namespace orvendal
