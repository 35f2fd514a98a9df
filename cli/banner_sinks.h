#pragma once

#include "cli/stream_text.h"
#include "engine/line_sink.h"
#include "engine/progress_sink.h"
#include "engine/utf8_lines.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace orvendal {

// No bar to draw and no events to serve: the process has no window.
class SilentProgress final : public ProgressSink {
public:
    void onCells(std::int32_t, std::int32_t, std::int32_t) override {}
    bool yield() override { return true; }
};

// Lines for a pipe or a terminal: UTF-8 with LF, whatever the system's encoding.
class StreamLineSink final : public LineSink {
public:
    explicit StreamLineSink(std::FILE *stream) : m_stream(stream) {}

    bool takeLine(const QString &line) override
    {
        // Encoded into the same buffer every time: a line costs no allocation once it has grown.
        m_bytes.resize(utf8Space(line.size()) + 1);
        char *end = appendUtf8(m_bytes.data(), line);
        *end++ = '\n';
        m_failure = writeText(m_stream, QByteArrayView(m_bytes.constData(), end - m_bytes.constData()));
        return m_failure.isEmpty();
    }

    // The system's reason the last line could not be written; empty when it went out.
    const QString &failure() const { return m_failure; }

private:
    std::FILE *m_stream;
    QByteArray m_bytes;
    QString m_failure;
};

}  // namespace orvendal
