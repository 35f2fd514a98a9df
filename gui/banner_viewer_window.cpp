#include "gui/banner_viewer_window.h"

#include "desktop/banner_opener.h"
#include "engine/banner_file_format.h"
#include "gui/opener_failure_text.h"
#include "gui/program_icon.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace orvendal {

namespace {

// The desktop's fixed-pitch font, or where that does not say it is one (Noto
// Sans Mono declares no fixed pitch), the first family that does.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        font.setFamilies({family});
        if (QFontInfo(font).fixedPitch())
            return font;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}  // namespace

BannerViewerWindow::BannerViewerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("bannerViewer"));
    setWindowIcon(programIcon());

    m_reasonLabel = new QLabel(this);
    m_reasonLabel->setObjectName(QStringLiteral("reasonLabel"));
    m_reasonLabel->setWordWrap(true);

    m_detailLabel = new QLabel(this);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_pathLabel = new QLabel(this);
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pathLabel->setWordWrap(true);

    m_bannerView = new QPlainTextEdit(this);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    m_bannerView->setReadOnly(true);
    // A banner's columns line up only unbroken and in a fixed pitch.
    m_bannerView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_bannerView->setFont(fixedPitchFont());

    m_copyButton = new QPushButton(tr("クリップボードにコピー"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &BannerViewerWindow::copyBanner);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_reasonLabel);
    layout->addWidget(m_detailLabel);
    layout->addWidget(m_pathLabel);
    layout->addWidget(m_bannerView, 1);
    layout->addLayout(buttons);
}

BannerViewerWindow::~BannerViewerWindow() = default;

IoResult BannerViewerWindow::showBanner(const OpenerOutcome &editorFailure, const QWidget *over)
{
    const QString &path = editorFailure.path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(path, file.errorString());
    // In the system's code page or in UTF-8 after its mark, with CR LF line ends.
    m_banner = bannerFileText(file.readAll());

    setWindowTitle(QStringLiteral("%1 - Orvendal").arg(QFileInfo(path).fileName()));
    m_reasonLabel->setText(tr("%1バナーはここに表示します．").arg(openerFailureReason(editorFailure)));
    const QString detail = openerFailureDetail(editorFailure);
    m_detailLabel->setText(detail);
    m_detailLabel->setVisible(!detail.isEmpty());
    m_pathLabel->setText(tr("ファイル：%1").arg(path));
    m_bannerView->setPlainText(m_banner);

    // As large as the banner, within most of the screen; beyond that it scrolls.
    const QFontMetrics metrics(m_bannerView->font());
    const QStringList lines = m_banner.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int edges = 2 * (m_bannerView->frameWidth() + int(m_bannerView->document()->documentMargin()))
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize view(width + edges, int(lines.size()) * metrics.lineSpacing() + edges);
    const QMargins margins = layout()->contentsMargins();
    QSize wanted(view.width() + margins.left() + margins.right(),
                 sizeHint().height() - m_bannerView->sizeHint().height() + view.height());
    if (const QScreen *target = screen())
        wanted = wanted.boundedTo(target->availableGeometry().size() * 3 / 4);
    resize(wanted.expandedTo(QSize(480, 320)));
    if (over) {
        // Over the main window, where the user looks; on its screen, whole if it fits.
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(over->frameGeometry().center());
        if (const QScreen *target = over->screen()) {
            const QRect free = target->availableGeometry();
            placed.moveRight(std::min(placed.right(), free.right()));
            placed.moveBottom(std::min(placed.bottom(), free.bottom()));
            placed.moveLeft(std::max(placed.left(), free.left()));
            placed.moveTop(std::max(placed.top(), free.top()));
        }
        move(placed.topLeft());
    }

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
