#include "render/image_renderer.h"

#include "engine/text_characters.h"

#include "engine/dark_pixel.h"
#include "engine/twips.h"
#include "render/address_space.h"
#include "render/font_families.h"
#include "render/font_substitutes.h"
#include "render/glyph_bounds.h"
#include "render/installed_glyphs.h"
#include "render/emboldened_glyphs.h"
#include "render/vertical_forms.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace orvendal {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;
// What Qt's drawing takes beside the picture, with room to spare: its glyph
// cache, its scaled colour glyphs and the buffers of HarfBuzz and of the
// paths, measured at 200 points as about 6 MB for outlines and 11 MB for
// colour emoji, at 96 dpi as at 480.
constexpr qint64 kDrawingAllowance = 16 << 20;

// Whether a picture this large and Qt's drawing in it fit the process's
// memory limits: under a limit that holds the picture alone, Qt's path
// code crashes instead of refusing.
bool roomToDrawIn(int width, int height)
{
    return addressSpaceHolds(qint64(width) * height * 4 + kDrawingAllowance);
}

// Wider than any text a run draws: a line aligned left lays out alike at any width.
constexpr qreal kMeasuringLineWidth = 1e6;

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
    // A face of its own where the family has one, else the regular face
    // emboldened here, alike at every size and on every platform.
    m_embolden = font.bold && !hasBoldFace(QFontInfo(m_font).family());
    if (m_embolden)
        m_font.setBold(false);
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
    m_image = QImage(); // its memory first
    if (!roomToDrawIn(width, height))
        return; // draw says the memory was refused
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull())
        return; // the memory was refused: draw says so
    // Points become pixels through the picture's resolution.
    m_image.setDotsPerMeterX(qRound(kTwipsPerInch / m_resolution.twipsPerPixelX * kInchesPerMetre));
    m_image.setDotsPerMeterY(qRound(kTwipsPerInch / m_resolution.twipsPerPixelY * kInchesPerMetre));
    m_image.fill(Qt::white);
    m_dirty = QRect();
}

bool ImageRenderer::widenImage(int width)
{
    // What is drawn since the last clear stays where it is.
    QImage wider;
    if (roomToDrawIn(width, m_image.height()))
        wider = QImage(width, m_image.height(), QImage::Format_RGB32);
    if (wider.isNull()) {
        m_image = QImage();
        return false;
    }
    wider.setDotsPerMeterX(m_image.dotsPerMeterX());
    wider.setDotsPerMeterY(m_image.dotsPerMeterY());
    wider.fill(Qt::white);
    for (int y = 0; y < m_image.height(); ++y)
        std::memcpy(wider.scanLine(y), m_image.constScanLine(y), std::size_t(m_image.width()) * 4);
    m_image = wider;
    return true;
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

int ImageRenderer::textWidth(const QString &text)
{
    // Measured at the picture's resolution and laid out as draw lays it out,
    // emboldened or in vertical forms as drawn: as far as the glyphs' ink
    // reaches, which is what widens the picture and the banner (an emoji
    // sequence drawn as its parts, a slanted stroke), not their advance.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(kTwipsPerInch / m_resolution.twipsPerPixelX * kInchesPerMetre));
    probe.setDotsPerMeterY(qRound(kTwipsPerInch / m_resolution.twipsPerPixelY * kInchesPerMetre));
    QTextLayout layout(text, m_font, &probe);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kMeasuringLineWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    std::optional<QGlyphRun> vertical;
    if (m_useVerticalForms)
        vertical = m_verticalForms->glyphRun(m_font, text);
    const QList<QGlyphRun> runs = vertical ? QList<QGlyphRun>{*vertical} : layout.glyphRuns();
    const QRectF ink = m_embolden ? EmboldenedGlyphs(runs).inkBounds() : glyphBounds(runs);
    // The ink's own edge: its bounds allow for smoothing, which never reaches past it.
    return ink.isEmpty() ? 0 : std::max(0, int(std::ceil(ink.right() - kSmoothingMargin)));
}

QStringList ImageRenderer::charactersWithoutGlyphs(const QString &text)
{
    // Qt falls back on any installed font for a character the font lacks;
    // where none holds it, it draws the font's box.
    QStringList missing;
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        if (hasVisibleCharacters(character) && !missing.contains(character)
            && !anyInstalledFontHas(char32_t(codePoint)))
            missing.append(character);
    }
    return missing;
}

PixelView ImageRenderer::draw(const QString &text)
{
    if (m_image.isNull())
        return {};
    clear();
    // Laid out as QPainter::drawText lays out a single line aligned left and
    // top, so the glyphs drawn are the ones measured.
    QTextLayout layout(text, m_font, &m_image);
    layout.setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(m_image.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();

    std::optional<QGlyphRun> vertical;
    if (m_useVerticalForms)
        vertical = m_verticalForms->glyphRun(m_font, text);
    const QList<QGlyphRun> runs = vertical ? QList<QGlyphRun>{*vertical} : layout.glyphRuns();
    const QRectF box = line.isValid() ? QRectF(0, 0, line.naturalTextWidth(), line.height()) : QRectF();
    std::optional<EmboldenedGlyphs> emboldened;
    if (m_embolden)
        emboldened.emplace(runs);
    const QRectF ink = emboldened ? emboldened->inkBounds() : glyphBounds(runs);

    // Slanted and bold glyphs and their smoothing may reach past the measured
    // boxes; an em on every side holds whatever they miss. Painting is
    // clipped to it, so clear knows exactly what to wipe.
    const int margin = QFontMetrics(m_font, &m_image).height();
    const int inkRight = int(std::ceil(ink.right()));
    if (inkRight > m_image.width() && !widenImage(inkRight + margin))
        return {};
    const int scanWidth = std::min(m_scanArea.isEmpty() ? 0 : m_scanArea.width(), m_image.width());
    QRect reach = (box | ink).toAlignedRect().adjusted(-margin, -margin, margin, margin) & m_image.rect();
    if (!m_scanArea.isEmpty()) {
        // The rest is never read; a run reads ink past the scan as far as it reaches.
        QRect read = m_scanArea;
        if (inkRight > scanWidth)
            read.setWidth(m_image.width());
        reach &= read;
    }

    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.setClipRect(reach);
    if (emboldened)
        emboldened->draw(painter);
    else if (vertical)
        painter.drawGlyphRun(QPointF(0, 0), *vertical);
    else if (line.isValid())
        line.draw(&painter, QPointF(0, 0));
    painter.end();
    m_dirty = reach;
    m_inkReach = inkRight > scanWidth ? darkReach(scanWidth, reach.right() + 1) : std::max(0, inkRight);
    return view();
}

int ImageRenderer::darkReach(int from, int to) const
{
    // Only the rows the scan reads: ink below them never reaches the banner.
    const int rows = std::min(m_scanArea.isEmpty() ? m_image.height() : m_scanArea.height(), m_image.height());
    int reach = from;
    for (int y = 0; y < rows; ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(m_image.constScanLine(y));
        for (int x = to - 1; x >= reach; --x) {
            if (row[x] != 0xFFFFFFFF && countsAsDark(PixelView::colourFromRgb32(row[x]))) {
                reach = x + 1;
                break;
            }
        }
    }
    return reach;
}

PixelView ImageRenderer::view() const
{
    PixelView view;
    view.bits = reinterpret_cast<const std::uint32_t *>(m_image.constBits());
    view.wordsPerLine = m_image.bytesPerLine() / 4;
    view.width = m_image.width();
    view.height = m_image.height();
    view.touched = m_dirty;
    view.inkReach = m_inkReach;
    return view;
}

}  // namespace orvendal
