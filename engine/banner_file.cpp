#include "banner_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace orvendal {

namespace {

const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");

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
BannerFile::~BannerFile() = default; // an uncommitted QSaveFile removes its temporary file

IoResult BannerFile::open(const QString &path)
{
    m_file.reset();
    m_path = path;
    m_pending.clear();
    m_pending.reserve(2 * kWriteBytes);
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
    if (!m_file || !m_file->isOpen())
        return fail(QStringLiteral("the file is not open"));

    // Encoded straight into the block: a line of its own would cost an allocation.
    const qsizetype start = m_pending.size();
    m_pending.resize(start + m_encoder.requiredSpace(line.size()) + 2);
    char *end = m_encoder.appendToBuffer(m_pending.data() + start, line);
    *end++ = '\r';
    *end++ = '\n';
    m_pending.truncate(end - m_pending.constData());
    if (m_pending.size() >= kWriteBytes)
        return writePending();
    return m_status;
}

IoResult BannerFile::writePending()
{
    // A full disk takes part of a block and then refuses the rest with its
    // reason; one write alone would see only the short count.
    const char *bytes = m_pending.constData();
    qint64 left = m_pending.size();
    while (left > 0 && m_status.ok()) {
        const qint64 written = m_file->write(bytes, left);
        if (written <= 0)
            return fail(m_file->errorString());
        bytes += written;
        left -= written;
    }
    m_pending.resize(0); // keeps the block's memory for the next one
    return m_status;
}

IoResult BannerFile::commit()
{
    if (!m_file || !m_file->isOpen())
        return m_status.ok() ? fail(QStringLiteral("the file is not open")) : m_status;
    if (m_status.ok())
        (void)writePending();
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

}  // namespace orvendal
