#include "desktop/banner_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvendal {

namespace {

const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");

}  // namespace

QString bannerFilePath(const QString &directory)
{
    // QDir joins without doubling the separator of a root such as "/" or "C:/".
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(directory).absoluteFilePath(kBannerFileName)));
}

bool isInstalledCopy(const QString &programDirectory)
{
    const QDir program(QDir::cleanPath(QFileInfo(programDirectory).absoluteFilePath()));
#ifdef Q_OS_WIN
    return QFileInfo::exists(program.filePath(QString::fromUtf16(kWindowsUninstallerName)));
#endif
    if (program.dirName() != u"bin")
        return false;
    return QFileInfo::exists(
        program.filePath(QStringLiteral("../share/applications/" ORVENDAL_APP_ID ".desktop")));
}

QString bannerDirectory(const QString &programDirectory, bool besideProgram, const QString &documentsDirectory)
{
    if (besideProgram || documentsDirectory.isEmpty())
        return programDirectory;
    return documentsDirectory;
}

QString documentsDirectory(const QString &desktopDocuments, bool homeFromEnvironment, const QString &home)
{
    if (homeFromEnvironment && QDir::isAbsolutePath(desktopDocuments))
        return QDir::cleanPath(desktopDocuments);
    return home.isEmpty() ? QString() : QDir::cleanPath(QDir(home).filePath(QStringLiteral("Documents")));
}

QString accountHome()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
#ifdef Q_OS_UNIX
    if (const passwd *account = ::getpwuid(::getuid()); account && account->pw_dir
        && QDir::isAbsolutePath(QFile::decodeName(account->pw_dir)))
        return QFile::decodeName(account->pw_dir);
#else
    if (QDir::isAbsolutePath(QDir::homePath()))
        return QDir::homePath(); // the profile folder
#endif
    return QString();
}

QString defaultBannerFilePath()
{
    const QString program = QCoreApplication::applicationDirPath();
    const bool beside = !isInstalledCopy(program) && QFileInfo(program).isWritable();
#ifdef Q_OS_WIN
    // The Documents known folder, whatever HOME says: Windows has no HOME of its own.
    const bool homeFromEnvironment = true;
#else
    const bool homeFromEnvironment = QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
#endif
    const QString documents = documentsDirectory(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), homeFromEnvironment, accountHome());
    return bannerFilePath(bannerDirectory(program, beside, documents));
}

IoResult makeFoldersFor(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return IoResult::success(folder);
    // One at a time from the top, so the folder that fails is named with its own reason.
    QString made;
    for (const QString &part : QDir::cleanPath(folder).split(u'/')) {
        made += part + u'/';
        if (part.isEmpty() || QFileInfo(made).isDir())
            continue;
#ifdef Q_OS_UNIX
        if (::mkdir(QFile::encodeName(made).constData(), 0777) != 0) {
            const int error = errno;
            // Made meanwhile by someone else is as good.
            if (error != EEXIST || !QFileInfo(made).isDir())
                return IoResult::failure(QDir::cleanPath(made), qt_error_string(error));
        }
#else
        // qt_error_string() reads the system's last error, which the failed mkdir set.
        if (!QDir().mkdir(made) && !QFileInfo(made).isDir())
            return IoResult::failure(QDir::cleanPath(made), qt_error_string());
#endif
    }
    return IoResult::success(folder);
}

}  // namespace orvendal
