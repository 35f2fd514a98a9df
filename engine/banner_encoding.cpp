/*
 * Picks a banner's encoding by sending its characters through the system code page and back; given
 * settings, it tests the whole glyph table instead.
 */
#include "engine/banner_encoding.h"

#include "engine/glyph_table.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orvendal {

bool systemCodePageIsUtf8()
{
    // A character of each length of UTF-8 sequence comes out as UTF-8's bytes.
    static const bool utf8 = [] {
        const QString probe = QStringLiteral("a\u00E9\u2800\U0001F600");
        // Runs once, at the first call; later calls reuse the answer.
        QStringEncoder system(QStringConverter::System);
        const QByteArray bytes = system.encode(probe);
        return !system.hasError() && bytes == probe.toUtf8();
    }();
    return utf8;
}

BannerEncoding bannerEncodingFor(QStringView characters)
{
    if (systemCodePageIsUtf8())
        return BannerEncoding::SystemCodePage;
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(characters);
    QStringDecoder decoder(QStringConverter::System);
    const QString back = decoder.decode(bytes);
    // The comparison is needed besides the error flags: an "é" written as a best-fit "e" decodes
    // without error, yet differs.
    const bool held = !encoder.hasError() && !decoder.hasError() && back == characters;
    return held ? BannerEncoding::SystemCodePage : BannerEncoding::Utf8WithBom;
}

BannerEncoding bannerEncodingFor(const BannerSettings &settings)
{
    return bannerEncodingFor(glyphTableFor(settings).allGlyphs());
}

}  // namespace orvendal
