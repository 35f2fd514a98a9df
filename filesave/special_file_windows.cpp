/*
 * Opens an existing device or pipe with CreateFileW and writes to it in place through blocking
 * WriteFile calls. openSpecialFile passes the handle to a SpecialFile, which owns it from then on
 * and closes it once, by close or at destruction. Failures come back as IoResult with the system's
 * text; a reader that has gone gets a kind of its own, by which writeFailureAdvice picks its
 * words.
 */
#include "filesave/special_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <qt_windows.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace orvendal {

namespace {

// The context these texts are translated in (as on Unix).
struct SpecialFileText {
    Q_DECLARE_TR_FUNCTIONS(SpecialFileText)
};

}  // namespace

// A device or a pipe is written with the system's own calls, for its error
// codes: a pipe whose reader has gone says so by ERROR_NO_DATA or
// ERROR_BROKEN_PIPE. Writes wait for a slow reader as Windows does.
struct SpecialFile::Handle {
    QString path;
    HANDLE handle = INVALID_HANDLE_VALUE;
};

SpecialFile::SpecialFile(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

SpecialFile::~SpecialFile()
{
    (void)close();
}

// The question is left unnamed because a blocking WriteFile gives no turn in which to ask it.
IoResult SpecialFile::write(const char *bytes, qint64 size, const KeepWaiting &)
{
    Handle &h = *m_handle;
    if (h.handle == INVALID_HANDLE_VALUE)
        return IoResult::failure(h.path, qt_error_string(EBADF));
    while (size > 0) {
        DWORD written = 0;
        // WriteFile counts in 32 bits while size has 64, so a block is capped at 1 MiB: 2,500,000
        // bytes go as 1,048,576 twice and then 402,848, if each is taken whole.
        const DWORD chunk = DWORD(std::min<qint64>(size, 1 << 20));
        if (!WriteFile(h.handle, bytes, chunk, &written, nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE)
                return IoResult::failure(
                    h.path, SpecialFileText::tr("パイプを読んでいたプログラムが途中で読むのをやめました"),
                    IoResult::Kind::ReaderStopped);
            return IoResult::failure(h.path, qt_error_string(int(error)));
        }
        // Moves on by what was taken, not by what was offered, so a short write resumes at the
        // right byte.
        bytes += written;
        size -= written;
    }
    return IoResult::success(h.path);
}

IoResult SpecialFile::close()
{
    Handle &h = *m_handle;
    if (h.handle == INVALID_HANDLE_VALUE)
        return IoResult::success(h.path);
    // Cleared before closing, so that the destructor's own close finds nothing left, even after a
    // failure here.
    const HANDLE handle = std::exchange(h.handle, INVALID_HANDLE_VALUE);
    if (!CloseHandle(handle))
        return IoResult::failure(h.path, qt_error_string(int(GetLastError())));
    return IoResult::success(h.path);
}

bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

SpecialFileOpening openSpecialFile(const QString &path)
{
    auto handle = std::make_unique<SpecialFile::Handle>();
    handle->path = path;
    // OPEN_EXISTING creates nothing: a path that is not there fails. The converted string lives
    // until the call returns.
    handle->handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                 GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle->handle == INVALID_HANDLE_VALUE)
        return {IoResult::failure(path, qt_error_string(int(GetLastError()))), nullptr};
    return {IoResult::success(path), std::make_unique<SpecialFile>(std::move(handle))};
}

}  // namespace orvendal
