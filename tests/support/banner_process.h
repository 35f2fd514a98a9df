#pragma once

// orvendal-banner run as a script runs it. The including test defines
// ORVENDAL_BANNER_PROGRAM, the built program's path.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace orvendal::testing {

struct CommandOutcome {
    int exitCode = -1; // -1: crashed or hung
    QByteArray out;
    QString err;
};

inline CommandOutcome runCommand(const QStringList &arguments,
                                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                                 const QString &standardOutputFile = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), arguments);
    CommandOutcome outcome;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

}  // namespace orvendal::testing
