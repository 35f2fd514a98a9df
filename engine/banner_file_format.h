#pragma once

#include "engine/banner_encoding.h"
#include "engine/utf8_lines.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace orvendal {

// The bytes of a banner file: one line per band, each ended by CR LF, in the
// system's multibyte encoding or in UTF-8 after a BOM (BannerEncoding).
// Where the bytes go, and how they reach the disk, is not the engine's business.
class BannerFileFormat {
public:
    explicit BannerFileFormat(BannerEncoding encoding = BannerEncoding::SystemCodePage);

    // What the file starts with: UTF-8's byte order mark, else nothing.
    QByteArray start() const;

    // Appends the line's bytes and its CR LF to `bytes`, encoded straight
    // into them: a line of its own would cost an allocation.
    void appendLine(QByteArray &bytes, const QString &line)
    {
        const qsizetype start = bytes.size();
        bytes.resize(start + (m_utf8 ? utf8Space(line.size()) : m_encoder.requiredSpace(line.size())) + 2);
        char *end = m_utf8 ? appendUtf8(bytes.data() + start, line)
                           : m_encoder.appendToBuffer(bytes.data() + start, line);
        *end++ = '\r';
        *end++ = '\n';
        bytes.truncate(end - bytes.constData());
    }

private:
    BannerEncoding m_encoding;
    QStringEncoder m_encoder;
    // UTF-8, after a mark or as the system's code page (Linux's): written
    // by appendUtf8, which is faster with Braille and full-width glyphs.
    bool m_utf8 = false;
};

// The text of a banner file's bytes, with LF for its CR LF: UTF-8 after its
// mark, else the system's code page.
QString bannerFileText(const QByteArray &bytes);

}  // namespace orvendal
