#pragma once

#include <QString>

namespace orvendal {

// The outcome of an operation on a file or a process: success, or the path
// it concerned and the system's reason, ready to be shown to the user.
struct [[nodiscard]] IoResult {
    QString path;
    QString reason; // empty on success

    bool ok() const { return reason.isEmpty(); }

    static IoResult success(const QString &path) { return {path, QString()}; }
    static IoResult failure(const QString &path, const QString &reason) { return {path, reason}; }
};

}  // namespace orvendal
