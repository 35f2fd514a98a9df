#include "engine/banner_encoding.h"

#include "engine/glyph_table.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orvendal {

BannerEncoding bannerEncodingFor(QStringView characters)
{
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(characters);
    QStringDecoder decoder(QStringConverter::System);
    const QString back = decoder.decode(bytes);
    const bool held = !encoder.hasError() && !decoder.hasError() && back == characters;
    return held ? BannerEncoding::SystemCodePage : BannerEncoding::Utf8WithBom;
}

BannerEncoding bannerEncodingFor(const BannerSettings &settings)
{
    const GlyphTable table = glyphTableFor(settings);
    QString glyphs;
    for (int upper = 0; upper <= 4; ++upper)
        for (int lower = 0; lower <= 4; ++lower)
            glyphs += table.lookup(upper, lower);
    return bannerEncodingFor(glyphs);
}

}  // namespace orvendal
