#pragma once

#include "engine/io_result.h"

#include <QString>

#include <functional>
#include <memory>

namespace orvendal {

// Something at the path that is neither a regular file nor a folder: a
// device, a pipe, a terminal; or one of the process's own descriptors named
// by /dev/stdout, /dev/fd/N or /proc/self/fd/N, whatever it leads to.
// Renaming a file onto /dev/null as root would destroy the device, and
// replacing the file behind `>> log` would lose the log, so these are
// written in place.
bool isSpecialFile(const QString &path);

// Asked while a slow reader keeps a write waiting, after the program's
// events have had their turn: whether to go on waiting.
using KeepWaiting = std::function<bool()>;

// A special file open to be written in place.
class SpecialFile {
public:
    struct Handle; // the platform's
    explicit SpecialFile(std::unique_ptr<Handle> handle);
    ~SpecialFile();
    SpecialFile(const SpecialFile &) = delete;
    SpecialFile &operator=(const SpecialFile &) = delete;

    // Writes all of the bytes, or says why not: a reader that stopped
    // reading (IoResult::Kind::ReaderStopped) among the system's reasons.
    // A reader that is slow is waited for where the system can wait for
    // it and go on serving the event loop, for as long as `keepWaiting`
    // says (without one, as long as it takes); a run asked to stop leaves
    // the rest unwritten.
    IoResult write(const char *bytes, qint64 size, const KeepWaiting &keepWaiting);
    // What the system said at the end, if anything.
    IoResult close();

private:
    std::unique_ptr<Handle> m_handle;
};

// A special file opened to be written in place, or why it could not be:
// a pipe that nobody reads is refused at once (IoResult::Kind::PipeWithoutReader),
// not waited on, so that neither the command nor the window hangs.
struct [[nodiscard]] SpecialFileOpening {
    IoResult result;
    std::unique_ptr<SpecialFile> file; // null on failure
};

SpecialFileOpening openSpecialFile(const QString &path);

}  // namespace orvendal
