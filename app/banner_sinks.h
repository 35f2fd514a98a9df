#pragma once

#include "line_sink.h"
#include "progress_sink.h"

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
        m_bytes = line.toUtf8();
        m_bytes.append('\n');
        return std::fwrite(m_bytes.constData(), 1, size_t(m_bytes.size()), m_stream)
            == size_t(m_bytes.size());
    }

private:
    std::FILE *m_stream;
    QByteArray m_bytes; // reused, so a line costs no allocation once it has grown
};

}  // namespace orvendal
