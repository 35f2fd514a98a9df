#include "folder_write_denial.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace orvendal::testing {

namespace {

// Everyone, by the name every language of Windows knows it by.
const QString kEveryone = QStringLiteral("*S-1-1-0");

// Its output would mix with the test's.
int quietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool writable(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace

bool denyWriting(const QString &folder)
{
    // An access entry that denies writing, as the folders under Program
    // Files have. Wine keeps it but does not enforce it: there
    // tests/windows/end_to_end.sh makes the portable copy's folder one that
    // Wine does refuse, an immutable Linux folder.
    quietly(QStringLiteral("icacls"),
            {QDir::toNativeSeparators(folder), QStringLiteral("/deny"), kEveryone + QStringLiteral(":(W)")});
    return !writable(folder);
}

void allowWriting(const QString &folder)
{
    quietly(QStringLiteral("icacls"), {QDir::toNativeSeparators(folder), QStringLiteral("/remove:d"), kEveryone});
}

}  // namespace orvendal::testing
