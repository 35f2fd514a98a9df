#include "banner_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvendal {

namespace {

const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");

// Lines are gathered up to this many bytes before they go out: one write a
// line costs more than scanning it when a vertical banner has thousands, and
// each block handed over wakes the writer's thread.
constexpr qsizetype kWriteBytes = 64 * 1024;
// Room for the block and the line that fills it, most of the time; a block
// this small comes from the heap's free lists, not from a fresh mapping.
constexpr qsizetype kBlockBytes = kWriteBytes + 16 * 1024;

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

// The banner about to be replaced, held open so that freeing its storage,
// which the rename would otherwise wait for, happens when it is let go of,
// off the run's thread; -1 when there is none. Not on Windows, where an
// open file cannot be replaced.
int holdReplacedBanner(const QString &target)
{
#ifdef Q_OS_UNIX
    // Non-blocking: a pipe put there meanwhile must not stall the run.
    return ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#else
    Q_UNUSED(target);
    return -1;
#endif
}

void letGoOfReplacedBanner(int descriptor)
{
#ifdef Q_OS_UNIX
    if (descriptor >= 0)
        runOnWriterThread([descriptor] { ::close(descriptor); });
#else
    Q_UNUSED(descriptor);
#endif
}

}  // namespace

QString bannerFilePath(const QString &directory)
{
    // QDir joins without doubling the separator of a root such as "/" or "C:/".
    return QDir::toNativeSeparators(QDir(directory).filePath(kBannerFileName));
}

QString bannerDirectory(const QString &programDirectory, bool besideProgram, const QString &documentsDirectory)
{
    if (besideProgram || documentsDirectory.isEmpty())
        return programDirectory;
    return documentsDirectory;
}

bool isInstalledProgramDirectory(const QString &programDirectory)
{
    return QDir(programDirectory) == QDir(QStringLiteral(ORVENDAL_INSTALL_BINDIR));
}

QString defaultBannerFilePath()
{
    const QString program = QCoreApplication::applicationDirPath();
    const bool beside = !isInstalledProgramDirectory(program) && QFileInfo(program).isWritable();
    const QString directory = bannerDirectory(program, beside,
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (directory != program)
        QDir().mkpath(directory);
    return bannerFilePath(directory);
}

BannerFile::BannerFile() = default;
// The writer first, as it writes to the file; an uncommitted QSaveFile then
// removes its temporary file.
BannerFile::~BannerFile()
{
    m_writer.reset();
}

IoResult BannerFile::open(const QString &path)
{
    m_writer.reset();
    m_file.reset();
    m_path = path;
    m_pending.clear();
    m_pending.reserve(kBlockBytes);
    m_status = IoResult::success(path);

    m_target = resolvedPath(path);
    if (m_target.isEmpty())
        return fail(qt_error_string(ELOOP));
    if (isSpecialFile(m_target))
        m_file = std::make_unique<QFile>(m_target);
    else
        m_file = std::make_unique<QSaveFile>(path); // follows symlinks itself
    // Unbuffered: every block reaches the file with its own write, so a
    // failure is seen, with its reason, at the block that caused it.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    m_writer = std::make_unique<BlockWriter>(*m_file);
    return m_status;
}

IoResult BannerFile::writeLine(const QString &line)
{
    if (!m_status.ok())
        return m_status;
    if (!m_writer)
        return fail(QStringLiteral("the file is not open"));
    if (m_writer->failed())
        return fail(m_writer->failure());

    // Encoded straight into the block: a line of its own would cost an allocation.
    const qsizetype start = m_pending.size();
    m_pending.resize(start + m_encoder.requiredSpace(line.size()) + 2);
    char *end = m_encoder.appendToBuffer(m_pending.data() + start, line);
    *end++ = '\r';
    *end++ = '\n';
    m_pending.truncate(end - m_pending.constData());
    if (m_pending.size() >= kWriteBytes)
        sendPending();
    return m_status;
}

void BannerFile::sendPending()
{
    m_writer->write(std::exchange(m_pending, QByteArray()));
    m_pending.reserve(kBlockBytes);
}

IoResult BannerFile::commit()
{
    if (!m_writer)
        return m_status.ok() ? fail(QStringLiteral("the file is not open")) : m_status;
    if (m_status.ok()) {
        m_writer->finish(m_pending);
        m_pending.clear();
        if (m_writer->failed())
            (void)fail(m_writer->failure());
    }
    if (!m_status.ok()) {
        discard();
        return m_status;
    }
    m_writer.reset();
    if (auto *saveFile = qobject_cast<QSaveFile *>(m_file.get())) {
        const int replaced = holdReplacedBanner(m_target);
        if (!saveFile->commit())
            (void)fail(saveFile->errorString());
        letGoOfReplacedBanner(replaced);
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
    m_writer.reset(); // drops what is still queued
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

}  // namespace orvendal
