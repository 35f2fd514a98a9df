#pragma once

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

// How the editor's opener ended, for the user to be told in the program's
// own words; the system's text only as a detail.
struct OpenerOutcome {
    enum class End {
        Opened,        // exit status 0
        NoApplication, // any other status: nothing opened the file (xdg-open: 3 or 4 when none takes it)
        Missing,       // the program is not installed
        NotStarted,    // it is, but could not be started
        Crashed,
    };
    QString path;
    End end = End::Opened;
    QString program;
    int exitStatus = 0;  // for NoApplication
    QString systemText;  // for NotStarted: the system's reason

    bool ok() const { return end == End::Opened; }
    static OpenerOutcome opened(const QString &path) { return {path, End::Opened, QString(), 0, QString()}; }
};

// What a failing exit status (OpenerOutcome::End::NoApplication) says, where
// the opener gives its statuses meanings: xdg-open's 2, the file was not
// found, and 4, the application it chose failed. Every other status, and
// any other opener's, says only that nothing opened the file.
enum class OpenerStatusMeaning { NothingOpened, FileNotFound, ApplicationFailed };
OpenerStatusMeaning openerStatusMeaning(const OpenerOutcome &outcome);

using EditorEnded = std::function<void(const OpenerOutcome &outcome)>;

// Starts the command on the banner file at `path` and returns at once;
// `ended` is called from the event loop when the opener has ended. A missing
// program, one that cannot start or that crashes, and any exit status but 0
// are failures. The opener is never killed, so an editor
// it waits on outlives this program; it deletes itself once it has ended.
// Returns the opener's process, or nullptr when the program was not found.
QProcess *openBannerFile(const QString &path, const EditorCommand &command, EditorEnded ended);

// Makes the process hand the program it starts standard input, output and
// error only, none of the files or sockets this program has open.
void passOnlyStandardStreams(QProcess &process);

}  // namespace orvendal
