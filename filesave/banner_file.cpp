#include "filesave/banner_file.h"

#include "engine/progress_sink.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace orvendal {

namespace {

// Only a run that never opened its file sees this.
QString notOpenReason()
{
    return QCoreApplication::translate("BannerFile", "ファイルが開いていません");
}

// Lines are gathered up to this many bytes before they go out: one write a
// line costs more than scanning it when a vertical banner has thousands.
constexpr qsizetype kWriteBytes = 64 * 1024;

// Where the path's symlinks lead, or empty when they loop.
QString resolvedPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QString() : info.filePath();
}

// The file that counts each line it takes.
class CountedLines final : public LineSink {
public:
    CountedLines(LineSink &lines, const std::function<void(int)> &onLine) : m_lines(lines), m_onLine(onLine) {}

    bool takeLine(const QString &line) override
    {
        if (!m_lines.takeLine(line))
            return false;
        if (m_onLine)
            m_onLine(++m_count);
        return true;
    }

private:
    LineSink &m_lines;
    const std::function<void(int)> &m_onLine;
    int m_count = 0;
};

}  // namespace

BannerFile::BannerFile() = default;
BannerFile::~BannerFile() = default; // an uncommitted replacement throws itself away

IoResult BannerFile::open(const QString &path, BannerEncoding encoding)
{
    discard();
    m_path = path;
    m_target = path;
    m_lines = 0;
    m_format = BannerFileFormat(encoding);
    m_pending.clear();
    m_pending += m_format.start();
    m_status = IoResult::success(path);

    // Named as given: /dev/stdout leads to a pipe that has no name.
    if (isSpecialFile(path))
        return openSpecialFile(path);
    const QString target = resolvedPath(path);
    if (target.isEmpty())
        return fail(qt_error_string(ELOOP));
    m_target = target;
    if (const IoResult opened = m_replacement.open(target); !opened.ok())
        return fail(opened.reason);
    m_file = &m_replacement.device();
    return m_status;
}

IoResult BannerFile::openSpecialFile(const QString &path)
{
    SpecialFileOpening opened = orvendal::openSpecialFile(path);
    if (!opened.result.ok())
        return fail(opened.result.reason, opened.result.kind);
    m_special = std::move(opened.file);
    return m_status;
}

IoResult BannerFile::writeLine(const QString &line)
{
    if (!m_status.ok())
        return m_status;
    if (!m_file && !m_special)
        return fail(notOpenReason());
    m_format.appendLine(m_pending, line);
    ++m_lines;
    if (m_pending.size() >= kWriteBytes)
        writePending();
    return m_status;
}

void BannerFile::writePending()
{
    if (m_special) {
        if (const IoResult written = m_special->write(m_pending.constData(), m_pending.size(), m_keepWaiting);
            !written.ok())
            (void)fail(written.reason, written.kind);
        m_pending.clear();
        return;
    }
    // A full disk takes part of a block and then refuses the rest with its
    // reason; one write alone would see only the short count.
    const char *bytes = m_pending.constData();
    qint64 left = m_pending.size();
    while (left > 0) {
        const qint64 written = m_file->write(bytes, left);
        if (written <= 0) {
            (void)fail(m_file->errorString());
            break;
        }
        bytes += written;
        left -= written;
    }
    m_pending.clear(); // keeps its capacity
}

IoResult BannerFile::commit()
{
    if (!m_file && !m_special)
        return m_status.ok() ? fail(notOpenReason()) : m_status;
    if (m_status.ok())
        writePending();
    if (!m_status.ok()) {
        discard();
        return m_status;
    }
    if (m_special) {
        if (const IoResult closed = m_special->close(); !closed.ok())
            (void)fail(closed.reason);
        m_special.reset();
    } else if (const IoResult committed = m_replacement.commit(); !committed.ok()) {
        (void)fail(committed.reason);
    }
    m_file = nullptr;
    return m_status;
}

void BannerFile::discard()
{
    m_pending.clear();
    m_replacement.discard();
    m_special.reset();
    m_file = nullptr;
}

IoResult BannerFile::finish(const RunResult &run)
{
    // A run stopped before its first line has nothing to put in the banner's place.
    const bool keeps = run.outcome == RunOutcome::Completed
        || (run.outcome == RunOutcome::Stopped && m_lines > 0);
    if (keeps)
        return commit();
    discard();
    return m_status;
}

IoResult BannerFile::fail(const QString &reason, IoResult::Kind kind)
{
    if (m_status.ok())
        m_status = IoResult::failure(m_target, reason, kind);
    return m_status;
}

BannerFileOutcome writeBannerFile(const QString &path, const std::function<RunResult(LineSink &)> &make,
                                  BannerEncoding encoding)
{
    BannerFile file;
    if (IoResult opened = file.open(path, encoding); !opened.ok())
        return {RunResult{RunOutcome::SinkFailed, 0}, opened};
    const RunResult run = make(file);
    return {run, file.finish(run)};
}

BannerFileOutcome writeBannerFile(const QString &path, const BannerSettings &settings, TextRenderer &renderer,
                                  ProgressSink &progress, const std::function<void(int lines)> &onLine)
{
    BannerFile file;
    // A slow pipe's reader keeps the run waiting only as long as its progress would go on.
    file.waitWith([&progress] { return progress.yield(); });
    if (IoResult opened = file.open(path, bannerEncodingFor(settings)); !opened.ok())
        return {RunResult{RunOutcome::SinkFailed, 0}, opened};
    CountedLines lines(file, onLine);
    const RunResult run = makeBanner(settings, renderer, lines, progress);
    return {run, file.finish(run)};
}

}  // namespace orvendal
