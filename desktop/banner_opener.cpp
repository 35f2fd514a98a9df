#include "banner_opener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerOpener {
    Q_DECLARE_TR_FUNCTIONS(BannerOpener)
};

// Why the opener did not open the file, in the program's words where the
// status means something (xdg-open's), with the program and status as the detail.
QString exitReason(const QString &program, int exitCode)
{
    const bool xdgOpen = QFileInfo(program).fileName() == u"xdg-open";
    QString reason;
    if (xdgOpen && exitCode == 2)
        reason = BannerOpener::tr("開くファイルが見つかりませんでした");
    else if (xdgOpen && exitCode == 3)
        reason = BannerOpener::tr("テキストファイルを開くアプリケーションが見つかりませんでした");
    else if (xdgOpen && exitCode == 4)
        reason = BannerOpener::tr("テキストファイルを開くアプリケーションが開けませんでした");
    else
        reason = BannerOpener::tr("エディタを開くプログラムが失敗しました");
    return BannerOpener::tr("%1（%2 の終了ステータス %3）").arg(reason, program).arg(exitCode);
}

}  // namespace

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

QProcess *openBannerFile(const QString &path, const EditorCommand &command, EditorEnded ended)
{
    const QString program = command.program;
    // Started by the path found on PATH: Windows' own search would try the
    // program's folder and the current one first, where a stray notepad.exe
    // could stand.
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        // Told from the event loop like every other outcome.
        QTimer::singleShot(0, [path, program, ended] {
            ended(IoResult::failure(
                path, BannerOpener::tr("エディタを開くプログラム（%1）がインストールされていません").arg(program)));
        });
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
    QObject::connect(process, &QProcess::finished, process,
                     [process, path, program, ended](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::CrashExit)
                             ended(IoResult::failure(
                                 path, BannerOpener::tr("エディタを開くプログラム（%1）が異常終了しました").arg(program)));
                         else if (exitCode != 0)
                             ended(IoResult::failure(path, exitReason(program, exitCode)));
                         else
                             ended(IoResult::success(path));
                     });
    // A crash is told by finished; a start that failed has nothing else to tell.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, path, program, ended](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         ended(IoResult::failure(path, BannerOpener::tr("エディタを開くプログラム（%1）を起動できませんでした"
                                                                        "（%2）")
                                                           .arg(program, process->errorString())));
                     });
    process->start();
    return process;
}

}  // namespace orvendal
