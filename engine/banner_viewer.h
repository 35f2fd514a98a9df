#pragma once

#include "io_result.h"

#include <QString>
#include <QStringList>

namespace orvendal {

struct EditorCommand {
    QString program;
    QStringList arguments;
};

// The desktop's text editor for the file: xdg-open on Linux, notepad on Windows.
// The path is one argument, never passed through a shell.
EditorCommand editorCommandFor(const QString &path);

// Starts the editor on the file without waiting for it.
IoResult showBannerFile(const QString &path);

}  // namespace orvendal
