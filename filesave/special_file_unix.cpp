#include "filesave/special_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct SpecialFileText {
    Q_DECLARE_TR_FUNCTIONS(SpecialFileText)
};

}  // namespace

bool isSpecialFile(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)
        && !S_ISDIR(status.st_mode);
}

SpecialFileOpening openSpecialFile(const QString &path)
{
    // Without blocking: a pipe nobody reads would hold the caller, and the
    // window with it, until somebody did.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENXIO)
        return {IoResult::failure(path, SpecialFileText::tr("このパイプを読んでいるプログラムがありません"),
                                  IoResult::Kind::PipeWithoutReader),
                nullptr};
    if (fd < 0)
        return {IoResult::failure(path, qt_error_string(errno)), nullptr};
    // Once a reader is there, it sets the pace.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {IoResult::failure(path, file->errorString()), nullptr};
    }
    return {IoResult::success(path), std::move(file)};
}

}  // namespace orvendal
