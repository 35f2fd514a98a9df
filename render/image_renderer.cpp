#include "image_renderer.h"

#include "font_families.h"
#include "font_substitutes.h"
#include "vertical_forms.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <cstring>
#include <optional>

namespace orvendal {

namespace {

constexpr float kTwipsPerInch = 1440;
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

Resolution screenResolution()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen || screen->logicalDotsPerInchX() <= 0 || screen->logicalDotsPerInchY() <= 0)
        return {};
    return {kTwipsPerInch / float(screen->logicalDotsPerInchX()),
            kTwipsPerInch / float(screen->logicalDotsPerInchY())};
}

QStringList installedFonts()
{
    return choosableFamilies();
}

ImageRenderer::ImageRenderer() : ImageRenderer(screenResolution()) {}

ImageRenderer::ImageRenderer(Resolution resolution) : m_resolution(resolution)
{
    registerFontSubstitutes();
    m_font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    // Light, vertical-only hinting, what Debian's fontconfig gives by default,
    // stated rather than left to the platform: FreeType hints fully on
    // Windows, and the same font must give the same banner everywhere.
    m_font.setHintingPreference(QFont::PreferVerticalHinting);
    FontRequest font;
    font.points = 72;
    setFont(font);
    resizeImage(1, 1);
}

ImageRenderer::~ImageRenderer() = default;

void ImageRenderer::setFont(const FontRequest &font)
{
    // The size first: the name is matched at the size already set.
    m_font.setPointSizeF(font.points);
    // Nothing chosen: keep drawing with the default gothic.
    const QString family = installedFamilyFor(font.family.isEmpty() ? kDefaultGothic : font.family);
    // Qt reads "Family [Foundry]" out of a name, so a family whose own name
    // has brackets is only found among the fallbacks, which Qt takes whole.
    m_font.setFamilies(family.contains(u'[') ? QStringList{family, family} : QStringList{family});
    m_font.setItalic(font.italic);
    m_font.setBold(font.bold);
    if (font.verticalForms && !m_verticalForms)
        m_verticalForms = std::make_unique<VerticalForms>();
    m_useVerticalForms = font.verticalForms;
}

QString ImageRenderer::fontFamily() const
{
    return QFontInfo(m_font).family();
}

void ImageRenderer::preparePicture(QSize picture, QSize scanArea)
{
    resizeImage(picture.width(), picture.height());
    m_scanArea = QRect(QPoint(0, 0), scanArea);
}

void ImageRenderer::resizeImage(int width, int height)
{
    if (m_image.width() == width && m_image.height() == height) {
        clear();
        return;
    }
    m_image = QImage(width, height, QImage::Format_RGB32);
    // Points become pixels through the picture's resolution.
    m_image.setDotsPerMeterX(qRound(kTwipsPerInch / m_resolution.twipsPerPixelX * kInchesPerMetre));
    m_image.setDotsPerMeterY(qRound(kTwipsPerInch / m_resolution.twipsPerPixelY * kInchesPerMetre));
    m_image.fill(Qt::white);
    m_dirty = QRect();
}

void ImageRenderer::widenImage(int width)
{
    // What is drawn since the last clear stays where it is.
    QImage wider(width, m_image.height(), QImage::Format_RGB32);
    wider.setDotsPerMeterX(m_image.dotsPerMeterX());
    wider.setDotsPerMeterY(m_image.dotsPerMeterY());
    wider.fill(Qt::white);
    for (int y = 0; y < m_image.height(); ++y)
        std::memcpy(wider.scanLine(y), m_image.constScanLine(y), std::size_t(m_image.width()) * 4);
    m_image = wider;
}

void ImageRenderer::clear()
{
    // Only what was drawn on: the rest is still white, and a picture as wide
    // as 25 characters would otherwise be wiped for every character drawn.
    const QRect dirty = m_dirty.intersected(m_image.rect());
    for (int y = dirty.top(); y <= dirty.bottom(); ++y)
        std::memset(m_image.scanLine(y) + dirty.left() * 4, 0xff, std::size_t(dirty.width()) * 4);
    m_dirty = QRect();
}

PixelView ImageRenderer::draw(const QString &text)
{
    clear();
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const QRectF cell(0, 0, m_image.width(), m_image.height());
    const QRectF box = painter.boundingRect(cell, kFlags, text);
    // Italic and bold glyphs and their smoothing reach past the text's box; an
    // em on every side holds them and reaches beyond all that a scan reads.
    // Painting is clipped to it, so clear knows exactly what to wipe.
    const int margin = painter.fontMetrics().height();
    m_drawnWidth = int(std::ceil(box.right()));
    if (m_drawnWidth > m_image.width()) {
        painter.end();
        widenImage(m_drawnWidth + margin);
        painter.begin(&m_image);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
    }
    QRect reach = box.toAlignedRect().adjusted(-margin, -margin, margin, margin) & m_image.rect();
    if (!m_scanArea.isEmpty()) {
        // The rest is never read; a run reads a wider drawing as far as it reaches.
        QRect read = m_scanArea;
        if (m_drawnWidth > read.width())
            read.setWidth(m_image.width());
        reach &= read;
    }
    painter.setClipRect(reach);
    std::optional<QGlyphRun> vertical;
    if (m_useVerticalForms)
        vertical = m_verticalForms->glyphRun(painter.font(), text);
    if (vertical)
        painter.drawGlyphRun(cell.topLeft(), *vertical);
    else
        painter.drawText(cell, kFlags, text);
    painter.end();
    m_dirty = reach;
    return view();
}

PixelView ImageRenderer::view() const
{
    PixelView view;
    view.bits = reinterpret_cast<const std::uint32_t *>(m_image.constBits());
    view.wordsPerLine = m_image.bytesPerLine() / 4;
    view.width = m_image.width();
    view.height = m_image.height();
    view.touched = m_dirty;
    view.drawnWidth = m_drawnWidth;
    return view;
}

}  // namespace orvendal
