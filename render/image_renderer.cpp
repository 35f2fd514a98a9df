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
// The glyphs' pictures kept for a font: every common kanji at the default size.
constexpr qsizetype kGlyphBudgetBytes = 64 * 1024 * 1024;
// Characters whose widths are kept, for the check before each banner.
constexpr qsizetype kKeptWidths = 4096;
// Characters whose fonts are known, for the notice after each banner.
constexpr qsizetype kKeptInstalledGlyphs = 65536;

// A white picture at the resolution, or a null one when the memory was refused.
QImage whitePicture(int width, int height, const Resolution &resolution)
{
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // Points become pixels through the picture's resolution.
    picture.setDotsPerMeterX(qRound(kTwipsPerInch / resolution.twipsPerPixelX * kInchesPerMetre));
    picture.setDotsPerMeterY(qRound(kTwipsPerInch / resolution.twipsPerPixelY * kInchesPerMetre));
    picture.fill(Qt::white);
    return picture;
}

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

void keepGlyphDrawingFromTheEnvironment()
{
    qunsetenv("QT_MAX_CACHED_GLYPH_SIZE");
}

ImageRenderer::ImageRenderer() : ImageRenderer(screenResolution()) {}

ImageRenderer::ImageRenderer(Resolution resolution, qsizetype heldPixels)
    : m_resolution(resolution), m_heldPixels(heldPixels), m_tiles(kGlyphBudgetBytes)
{
    registerFontSubstitutes();
    m_probe = whitePicture(1, 1, resolution);
    m_font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    // Light, vertical-only hinting, what Debian's fontconfig gives by default,
    // stated rather than left to the platform: FreeType hints fully on
    // Windows, and the same font must give the same banner everywhere.
    m_font.setHintingPreference(QFont::PreferVerticalHinting);
    FontRequest font;
    font.points = 72;
    setFont(font);
    preparePicture(QSize(1, 1), QSize());
}

ImageRenderer::~ImageRenderer() = default;

void ImageRenderer::setFont(const FontRequest &font)
{
    // A stream of banners sets the same font for each: its glyphs are kept.
    if (m_fontSet && font == m_request)
        return;
    m_request = font;
    m_fontSet = true;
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
    m_margin = QFontMetrics(m_font, &m_probe).height();
    m_tiles.clear();
    m_widths.clear();
    m_ownGlyphs = QRawFont();
    m_laidOut = false;
}

QString ImageRenderer::fontFamily() const
{
    return QFontInfo(m_font).family();
}

void ImageRenderer::preparePicture(QSize picture, QSize scanArea)
{
    m_picture = picture;
    m_width = picture.width();
    m_scanArea = QRect(QPoint(0, 0), scanArea);
    m_laidOut = false;
}

int ImageRenderer::textWidth(const QString &text)
{
    if (const auto kept = m_widths.constFind(text); kept != m_widths.constEnd())
        return *kept;
    // Measured at the picture's resolution and laid out as draw lays it out,
    // emboldened or in vertical forms as drawn: as far as the glyphs' ink
    // reaches, which is what widens the picture and the banner (an emoji
    // sequence drawn as its parts, a slanted stroke), not their advance.
    const QRectF ink = m_tiles.inkBounds(glyphRuns(text, kMeasuringLineWidth).runs, m_embolden);
    // The ink's own edge: its bounds allow for smoothing, which never reaches past it.
    const int width = ink.isEmpty() ? 0 : std::max(0, int(std::ceil(ink.right() - kSmoothingMargin)));
    if (m_widths.size() >= kKeptWidths)
        m_widths.clear();
    m_widths.insert(text, width);
    return width;
}

QStringList ImageRenderer::charactersWithoutGlyphs(const QString &text)
{
    // Qt falls back on any installed font for a character the font lacks;
    // where none holds it, it draws the font's box.
    QStringList missing;
    if (!m_ownGlyphs.isValid())
        m_ownGlyphs = QRawFont::fromFont(m_font);
    for (const uint codePoint : text.toUcs4()) {
        // The font's own, else asked of fontconfig once a character: a stream
        // of banners asks for every one.
        if (m_ownGlyphs.supportsCharacter(codePoint))
            continue;
        auto held = m_installedGlyphs.constFind(char32_t(codePoint));
        if (held == m_installedGlyphs.constEnd()) {
            if (m_installedGlyphs.size() >= kKeptInstalledGlyphs)
                m_installedGlyphs.clear();
            held = m_installedGlyphs.insert(char32_t(codePoint), anyInstalledFontHas(char32_t(codePoint)));
        }
        if (*held)
            continue;
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        if (hasVisibleCharacters(character) && !missing.contains(character))
            missing.append(character);
    }
    return missing;
}

ImageRenderer::LaidOutText ImageRenderer::glyphRuns(const QString &text, qreal lineWidth)
{
    // Laid out as QPainter::drawText lays out a single line aligned left and
    // top, so the glyphs drawn are the ones measured.
    QTextLayout layout(text, m_font, &m_probe);
    layout.setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();

    LaidOutText laidOut;
    laidOut.box = line.isValid() ? QRectF(0, 0, line.naturalTextWidth(), line.height()) : QRectF();
    std::optional<QGlyphRun> vertical;
    if (m_useVerticalForms)
        vertical = m_verticalForms->glyphRun(m_font, text);
    laidOut.runs = vertical ? QList<QGlyphRun>{*vertical} : layout.glyphRuns();
    return laidOut;
}

bool ImageRenderer::layOut(const QString &text)
{
    const LaidOutText laidOut = glyphRuns(text, m_width);
    const QRectF box = laidOut.box;
    m_placed = m_tiles.place(laidOut.runs, m_embolden);
    if (m_placed.refused)
        return false;
    const QRectF ink = m_placed.inkBounds;

    // What is drawn since the picture was prepared stays where it is.
    m_inkRight = int(std::ceil(ink.right()));
    if (m_inkRight > m_width)
        m_width = m_inkRight + m_margin;
    const QRect picture(0, 0, m_width, m_picture.height());
    const int scanWidth = std::min(m_scanArea.isEmpty() ? 0 : m_scanArea.width(), m_width);
    // Slanted and bold glyphs and their smoothing may reach past the measured
    // boxes; an em on every side holds whatever they miss. Painting is
    // clipped to it, so clearing knows exactly what to wipe.
    m_reach = (box | ink).toAlignedRect().adjusted(-m_margin, -m_margin, m_margin, m_margin) & picture;
    m_read = picture;
    if (!m_scanArea.isEmpty()) {
        // The rest is never read; a run reads ink past the scan as far as it reaches.
        m_read = m_scanArea & picture;
        if (m_inkRight > scanWidth)
            m_read.setRight(picture.right());
        m_reach &= m_read;
    }
    m_scanWidth = scanWidth;
    m_inkReachKnown = m_inkRight <= scanWidth;
    m_inkReach = std::max(0, m_inkRight);
    m_text = text;
    m_laidOut = true;
    return true;
}

ImageRenderer::Part ImageRenderer::partFrom(int fromRow) const
{
    // Only what the scan reads is held, and so made white: nothing is ever
    // drawn on the rest. A fresh picture as wide as 25 characters would
    // otherwise be cleared whole to draw one of them at a time.
    const int width = std::max(1, m_read.right() + 1);
    const int readEnd = m_read.bottom() + 1;
    if (qsizetype(width) * readEnd <= m_heldPixels)
        return {0, readEnd, width};
    // A larger one in parts of whole bands.
    const int rows = std::max<qsizetype>(4, m_heldPixels / width / 4 * 4);
    const int first = std::clamp(fromRow, 0, readEnd);
    return {first, int(std::min<qsizetype>(first + rows, readEnd)), width};
}

bool ImageRenderer::hold(const Part &part)
{
    const int rows = std::max(1, part.end - part.first);
    if (m_image.width() == part.width && m_image.height() == rows) {
        // Only what was drawn on: the rest is still white, and a picture as
        // wide as 25 characters would otherwise be wiped for every character drawn.
        const QRect dirty = m_dirty.translated(0, -m_imageTop) & m_image.rect();
        for (int y = dirty.top(); y <= dirty.bottom(); ++y)
            std::memset(m_image.scanLine(y) + dirty.left() * 4, 0xff, std::size_t(dirty.width()) * 4);
    } else {
        m_image = QImage(); // the old picture's memory first
        if (!roomToDrawIn(part.width, rows))
            return false;
        m_image = whitePicture(part.width, rows, m_resolution);
        if (m_image.isNull())
            return false;
    }
    m_imageTop = part.first;
    m_dirty = QRect();
    return true;
}

void ImageRenderer::paint(const QRect &area)
{
    const QRect clip = area & QRect(0, m_imageTop, m_image.width(), m_image.height());
    if (clip.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.translate(0, -m_imageTop);
    painter.setClipRect(clip);
    painter.setPen(Qt::black);
    m_placed.draw(painter);
    painter.end();
    m_dirty = clip;
}

PixelView ImageRenderer::draw(const QString &text, int fromRow)
{
    if ((!m_laidOut || text != m_text) && !layOut(text)) {
        m_image = QImage();
        return {};
    }
    const Part part = partFrom(fromRow);
    const bool allRead = part.first <= m_read.top() && part.end > m_read.bottom();
    if (!m_inkReachKnown && !allRead) {
        // Ink past the scan widens every band: how far it reaches is found
        // first, drawing only that side of each part.
        m_inkReach = darkReachByParts(m_scanWidth, m_reach.right() + 1);
        if (m_inkReach < 0) {
            m_image = QImage();
            return {};
        }
        m_inkReachKnown = true;
    }
    if (!hold(part)) {
        m_image = QImage();
        return {};
    }
    paint(m_reach);
    if (!m_inkReachKnown) {
        m_inkReach = darkReach(m_scanWidth, m_reach.right() + 1);
        m_inkReachKnown = true;
    }
    return view();
}

int ImageRenderer::darkReach(int from, int to) const
{
    // Only the rows the scan reads: ink below them never reaches the banner.
    const int first = std::max(m_imageTop, m_read.top());
    const int end = std::min(m_imageTop + m_image.height(), m_read.bottom() + 1);
    to = std::min(to, m_image.width());
    int reach = from;
    for (int y = first; y < end; ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(m_image.constScanLine(y - m_imageTop));
        for (int x = to - 1; x >= reach; --x) {
            if (row[x] != 0xFFFFFFFF && countsAsDark(PixelView::colourFromRgb32(row[x]))) {
                reach = x + 1;
                break;
            }
        }
    }
    return reach;
}

int ImageRenderer::darkReachByParts(int from, int to)
{
    int reach = from;
    for (Part part = partFrom(m_read.top()); part.first < part.end; part = partFrom(part.end)) {
        if (!hold(part))
            return -1;
        paint(m_reach & QRect(QPoint(from, m_reach.top()), QPoint(m_reach.right(), m_reach.bottom())));
        reach = std::max(reach, darkReach(reach, to));
    }
    return reach;
}

PixelView ImageRenderer::view() const
{
    PixelView view;
    view.bits = reinterpret_cast<const std::uint32_t *>(m_image.constBits());
    view.wordsPerLine = m_image.bytesPerLine() / 4;
    view.width = m_width;
    view.height = m_picture.height();
    view.firstRow = m_imageTop;
    view.endRow = m_imageTop + m_image.height();
    view.heldWidth = m_image.width();
    view.touched = m_dirty;
    view.inkReach = m_inkReach;
    return view;
}

}  // namespace orvendal
