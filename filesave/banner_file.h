#pragma once

#include "engine/banner_encoding.h"
#include "engine/banner_file_format.h"
#include "engine/io_result.h"
#include "engine/line_sink.h"
#include "engine/make_banner.h"
#include "filesave/replacement_file.h"
#include "filesave/special_file.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QFileDevice;

namespace orvendal {

struct BannerSettings;
class ProgressSink;
class TextRenderer;

// The banner file of one run, in the BannerFileFormat. Lines go to a
// temporary file beside the banner, which takes the banner's place only at
// commit, so a failed, killed or concurrent run never leaves a mixed or
// half-written banner. A device or a pipe standing at the path is written
// directly: it cannot be replaced. Symlinks are followed, and a failure
// names the file they lead to.
class BannerFile final : public LineSink {
public:
    BannerFile();
    // Without commit, what was written is thrown away.
    ~BannerFile() override;

    IoResult open(const QString &path, BannerEncoding encoding = BannerEncoding::SystemCodePage);
    // While a pipe's reader is slow, a write waits for it serving the event
    // loop for as long as `keepWaiting` says, and gives up when it says no.
    // Without it, for as long as the reader takes.
    void waitWith(KeepWaiting keepWaiting) { m_keepWaiting = std::move(keepWaiting); }
    IoResult writeLine(const QString &line);
    // Puts the lines written so far in the banner's place: the whole banner
    // after a complete run, the finished lines of a stopped one.
    IoResult commit();
    // After a failed run: throws away what was written; the previous banner stays.
    void discard();
    // Ends the file as the run ended: its lines take the banner's place when
    // it completed, or was stopped after its first line; otherwise they are
    // thrown away and the previous banner stays. The first failure, if any.
    IoResult finish(const RunResult &run);

    bool takeLine(const QString &line) override { return writeLine(line).ok(); }

    int linesWritten() const { return m_lines; }

    // The first failure since the file was opened, kept for commit.
    const IoResult &status() const { return m_status; }

private:
    IoResult openSpecialFile(const QString &path);
    void writePending();
    IoResult fail(const QString &reason, IoResult::Kind kind = IoResult::Kind::Other);

    QFileDevice *m_file = nullptr; // the replacement's, while it is open
    ReplacementFile m_replacement;
    std::unique_ptr<SpecialFile> m_special; // a device or a pipe, written in place
    KeepWaiting m_keepWaiting;
    QString m_path;
    QString m_target; // where the symlinks at m_path lead: what failures name
    BannerFileFormat m_format;
    QByteArray m_pending; // encoded lines not yet written
    IoResult m_status;
    int m_lines = 0;
};

// What became of a banner file: the run, and the file with its path and the
// system's reason when it could not be written.
struct [[nodiscard]] BannerFileOutcome {
    RunResult run;
    IoResult file;

    bool ok() const { return file.ok(); }
};

// Makes the file at `path` from what `make` hands its line sink, and
// finishes it as the run ended (BannerFile::finish).
BannerFileOutcome writeBannerFile(const QString &path, const std::function<RunResult(LineSink &)> &make,
                                  BannerEncoding encoding = BannerEncoding::SystemCodePage);

// The same for the banner of the settings, in the encoding that holds its
// glyphs; `onLine` is told how many lines the file has taken, after each.
BannerFileOutcome writeBannerFile(const QString &path, const BannerSettings &settings, TextRenderer &renderer,
                                  ProgressSink &progress, const std::function<void(int lines)> &onLine = {});

}  // namespace orvendal
