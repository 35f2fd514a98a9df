/*
 * Denies writing by permissions, or for root by the immutable flag, and reports whether it worked
 * by trying to create a file.
 */
#include "folder_write_denial.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace orvendal::testing {

namespace {

// Its output would mix with the test's.
int quietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program that cannot start, hangs or crashes gives -1.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool writable(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace

bool denyWriting(const QString &folder)
{
    // Root writes whatever the permissions say; not into an immutable folder.
    if (::geteuid() == 0)
        quietly(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    else
        ::chmod(QFile::encodeName(folder).constData(), 0555);
    // The exit code of chattr is not looked at: where a file system has no such flag, the probe
    // file can still be made and the answer is false.
    return !writable(folder);
}

void allowWriting(const QString &folder)
{
    // The flag goes first, as an immutable folder refuses chmod too.
    if (::geteuid() == 0)
        quietly(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

}  // namespace orvendal::testing
