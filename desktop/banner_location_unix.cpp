/*
 * Answers the platform questions of banner_location.h from the file system, the password database
 * and HOME.
 */
#include "desktop/banner_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvendal {

bool hasInstallationBeside(const QDir &program)
{
    // A program in /opt/x/bin is checked against /opt/x/bin/../share/applications, so the prefix
    // itself does not matter.
    if (program.dirName() != u"bin")
        return false;
    return QFileInfo::exists(
        program.filePath(QStringLiteral("../share/applications/" ORVENDAL_APP_ID ".desktop")));
}

QString systemAccountHome()
{
    // getpwuid's result lies in storage that a later call may overwrite, so the path is returned
    // as a QString of its own.
    if (const passwd *account = ::getpwuid(::getuid()); account && account->pw_dir
        && QDir::isAbsolutePath(QFile::decodeName(account->pw_dir)))
        return QFile::decodeName(account->pw_dir);
    return QString();
}

bool desktopDocumentsApply()
{
    return QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
}

bool canWriteIn(const QString &folder)
{
    return QFileInfo(folder).isWritable(); // access(2)
}

IoResult makeFolder(const QString &folder)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
        // Kept at once, because the isDir() check below may overwrite errno.
        const int error = errno;
        // Made meanwhile by someone else is as good.
        if (error != EEXIST || !QFileInfo(folder).isDir())
            return IoResult::failure(QDir::cleanPath(folder), qt_error_string(error));
    }
    return IoResult::success(QDir::cleanPath(folder));
}

}  // namespace orvendal
