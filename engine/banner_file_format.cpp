/*
 * Supplies the mark that opens a banner file and turns a file's bytes back into text.
 */
#include "engine/banner_file_format.h"

#include <QStringDecoder>

namespace orvendal {

BannerFileFormat::BannerFileFormat(BannerEncoding encoding)
    : m_encoding(encoding),
      m_encoder(encoding == BannerEncoding::Utf8WithBom ? QStringConverter::Utf8 : QStringConverter::System),
      m_utf8(encoding == BannerEncoding::Utf8WithBom || systemCodePageIsUtf8())
{
}

QByteArray BannerFileFormat::start() const
{
    return m_encoding == BannerEncoding::Utf8WithBom ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
}

QString bannerFileText(const QByteArray &bytes)
{
    // Taken from start(), so reader and writer cannot disagree about the mark.
    const QByteArray mark = BannerFileFormat(BannerEncoding::Utf8WithBom).start();
    // Both decoders leave out the mark.
    QStringDecoder decode(bytes.startsWith(mark) ? QStringConverter::Utf8 : QStringConverter::System);
    QString text = decode(bytes);
    // Only the pair is replaced: a CR or LF standing alone stays in the text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace orvendal
