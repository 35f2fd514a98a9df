/*
 * Opens a banner in the desktop's editor: the platform fixes the command, which is looked up and
 * then started detached, and either failure comes back with the banner's path.
 */
#include "banner_viewer.h"

#include <QProcess>
#include <QStandardPaths>

namespace orvendal {

EditorCommand editorCommandFor(const QString &path)
{
#ifdef Q_OS_WIN
    return {QStringLiteral("notepad"), {path}};
#else
    // The desktop's default application for text files.
    return {QStringLiteral("xdg-open"), {path}};
#endif
}

IoResult showBannerFile(const QString &path)
{
    const EditorCommand command = editorCommandFor(path);
    // Checked first so that a missing program gets its own message.
    if (QStandardPaths::findExecutable(command.program).isEmpty()) {
        return IoResult::failure(
            path, QStringLiteral("%1 was not found, so no editor could be opened").arg(command.program));
    }
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached())
        return IoResult::failure(path, QStringLiteral("%1 could not be started").arg(command.program));
    // Success means only that the process started, not that it could show the file.
    return IoResult::success(path);
}

}  // namespace orvendal
