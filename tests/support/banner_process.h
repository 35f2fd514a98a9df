#pragma once

// orvendal-banner run as a script runs it. The including test defines
// ORVENDAL_BANNER_PROGRAM, the built program's path.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace orvendal::testing {

struct CommandOutcome {
    int exitCode = -1; // -1: crashed or hung
    QByteArray out;
    QString err;
};

// Standard input is a pipe holding `input` and then closed, as for
// `printf … | orvendal-banner`: what the command reads when given no TEXT.
// `prepare` may set up more of the process before it starts.
inline CommandOutcome runCommand(const QStringList &arguments,
                                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                                 const QString &standardOutputFile = QString(), const QByteArray &input = {},
                                 const std::function<void(QProcess &)> &prepare = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    CommandOutcome outcome;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

}  // namespace orvendal::testing
