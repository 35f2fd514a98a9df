#include "image_surface.h"

#include "font_families.h"
#include "font_substitutes.h"
#include "vertical_forms.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orvendal {

namespace {
constexpr float kTwipsPerInch = 1440;
constexpr double kInchesPerMetre = 1 / 0.0254;

int twipsToPixels(float twips, float twipsPerPixel)
{
    // Round up, so the scan of a slanted single character stays inside the picture.
    return std::max(1, int(std::ceil(twips / twipsPerPixel)));
}
// A picture as wide as 25 characters at 200 points holds 10 MB. On Linux it
// is asked for in huge pages where the kernel allows, so filling it costs a
// handful of page faults instead of thousands.
QImage newPicture(int width, int height)
{
#ifdef Q_OS_LINUX
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes >= kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void *memory = std::aligned_alloc(kHugePage, rounded)) {
            ::madvise(memory, rounded, MADV_HUGEPAGE); // a hint; refused is fine
            return QImage(static_cast<uchar *>(memory), width, height, bytesPerLine,
                          QImage::Format_RGB32, [](void *data) { std::free(data); }, memory);
        }
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

}  // namespace

std::pair<float, float> screenTwipsPerPixel()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen || screen->logicalDotsPerInchX() <= 0 || screen->logicalDotsPerInchY() <= 0)
        return {15.0f, 15.0f};
    return {kTwipsPerInch / float(screen->logicalDotsPerInchX()),
            kTwipsPerInch / float(screen->logicalDotsPerInchY())};
}

ImageSurface::ImageSurface() : ImageSurface(screenTwipsPerPixel()) {}

ImageSurface::ImageSurface(std::pair<float, float> twipsPerPixel)
{
    registerFontSubstitutes();
    std::tie(m_twipsPerPixelX, m_twipsPerPixelY) = twipsPerPixel;
    setFontName(kDefaultGothic);
    m_font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    setFontSize(72);
    resizeImage(1, 1);
    clear();
}

ImageSurface::~ImageSurface() = default;

void ImageSurface::setFontName(const QString &name)
{
    // Nothing chosen: keep drawing with the default gothic.
    const QString family = installedFamilyFor(name.isEmpty() ? kDefaultGothic : name);
    // Qt reads "Family [Foundry]" out of a name, so a family whose own name
    // has brackets is only found among the fallbacks, which Qt takes whole.
    m_font.setFamilies(family.contains(u'[') ? QStringList{family, family} : QStringList{family});
}

QString ImageSurface::fontName() const
{
    return QFontInfo(m_font).family();
}

void ImageSurface::setFontSize(double points)
{
    // Points become pixels through the picture's resolution, set from the screen.
    m_font.setPointSizeF(points);
}

void ImageSurface::setVerticalForms(bool on)
{
    if (on && !m_verticalForms)
        m_verticalForms = std::make_unique<VerticalForms>();
    m_useVerticalForms = on;
}

void ImageSurface::setSize(float widthTwips, float heightTwips)
{
    resizeImage(twipsToPixels(widthTwips, m_twipsPerPixelX),
                twipsToPixels(heightTwips, m_twipsPerPixelY));
}

namespace {

std::uint64_t loadPair(const uchar *at)
{
    std::uint64_t pair; // two pixels side by side
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

// Two white, or two black, pixels of the picture's format side by side.
constexpr std::uint64_t kWhitePair = ~std::uint64_t(0);
constexpr std::uint64_t kBlackPair = 0xFF000000FF000000;

// A cell's four rows of two pixels, as loaded, as its eight colours.
[[gnu::always_inline]] inline void convertPairs(const std::uint64_t pairs[4], Colour pixels[8])
{
    for (int i = 0; i < 4; ++i) {
        pixels[2 * i] = colourFromRgb(QRgb(pairs[i]));
        pixels[2 * i + 1] = colourFromRgb(QRgb(pairs[i] >> 32));
    }
}

// The cell whose top-left pixel is at row0, its rows `step` bytes apart.
[[gnu::always_inline]] inline CellRead readPairs(const uchar *row0, qsizetype step, Colour pixels[8])
{
    const std::uint64_t pairs[4] = {loadPair(row0), loadPair(row0 + step), loadPair(row0 + 2 * step),
                                    loadPair(row0 + 3 * step)};
    if ((pairs[0] & pairs[1] & pairs[2] & pairs[3]) == kWhitePair)
        return CellRead::Paper;
    if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == kBlackPair)
        return CellRead::Ink;
    convertPairs(pairs, pixels);
    return CellRead::Pixels;
}

#ifdef __SSE2__
// Paper or Ink in the byte of each of four cells whose two pixel columns,
// one bit each, are all white (or all black); 0 in the others.
constexpr std::array<std::uint32_t, 256> cellsWhoseColumns(CellRead what)
{
    std::array<std::uint32_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits)
        for (int cell = 0; cell < 4; ++cell)
            if (((bits >> 2 * cell) & 3) == 3)
                table[bits] |= std::uint32_t(what) << 8 * cell;
    return table;
}
constexpr auto kPaperCells = cellsWhoseColumns(CellRead::Paper);
constexpr auto kInkCells = cellsWhoseColumns(CellRead::Ink);
static_assert(int(CellRead::Pixels) == 0); // neither table's bit set: Pixels

// The cell's eight pixels, 0xFFRRGGBB in the picture, as 0x00BBGGRR.
[[gnu::always_inline]] inline void convertCell(const uchar *at, qsizetype step, Colour pixels[8])
{
    const auto rows = [](const uchar *upper, const uchar *lower) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(upper)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i *>(lower)));
    };
    const __m128i byte = _mm_set1_epi32(0xff), green = _mm_set1_epi32(0xff00);
    const auto convert = [&](__m128i argb) {
        const __m128i red = _mm_and_si128(_mm_srli_epi32(argb, 16), byte);
        const __m128i blue = _mm_slli_epi32(_mm_and_si128(argb, byte), 16);
        return _mm_or_si128(_mm_or_si128(red, blue), _mm_and_si128(argb, green));
    };
    _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels), convert(rows(at, at + step)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels + 4), convert(rows(at + 2 * step, at + 3 * step)));
}
#endif

}  // namespace

CellRead ImageSurface::readCell(int x, int y, Colour pixels[8]) const
{
    if (x < 0 || y < 0 || x + 1 >= m_width || y + 3 >= m_height)
        return RasterSurface::readCell(x, y, pixels); // at the edge: pixel by pixel
    // Nothing was drawn here since the last clear.
    if (x > m_dirty.right() || x + 1 < m_dirty.left() || y > m_dirty.bottom() || y + 3 < m_dirty.top())
        return CellRead::Paper;
    return readPairs(m_bits + y * m_bytesPerLine + x * 4, m_bytesPerLine, pixels);
}

int ImageSurface::readCells(int top, int first, int count, Colour *pixels, CellRead *read) const
{
    // Cells wholly inside the picture are read here, row pointers and the
    // drawn area worked out once; the rest, at the edges, cell by cell.
    const int end = first + count;
    const int inside = top >= 0 && top + 3 < m_height ? std::clamp(m_width / 2, first, end) : first;
    // Cells the drawings since the last clear may have touched.
    const bool bandTouched = top <= m_dirty.bottom() && top + 3 >= m_dirty.top();
    const int touchedFrom = bandTouched ? std::clamp(m_dirty.left() / 2, first, inside) : inside;
    const int touchedEnd = bandTouched ? std::clamp(m_dirty.right() / 2 + 1, touchedFrom, inside) : inside;

    std::fill(read, read + (touchedFrom - first), CellRead::Paper);
    const uchar *row0 = m_bits + qsizetype(top) * m_bytesPerLine + qsizetype(touchedFrom) * 8;
    const qsizetype step = m_bytesPerLine;
    int pixelCells = 0;
    int cell = touchedFrom;
#ifdef __SSE2__
    // Four cells at a time: whether each is all white or all black, in a few
    // vector operations; only the others are converted pixel by pixel.
    const __m128i white = _mm_set1_epi32(-1);
    const __m128i black = _mm_set1_epi32(int(0xFF000000u));
    const auto load = [](const uchar *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
    for (; cell + 4 <= touchedEnd; cell += 4, row0 += 32) {
        __m128i all[2], any[2];
        for (int half = 0; half < 2; ++half) {
            const uchar *at = row0 + 16 * half;
            const __m128i a = load(at), b = load(at + step), c = load(at + 2 * step), d = load(at + 3 * step);
            all[half] = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
            any[half] = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
        }
        const auto columns = [](__m128i lanes[2], __m128i colour) {
            return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(lanes[0], colour)))
                | _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(lanes[1], colour))) << 4;
        };
        // One bit a pixel column in, one byte a cell out; a cell neither all
        // white nor all black stays 0, Pixels.
        const std::uint32_t reads = kPaperCells[columns(all, white)] | kInkCells[columns(any, black)];
        const int k = cell - first;
        std::memcpy(read + k, &reads, 4);
        for (std::uint32_t pixelBytes = pixelReadMarks(reads); pixelBytes != 0; pixelBytes &= pixelBytes - 1) {
            const int j = std::countr_zero(pixelBytes) / 8;
            convertCell(row0 + 8 * j, step, pixels + 8 * (k + j));
            ++pixelCells;
        }
    }
#endif
    for (; cell < touchedEnd; ++cell, row0 += 8) {
        const int k = cell - first;
        read[k] = readPairs(row0, step, pixels + 8 * k);
        pixelCells += read[k] == CellRead::Pixels;
    }
    std::fill(read + (touchedEnd - first), read + (inside - first), CellRead::Paper);
    for (int cell = inside; cell < end; ++cell) {
        read[cell - first] = readCell(2 * cell, top, pixels + 8 * (cell - first));
        pixelCells += read[cell - first] == CellRead::Pixels;
    }
    return pixelCells;
}

void ImageSurface::setScanArea(int widthPixels, int heightPixels)
{
    m_scanArea = QRect(0, 0, widthPixels, heightPixels);
}

void ImageSurface::resizeImage(int width, int height)
{
    if (m_image.width() == width && m_image.height() == height)
        return;
    m_image = newPicture(width, height);
    m_image.setDotsPerMeterX(qRound(kTwipsPerInch / m_twipsPerPixelX * kInchesPerMetre));
    m_image.setDotsPerMeterY(qRound(kTwipsPerInch / m_twipsPerPixelY * kInchesPerMetre));
    m_image.fill(Qt::white);
    m_dirty = QRect();
    m_bits = m_image.constBits();
    m_bytesPerLine = m_image.bytesPerLine();
    m_width = width;
    m_height = height;
}

void ImageSurface::widenImage(int width)
{
    // What is drawn since the last clear stays where it is.
    QImage wider = newPicture(width, m_height);
    wider.setDotsPerMeterX(m_image.dotsPerMeterX());
    wider.setDotsPerMeterY(m_image.dotsPerMeterY());
    wider.fill(Qt::white);
    for (int y = 0; y < m_height; ++y)
        std::memcpy(wider.scanLine(y), m_image.constScanLine(y), std::size_t(m_width) * 4);
    m_image = wider;
    m_bits = m_image.constBits();
    m_bytesPerLine = m_image.bytesPerLine();
    m_width = width;
}

void ImageSurface::clear()
{
    // Only what was drawn on: the rest is still white, and a picture as wide
    // as 25 characters would otherwise be wiped for every character drawn.
    const QRect dirty = m_dirty.intersected(m_image.rect());
    if (!dirty.isEmpty()) {
        uchar *bits = m_image.bits();
        for (int y = dirty.top(); y <= dirty.bottom(); ++y)
            std::memset(bits + y * m_bytesPerLine + dirty.left() * 4, 0xff, std::size_t(dirty.width()) * 4);
    }
    m_dirty = QRect();
    m_drawingY = 0;
    m_bits = m_image.constBits(); // writing detaches the image if a copy of it is held
}

void ImageSurface::drawText(const QString &text)
{
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const QRectF cell(0, m_drawingY, m_width, m_height);
    const QRectF box = painter.boundingRect(cell, kFlags, text);
    // Italic and bold glyphs and their smoothing reach past the text's box; an
    // em on every side holds them and reaches beyond all that a scan reads.
    // Painting is clipped to it, so clear knows exactly what to wipe.
    const int margin = painter.fontMetrics().height();
    m_drawnWidth = int(std::ceil(box.right()));
    if (m_drawnWidth > m_width) {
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
    m_dirty |= reach;
    m_bits = m_image.constBits(); // painting detaches the image if a copy of it is held
    // The next text goes below, as on a printed page.
    m_drawingY = box.bottom();
}

QStringList ImageSurface::installedFonts() const
{
    return choosableFamilies();
}

}  // namespace orvendal
