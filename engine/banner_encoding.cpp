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
    for (int cell = 0; cell < kCellCodes; ++cell)
        glyphs += table.glyphOf(CellCode(cell));
    return bannerEncodingFor(glyphs);
}

}  // namespace orvendal
