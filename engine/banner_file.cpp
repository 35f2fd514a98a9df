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

BannerFile::~BannerFile()
{
    if (m_file.isOpen())
        m_file.close();
}

IoResult BannerFile::OpenBannerFile(const QString &path)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    m_completeBytes = 0;
    m_status = IoResult::success(path);
    // Unbuffered: every line reaches the file with the write that carries it.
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

    QByteArray bytes = m_encoder.encode(line);
    bytes.append("\r\n", 2);
    const qint64 written = m_file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = m_file.errorString();
        // Take back a partial line so the file never ends in the middle of one.
        if (written > 0)
            m_file.resize(m_completeBytes);
        return fail(reason);
    }
    m_completeBytes += written;
    return m_status;
}

IoResult BannerFile::CloseBannerFile()
{
    if (m_file.isOpen()) {
        m_file.close();
        if (m_status.ok() && m_file.error() != QFileDevice::NoError)
            return fail(m_file.errorString());
    }
    return m_status;
}

bool BannerFile::RemoveBannerFile()
{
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
