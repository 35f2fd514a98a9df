#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>

namespace orvendal {

// The command's text on standard output and standard error: UTF-8, as its
// bytes to a pipe, a file or a Linux terminal. A Windows console shows bytes
// written to it one box a byte, whatever its code page: it is given the
// characters instead (WriteConsoleW), and its code page is left alone.
// Each returns the system's reason when the text did not go out, else an
// empty string.
[[nodiscard]] QString writeText(std::FILE *stream, QByteArrayView utf8);
[[nodiscard]] QString flushText(std::FILE *stream);

}  // namespace orvendal
