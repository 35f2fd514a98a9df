#pragma once

#include "engine/io_result.h"

#include <QString>

#include <memory>

class QFileDevice;

namespace orvendal {

// Something at the path that is neither a regular file nor a folder: a
// device, a pipe, a terminal. Renaming a file onto /dev/null as root would
// destroy the device, so these are written in place. Asked of the system,
// which follows /dev/stdout and /proc/self/fd/N to a pipe that has no name.
bool isSpecialFile(const QString &path);

// A special file opened to be written in place, or why it could not be:
// a pipe that nobody reads is refused at once (IoResult::Kind::PipeWithoutReader),
// not waited on, so that neither the command nor the window hangs.
struct [[nodiscard]] SpecialFileOpening {
    IoResult result;
    std::unique_ptr<QFileDevice> device; // unbuffered; null on failure
};

SpecialFileOpening openSpecialFile(const QString &path);

}  // namespace orvendal
