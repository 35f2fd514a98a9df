#pragma once

#include "io_result.h"
#include "line_sink.h"

#include <QFile>
#include <QStringEncoder>

namespace orvendal {

// "Vorlett（無題）.txt" in the given directory, joined with one separator.
QString BannerFilePath(const QString &directory);
// The same in the directory of the running program.
QString DefaultBannerFilePath();

// The banner file of one run: replaced on open, one CR LF line per band in the
// system's multibyte encoding. Lines go out whole, a few dozen kilobytes at a
// time and all of them at close, so a program ended mid-run leaves only
// complete lines.
class BannerFile final : public LineSink {
public:
    BannerFile() = default;
    ~BannerFile() override;

    IoResult OpenBannerFile(const QString &path);
    IoResult WriteBannerLine(const QString &line);
    IoResult CloseBannerFile();
    // After a failed run: closes and deletes what was written, so no half
    // banner is left to be taken for a whole one. A directory, a device or a
    // symlink standing at the path is not ours and stays. True when removed.
    bool RemoveBannerFile();

    bool TakeLine(const QString &line) override { return WriteBannerLine(line).ok(); }

    // The first failure since the file was opened, kept for CloseBannerFile.
    const IoResult &status() const { return m_status; }

private:
    IoResult writePending();
    IoResult fail(const QString &reason);

    QFile m_file;
    QStringEncoder m_encoder{QStringConverter::System};
    QByteArray m_pending; // whole encoded lines not yet written
    qint64 m_completeBytes = 0;
    IoResult m_status;
};

}  // namespace orvendal
