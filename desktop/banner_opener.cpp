#include "desktop/banner_opener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#endif

namespace orvendal {

EditorCommand editorCommandFor(const QString &path)
{
#ifdef Q_OS_WIN
    // QProcess quotes the path as one argument (spaces and all), and Notepad
    // takes its whole command line after its name as one file.
    return {QStringLiteral("notepad"), {path}};
#else
    // The desktop's default application for text files.
    return {QStringLiteral("xdg-open"), {path}};
#endif
}

namespace {

#ifdef Q_OS_UNIX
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
#endif

}  // namespace

QProcess *openBannerFile(const QString &path, const EditorCommand &command, EditorEnded ended)
{
    using End = OpenerOutcome::End;
    const QString program = command.program;
    // Started by the path found on PATH: Windows' own search would try the
    // program's folder and the current one first, where a stray notepad.exe
    // could stand.
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        // Told from the event loop like every other outcome.
        QTimer::singleShot(0, [path, program, ended] { ended({path, End::Missing, program, 0, QString()}); });
        return nullptr;
    }
    // No parent: a QProcess destroyed while it runs kills it, and with it an
    // editor still open on the banner.
    auto *process = new QProcess;
    process->setProgram(executable);
    process->setArguments(command.arguments);
    // The editor may outlive this program: it must not read or write pipes
    // that nobody serves any more.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
#ifdef Q_OS_UNIX
    process->setChildProcessModifier(keepOnlyStandardDescriptors);
#endif
    QObject::connect(process, &QProcess::finished, process,
                     [process, path, program, ended](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::CrashExit)
                             ended({path, End::Crashed, program, 0, QString()});
                         else if (exitCode != 0)
                             ended({path, End::NoApplication, program, exitCode, QString()});
                         else
                             ended({path, End::Opened, program, 0, QString()});
                     });
    // A crash is told by finished; a start that failed has nothing else to tell.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, path, program, ended](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         ended({path, End::NotStarted, program, 0, process->errorString()});
                     });
    process->start();
    return process;
}

}  // namespace orvendal
