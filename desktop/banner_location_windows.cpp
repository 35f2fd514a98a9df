#include "desktop/banner_location.h"

#include <QDir>
#include <QFileInfo>

#include <qt_windows.h>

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

bool canWriteIn(const QString &folder)
{
    // Named after this process, hidden, and gone when closed, even if the
    // program is killed before it closes it.
    const QString probe = QDir::toNativeSeparators(
        QDir(folder).filePath(QStringLiteral("~orvendal-%1.tmp").arg(GetCurrentProcessId())));
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(probe.utf16()), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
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
