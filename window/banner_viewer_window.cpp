/*
 * Shows a banner file in a window of its own when the text editor could not be started. The
 * constructor builds the widgets once; showBanner then reads the file named by the failed result,
 * fills the widgets, sizes the window to the text and brings it forward. The decoded text stays in
 * m_banner, which copyBanner later puts on the clipboard.
 */
#include "banner_viewer_window.h"

#include "program_icon.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace orvendal {

// Qt::Window keeps this a top-level window even when a parent is given; the parent still deletes
// it.
BannerViewerWindow::BannerViewerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("bannerViewer"));
    setWindowIcon(programIcon());

    m_reasonLabel = new QLabel(this);
    m_reasonLabel->setObjectName(QStringLiteral("reasonLabel"));
    m_reasonLabel->setWordWrap(true);

    m_pathLabel = new QLabel(this);
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pathLabel->setWordWrap(true);

    m_bannerView = new QPlainTextEdit(this);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    m_bannerView->setReadOnly(true);
    // A banner's columns line up only unbroken and in a fixed pitch.
    m_bannerView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_bannerView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_copyButton = new QPushButton(tr("クリップボードにコピー"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &BannerViewerWindow::copyBanner);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_reasonLabel);
    layout->addWidget(m_pathLabel);
    layout->addWidget(m_bannerView, 1);
    layout->addLayout(buttons);
}

BannerViewerWindow::~BannerViewerWindow() = default;

IoResult BannerViewerWindow::showBanner(const IoResult &editorFailure)
{
    const QString &path = editorFailure.path;
    QFile file(path);
    // A file that cannot be opened returns here, before any widget changes, so an earlier banner
    // stays as it was and the window is not raised.
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(path, file.errorString());
    // The window writes the system's encoding with CR LF line ends.
    QStringDecoder decode(QStringConverter::System);
    m_banner = decode(file.readAll());
    m_banner.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    setWindowTitle(QStringLiteral("%1 - Orvendal").arg(QFileInfo(path).fileName()));
    m_reasonLabel->setText(tr("テキストエディタで開けなかったので、ここに表示します．（%1）").arg(editorFailure.reason));
    m_pathLabel->setText(tr("ファイル：%1").arg(path));
    m_bannerView->setPlainText(m_banner);

    // As large as the banner, within most of the screen; beyond that it scrolls.
    const QFontMetrics metrics(m_bannerView->font());
    int columns = 0;
    // A final line feed adds an empty last entry, and empty text still gives one, so the height
    // below is never based on zero lines.
    const QStringList lines = m_banner.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        columns = std::max(columns, metrics.horizontalAdvance(line));
    // The widest line plus four average characters, and four spare lines, leave room for frame,
    // margins and scroll bars.
    QSize wanted(columns + 4 * metrics.averageCharWidth(), int(lines.size() + 4) * metrics.lineSpacing());
    wanted += QSize(0, m_reasonLabel->sizeHint().height() + m_pathLabel->sizeHint().height()
                           + m_copyButton->sizeHint().height());
    if (const QScreen *target = screen())
        wanted = wanted.boundedTo(target->availableGeometry().size() * 3 / 4);
    // The minimum is applied last, so it wins over the three-quarter cap: 1920 x 1040 available
    // caps the window at 1440 x 780, but a tiny screen still gets 480 x 320.
    resize(wanted.expandedTo(QSize(480, 320)));

    show();
    raise();
    activateWindow();
    return IoResult::success(path);
}

void BannerViewerWindow::copyBanner()
{
    QGuiApplication::clipboard()->setText(m_banner);
}

}  // namespace orvendal
