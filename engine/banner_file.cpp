#include "banner_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvendal {

namespace {
const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");
}

QString BannerFilePath(const QString &directory)
{
    // QDir joins without doubling the separator of a root such as "/" or "C:/".
    return QDir::toNativeSeparators(QDir(directory).filePath(kBannerFileName));
}

QString DefaultBannerFilePath()
{
    return BannerFilePath(QCoreApplication::applicationDirPath());
}

namespace {
// Lines are gathered up to this many bytes before they go out: one write a
// line costs more than scanning it when a vertical banner has thousands.
constexpr qsizetype kWriteBytes = 64 * 1024;
}  // namespace

BannerFile::~BannerFile()
{
    // A run stopped by the window's close keeps the lines it finished.
    if (m_file.isOpen()) {
        (void)writePending();
        m_file.close();
    }
}

IoResult BannerFile::OpenBannerFile(const QString &path)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    m_completeBytes = 0;
    m_pending.clear();
    m_status = IoResult::success(path);
    // Unbuffered: what is written reaches the file with the write that carries it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    return m_status;
}

IoResult BannerFile::WriteBannerLine(const QString &line)
{
    if (!m_status.ok())
        return m_status;
    if (!m_file.isOpen())
        return fail(QStringLiteral("the file is not open"));

    m_pending.append(m_encoder.encode(line));
    m_pending.append("\r\n", 2);
    if (m_pending.size() >= kWriteBytes)
        return writePending();
    return m_status;
}

IoResult BannerFile::writePending()
{
    if (m_pending.isEmpty() || !m_status.ok())
        return m_status;
    // Whole lines only, so a program ended mid-run never leaves half a line.
    const qint64 written = m_file.write(m_pending);
    if (written != m_pending.size()) {
        const QString reason = m_file.errorString();
        if (written > 0)
            m_file.resize(m_completeBytes); // take back what went out of a partial write
        m_pending.clear();
        return fail(reason);
    }
    m_completeBytes += written;
    m_pending.clear();
    return m_status;
}

IoResult BannerFile::CloseBannerFile()
{
    if (m_file.isOpen()) {
        (void)writePending();
        m_file.close();
        if (m_status.ok() && m_file.error() != QFileDevice::NoError)
            return fail(m_file.errorString());
    }
    return m_status;
}

bool BannerFile::RemoveBannerFile()
{
    m_pending.clear();
    if (m_file.isOpen())
        m_file.close();
    const QFileInfo info(m_file.fileName());
    if (m_file.fileName().isEmpty() || info.isSymLink() || !info.isFile())
        return false;
    return m_file.remove();
}

IoResult BannerFile::fail(const QString &reason)
{
    m_status = IoResult::failure(m_file.fileName(), reason);
    return m_status;
}

}  // namespace orvendal
