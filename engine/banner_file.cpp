#include "banner_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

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

// Something at the path that is neither a regular file nor a folder: a
// device, a pipe, a terminal. Renaming a file onto /dev/null as root would
// destroy the device, so these are written in place.
bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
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
BannerFile::~BannerFile() = default; // an uncommitted QSaveFile removes its temporary file

IoResult BannerFile::open(const QString &path, BannerEncoding encoding)
{
    m_file.reset();
    m_path = path;
    m_pending.clear();
    if (encoding == BannerEncoding::Utf8WithBom) {
        m_encoder = QStringEncoder(QStringConverter::Utf8);
        m_pending = QByteArrayLiteral("\xEF\xBB\xBF");
    } else {
        m_encoder = QStringEncoder(QStringConverter::System);
    }
    m_status = IoResult::success(path);

    const QString target = resolvedPath(path);
    if (target.isEmpty())
        return fail(qt_error_string(ELOOP));
    if (isSpecialFile(target))
        m_file = std::make_unique<QFile>(target);
    else
        m_file = std::make_unique<QSaveFile>(path); // follows symlinks itself
    // Unbuffered: every block reaches the file with its own write, so a
    // failure is seen, with its reason, at the block that caused it.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    return m_status;
}

IoResult BannerFile::writeLine(const QString &line)
{
    if (!m_status.ok())
        return m_status;
    if (!m_file)
        return fail(notOpenReason());
    // Encoded straight into the block: a line of its own would cost an allocation.
    const qsizetype start = m_pending.size();
    m_pending.resize(start + m_encoder.requiredSpace(line.size()) + 2);
    char *end = m_encoder.appendToBuffer(m_pending.data() + start, line);
    *end++ = '\r';
    *end++ = '\n';
    m_pending.truncate(end - m_pending.constData());
    if (m_pending.size() >= kWriteBytes)
        writePending();
    return m_status;
}

void BannerFile::writePending()
{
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
    if (!m_file)
        return m_status.ok() ? fail(notOpenReason()) : m_status;
    if (m_status.ok())
        writePending();
    if (!m_status.ok()) {
        discard();
        return m_status;
    }
    if (auto *saveFile = qobject_cast<QSaveFile *>(m_file.get())) {
        if (!saveFile->commit())
            (void)fail(saveFile->errorString());
    } else {
        m_file->close();
        if (m_file->error() != QFileDevice::NoError)
            (void)fail(m_file->errorString());
    }
    m_file.reset();
    return m_status;
}

void BannerFile::discard()
{
    m_pending.clear();
    if (auto *saveFile = qobject_cast<QSaveFile *>(m_file.get()))
        saveFile->cancelWriting();
    m_file.reset();
}

IoResult BannerFile::fail(const QString &reason)
{
    if (m_status.ok())
        m_status = IoResult::failure(m_path, reason);
    return m_status;
}

BannerFileOutcome writeBannerFile(const QString &path, const std::function<GenerateResult(LineSink &)> &make,
                                  BannerEncoding encoding)
{
    BannerFile file;
    if (IoResult opened = file.open(path, encoding); !opened.ok())
        return {GenerateResult{GenerateOutcome::SinkFailed, 0}, opened};
    const GenerateResult run = make(file);
    if (run.outcome == GenerateOutcome::SinkFailed) {
        file.discard();
        return {run, file.status()};
    }
    return {run, file.commit()};
}

BannerFileOutcome writeBannerFile(const QString &path, const BannerSettings &settings, TextRenderer &renderer,
                                  ProgressSink &progress, const std::function<void(int lines)> &onLine)
{
    return writeBannerFile(path, [&](LineSink &file) {
        CountedLines lines(file, onLine);
        return makeBanner(settings, renderer, lines, progress);
    }, bannerEncodingFor(settings));
}

}  // namespace orvendal
