/*
 * Reads a regular file whole through POSIX calls. The type is checked by path before opening and
 * again on the open descriptor, whose size then bounds the reading. A failure comes back in the
 * result with the system's reason and no bytes.
 */
#include "filesave/banner_file_reading.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvendal {

namespace {

bool isRegular(const struct stat &status)
{
    return S_ISREG(status.st_mode);
}

}  // namespace

BannerFileReading readBannerFile(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const auto failed = [&](int error) {
        return BannerFileReading{IoResult::failure(path, qt_error_string(error)), {}};
    };
    const auto notRegular = [&] {
        return BannerFileReading{IoResult::failure(path, notRegularFileReason(), IoResult::Kind::NotRegularFile), {}};
    };
    struct stat status;
    if (::stat(encoded.constData(), &status) != 0)
        return failed(errno);
    if (!isRegular(status))
        return notRegular();
    // Without waiting, should a pipe have taken the file's place meanwhile;
    // what was opened is asked again.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    BannerFileReading reading{IoResult::success(path), {}};
    if (::fstat(fd, &status) != 0) {
        // Takes errno before close, which may change it.
        reading = failed(errno);
    } else if (!isRegular(status)) {
        reading = notRegular();
    } else {
        // The size is fixed here: bytes added later are not read, and an empty file skips the
        // loop.
        reading.bytes.resize(qsizetype(status.st_size));
        qsizetype have = 0;
        while (have < reading.bytes.size()) {
            // A read may give less than asked, so the next one goes on from what is already held.
            const ssize_t read = ::read(fd, reading.bytes.data() + have, size_t(reading.bytes.size() - have));
            // A signal came before any byte was read; the same read is tried again.
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0) {
                reading = failed(errno);
                break;
            }
            if (read == 0)
                break; // cut short meanwhile
            have += read;
        }
        reading.bytes.truncate(have);
    }
    ::close(fd);
    return reading;
}

}  // namespace orvendal
