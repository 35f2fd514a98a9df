#include "banner_opener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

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

QProcess *openBannerFile(const QString &path, const EditorCommand &command, EditorEnded ended)
{
    using End = OpenerOutcome::End;
    const QString program = command.program;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        // Told from the event loop like every other outcome.
        QTimer::singleShot(0, [path, program, ended] { ended({path, End::Missing, program}); });
        return nullptr;
    }
    // No parent: a QProcess destroyed while it runs kills it, and with it an
    // editor still open on the banner.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(command.arguments);
    // The editor may outlive this program: it must not read or write pipes
    // that nobody serves any more.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, path, program, ended](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::CrashExit)
                             ended({path, End::Crashed, program});
                         else if (exitCode != 0)
                             ended({path, End::NoApplication, program, exitCode});
                         else
                             ended({path, End::Opened, program});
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
