#pragma once

#include "engine/line_sink.h"
#include "engine/progress_sink.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <cerrno>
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
        m_bytes.resize(m_encoder.requiredSpace(line.size()) + 1);
        char *end = m_encoder.appendToBuffer(m_bytes.data(), line);
        *end++ = '\n';
        const auto size = std::size_t(end - m_bytes.constData());
        errno = 0;
        if (std::fwrite(m_bytes.constData(), 1, size, m_stream) == size)
            return true;
        m_error = errno;
        return false;
    }

    // Whether a line could not be written, and the system's error number then.
    bool failed() const { return m_error != -1; }
    int error() const { return m_error; }

private:
    std::FILE *m_stream;
    QStringEncoder m_encoder{QStringConverter::Utf8};
    QByteArray m_bytes;
    int m_error = -1;
};

}  // namespace orvendal
