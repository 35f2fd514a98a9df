#include "filesave/special_file.h"

#include <QFile>
#include <QFileInfo>

namespace orvendal {

bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

SpecialFileOpening openSpecialFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {IoResult::failure(path, file->errorString()), nullptr};
    return {IoResult::success(path), std::move(file)};
}

}  // namespace orvendal
