#pragma once

#include "io_result.h"

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace orvendal {

struct EditorCommand {
    QString program;
    QStringList arguments;
};

// The desktop's text editor for the file: xdg-open on Linux, notepad on Windows.
// The path is one argument, never passed through a shell.
EditorCommand editorCommandFor(const QString &path);

// How the editor's opener ended: success only when it exited with status 0.
using EditorEnded = std::function<void(const IoResult &result)>;

// Starts the command on the banner file at `path` and returns at once;
// `ended` is called from the event loop when the opener has ended. A missing
// program, one that cannot start or that crashes, and any exit status but 0
// are failures naming the program. The opener is never killed, so an editor
// it waits on outlives this program; it deletes itself once it has ended.
// Returns the opener's process, or nullptr when the program was not found.
QProcess *openBannerFile(const QString &path, const EditorCommand &command, EditorEnded ended);

}  // namespace orvendal
