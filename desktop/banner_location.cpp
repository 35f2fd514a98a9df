#include "banner_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvendal {

namespace {

const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");

}  // namespace

QString bannerFilePath(const QString &directory)
{
    // QDir joins without doubling the separator of a root such as "/" or "C:/".
    return QDir::toNativeSeparators(QDir(directory).filePath(kBannerFileName));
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

QString defaultBannerFilePath()
{
    const QString program = QCoreApplication::applicationDirPath();
    const bool beside = !isInstalledCopy(program) && QFileInfo(program).isWritable();
    const QString directory = bannerDirectory(program, beside,
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (directory != program)
        QDir().mkpath(directory);
    return bannerFilePath(directory);
}

}  // namespace orvendal
