#include "desktop/banner_location.h"

#include <QDir>
#include <QFileInfo>

namespace orvendal {

bool hasInstallationBeside(const QDir &program)
{
    return QFileInfo::exists(program.filePath(QString::fromUtf16(kWindowsUninstallerName)));
}

QString systemAccountHome()
{
    if (QDir::isAbsolutePath(QDir::homePath()))
        return QDir::homePath(); // the profile folder
    return QString();
}

bool desktopDocumentsApply()
{
    // The Documents known folder, whatever HOME says: Windows has no HOME of its own.
    return true;
}

IoResult makeFolder(const QString &folder)
{
    // qt_error_string() reads the system's last error, which the failed mkdir set.
    // Made meanwhile by someone else is as good.
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
        return IoResult::failure(QDir::cleanPath(folder), qt_error_string());
    return IoResult::success(QDir::cleanPath(folder));
}

}  // namespace orvendal
