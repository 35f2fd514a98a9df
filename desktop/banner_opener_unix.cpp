#include "desktop/banner_opener.h"

#include <QProcess>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace orvendal {

namespace {

// In the child, between fork and exec: every descriptor but standard input,
// output and error is closed by the exec, whoever opened it and however.
// Marked rather than closed, so QProcess still hears of a failed exec.
void keepOnlyStandardDescriptors()
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, UINT_MAX, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    const long open = ::sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (open > 0 && open < 65536 ? open : 65536); ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace

EditorCommand editorCommandFor(const QString &path)
{
    // The desktop's default application for text files.
    return {QStringLiteral("xdg-open"), {path}};
}

void passOnlyStandardStreams(QProcess &process)
{
    process.setChildProcessModifier(keepOnlyStandardDescriptors);
}

}  // namespace orvendal
