#include "cli/stream_text.h"

#include <cerrno>

namespace orvendal {

// A terminal takes the bytes as they are.
QString writeText(std::FILE *stream, QByteArrayView utf8)
{
    errno = 0;
    const auto size = std::size_t(utf8.size());
    if (std::fwrite(utf8.data(), 1, size, stream) == size)
        return QString();
    return qt_error_string(errno);
}

QString flushText(std::FILE *stream)
{
    errno = 0;
    if (std::fflush(stream) == 0)
        return QString();
    return qt_error_string(errno);
}

}  // namespace orvendal
