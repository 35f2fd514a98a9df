#include "desktop/banner_opener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace orvendal {

OpenerStatusMeaning openerStatusMeaning(const OpenerOutcome &outcome)
{
    if (outcome.end != OpenerOutcome::End::NoApplication || QFileInfo(outcome.program).fileName() != u"xdg-open")
        return OpenerStatusMeaning::NothingOpened;
    if (outcome.exitStatus == 2)
        return OpenerStatusMeaning::FileNotFound;
    if (outcome.exitStatus == 4)
        return OpenerStatusMeaning::ApplicationFailed;
    return OpenerStatusMeaning::NothingOpened;
}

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
    passOnlyStandardStreams(*process);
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
