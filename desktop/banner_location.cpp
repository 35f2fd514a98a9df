/*
 * Decides which folder the banner file goes into and makes that folder when it is missing.
 * defaultBannerPlace gathers the facts about the running program, the environment and the disk,
 * and passes them to documentsDirectory and bannerDirectory, which choose from their arguments
 * alone. makeFoldersFor works separately, on a finished path.
 */
#include "desktop/banner_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvendal {

QString bannerFilePath(const QString &directory)
{
    // QDir joins without doubling the separator of a root such as "/" or "C:/".
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(directory).absoluteFilePath(kBannerFileName)));
}

bool isInstalledCopy(const QString &programDirectory)
{
    return hasInstallationBeside(QDir(QDir::cleanPath(QFileInfo(programDirectory).absoluteFilePath())));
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
    return systemAccountHome();
}

BannerPlace defaultBannerPlace()
{
    const QString program = QCoreApplication::applicationDirPath();
    const bool installed = isInstalledCopy(program);
    // Short-circuits for an installed copy: no file is tried in its folder, and the answer would
    // not change the choice.
    const bool writable = !installed && canWriteIn(program);
    const QString documents = documentsDirectory(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), desktopDocumentsApply(), accountHome());
    const QString directory = bannerDirectory(program, !installed && writable, documents);
    BannerPlace place{bannerFilePath(directory), QString()};
    // Without a known documents folder bannerDirectory falls back to the program's own, so there
    // is no move to report.
    if (!installed && !writable && directory != program)
        place.unwritableProgramFolder = QDir::toNativeSeparators(QDir::cleanPath(program));
    return place;
}

IoResult makeFoldersFor(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return IoResult::success(folder);
    // One at a time from the top, so the folder that fails is named with its own reason.
    QString made;
    // For /home/a the parts are an empty one, home and a, and `made` grows from / to /home/ to
    // /home/a/. The empty part stands for the root, which is not made.
    for (const QString &part : QDir::cleanPath(folder).split(u'/')) {
        made += part + u'/';
        if (part.isEmpty() || QFileInfo(made).isDir())
            continue;
        if (const IoResult one = makeFolder(made); !one.ok())
            return one;
    }
    return IoResult::success(folder);
}

}  // namespace orvendal
