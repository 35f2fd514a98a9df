#pragma once

#include "filesave/banner_file.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace orvendal::testing {

inline QString bannerFilePath(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("Vorlett（無題）.txt"));
}

// The lines as a banner file at `path`: the first failure, or the commit's outcome.
inline IoResult writeBanner(const QString &path, const QStringList &lines)
{
    BannerFile file;
    if (IoResult opened = file.open(path); !opened.ok())
        return opened;
    for (const QString &line : lines)
        if (IoResult written = file.writeLine(line); !written.ok())
            return written;
    return file.commit();
}

}  // namespace orvendal::testing
