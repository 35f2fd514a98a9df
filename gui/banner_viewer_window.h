#pragma once

#include "engine/io_result.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvendal {

struct OpenerOutcome;

// Orvendal's own view of a banner, for when no editor opened it: why, the
// file's path, the banner in a fixed-pitch font, scrollable both ways, a
// button that copies the whole banner to the clipboard and says so, and one
// that closes the window (as Escape does). A plain window beside the main
// one; neither waits on the other.
class BannerViewerWindow final : public QWidget {
    Q_OBJECT

public:
    explicit BannerViewerWindow(QWidget *parent = nullptr);
    ~BannerViewerWindow() override;

    // Reads the banner file that no editor opened and shows it beside `over`
    // (the main window) where the screen has room, else over it, with why it
    // did not open; the reason takes the focus, so a screen reader reads it
    // first. A file that cannot be read, or a pipe or a device at the path,
    // is not shown: the result says why.
    IoResult showBanner(const OpenerOutcome &editorFailure, const QWidget *over = nullptr);

private:
    void copyBanner();

    QString m_banner; // as the file holds it, with LF line ends
    QLabel *m_reasonLabel = nullptr;
    QLabel *m_detailLabel = nullptr; // what the system said, if anything
    QLabel *m_pathLabel = nullptr;
    QPlainTextEdit *m_bannerView = nullptr;
    QPushButton *m_copyButton = nullptr;
    QLabel *m_copiedLabel = nullptr; // shown once this banner is copied
    QPushButton *m_closeButton = nullptr;
};

}  // namespace orvendal
