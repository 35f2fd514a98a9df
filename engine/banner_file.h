#pragma once

#include "block_writer.h"
#include "io_result.h"
#include "line_sink.h"

#include <QStringEncoder>

#include <memory>

class QFileDevice;

namespace orvendal {

// "Vorlett（無題）.txt" in the given directory, joined with one separator.
QString bannerFilePath(const QString &directory);
// The folder the window's banner goes into: the program's own when
// `besideProgram`, as an unpacked copy always has; otherwise, as for an
// installed copy, the user's documents folder, when one is known.
QString bannerDirectory(const QString &programDirectory, bool besideProgram, const QString &documentsDirectory);
// The folder the programs were built to be installed in: its copy never
// writes there, not even for root, who could.
bool isInstalledProgramDirectory(const QString &programDirectory);
// The banner file of the running program, in its bannerDirectory(): beside a
// copy that is not installed and whose folder can be written. The documents
// folder is made when it is chosen and missing; if that fails, opening the
// file says so with this path.
QString defaultBannerFilePath();

// The banner file of one run: one CR LF line per band in the system's
// multibyte encoding. Lines go to a temporary file beside the banner, which
// takes the banner's place only at commit, so a failed, killed or
// concurrent run never leaves a mixed or half-written banner. A device or a
// pipe standing at the path is written directly: it cannot be replaced.
class BannerFile final : public LineSink {
public:
    BannerFile();
    // Without commit, what was written is thrown away.
    ~BannerFile() override;

    IoResult open(const QString &path);
    IoResult writeLine(const QString &line);
    // Puts the lines written so far in the banner's place: the whole banner
    // after a complete run, the finished lines of a stopped one.
    IoResult commit();
    // After a failed run: throws away what was written; the previous banner stays.
    void discard();

    bool takeLine(const QString &line) override { return writeLine(line).ok(); }

    // The first failure since the file was opened, kept for commit.
    const IoResult &status() const { return m_status; }

private:
    void sendPending();
    IoResult fail(const QString &reason);

    std::unique_ptr<QFileDevice> m_file; // a QSaveFile, or a QFile for a device
    // Writes the blocks while the next lines are made; gone before m_file.
    std::unique_ptr<BlockWriter> m_writer;
    QString m_path;
    QString m_target; // where m_path's symlinks lead, found at open
    QStringEncoder m_encoder{QStringConverter::System};
    QByteArray m_pending; // encoded lines not yet handed to the writer
    IoResult m_status;
};

}  // namespace orvendal
