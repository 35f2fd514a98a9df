/*
 * Paints registered ASCII art into a pixel buffer and describes the result in a PixelView.
 * preparePicture has to come before draw, because the height starts at 0 and draw takes it from
 * there. The view points into this object's own buffers, so the next draw overwrites what an
 * earlier view shows.
 */
#include "fake_renderer.h"

#include "engine/text_characters.h"

#include <algorithm>

namespace orvendal::testing {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

std::uint32_t pixelOf(QChar art)
{
    if (art == u'#')
        return 0xFF000000;
    if (art == u'+')
        return 0xFF7F7F7F;
    if (art == u'-')
        return 0xFF808080;
    return kWhite;
}

// Rows may differ in length and the longest counts; a character without art has no rows and takes
// no width.
int artWidth(const QStringList &rows)
{
    int width = 0;
    for (const QString &row : rows)
        width = std::max(width, int(row.size()));
    return width;
}

}  // namespace

void FakeRenderer::preparePicture(QSize picture, QSize)
{
    m_width = m_forcedWidth >= 0 ? m_forcedWidth : picture.width();
    m_height = picture.height();
}

int FakeRenderer::textWidth(const QString &text)
{
    int width = 0;
    for (const QString &character : splitCharacters(text))
        width += artWidth(m_art.value(character));
    return width;
}

PixelView FakeRenderer::draw(const QString &text, int fromRow)
{
    // Numbered before it is appended, so the first drawing is 0. Refused drawings are logged and
    // counted too: refusePictures(1, 3) refuses the second and third.
    const qsizetype drawing = m_drawn.size();
    m_drawn.append(text);
    if (drawing >= m_refusedFrom && drawing < m_refusedUntil)
        return {};
    const QStringList characters = splitCharacters(text);
    int drawnWidth = 0;
    for (const QString &character : characters)
        drawnWidth += artWidth(m_art.value(character));
    // Only this drawing is widened; m_width stays, so a later short text gets the prepared width
    // again.
    const int width = m_forcedWidth < 0 ? std::max(m_width, drawnWidth) : m_width;
    m_pixels.assign(std::size_t(width) * std::size_t(m_height), kWhite);

    QRect touched;
    int inkReach = 0;
    int left = 0;
    for (const QString &character : characters) {
        const QStringList rows = m_art.value(character);
        for (int y = 0; y < std::min(int(rows.size()), m_height); ++y) {
            for (int x = 0; x < rows[y].size() && left + x < width; ++x) {
                const std::uint32_t pixel = pixelOf(rows[y][x]);
                m_pixels[std::size_t(y) * std::size_t(width) + std::size_t(left + x)] = pixel;
                if (pixel != kWhite)
                    touched |= QRect(left + x, y, 1, 1);
                // A '-' pixel counts as touched but not as ink: the row "#-" touches two pixels
                // and has a reach of 1.
                if (rows[y][x] == u'#' || rows[y][x] == u'+')
                    inkReach = std::max(inkReach, left + x + 1);
            }
        }
        left += artWidth(rows);
    }

    PixelView view;
    view.bits = m_pixels.data();
    view.wordsPerLine = width;
    view.width = width;
    view.height = m_height;
    view.touched = touched;
    view.inkReach = inkReach;
    if (m_heldRows > 0) {
        // A copy of only those rows, so a read of any other stands out.
        const int first = std::clamp(fromRow, 0, m_height);
        // With 10 rows, 4 held and fromRow 8, the view covers rows 8 and 9 and endRow is 10. Its
        // bits then start at firstRow, not at row 0.
        const int end = std::min(first + m_heldRows, m_height);
        m_part.assign(m_pixels.begin() + std::ptrdiff_t(first) * width, m_pixels.begin() + std::ptrdiff_t(end) * width);
        m_part.push_back(kWhite); // never empty, so the view has bits
        view.bits = m_part.data();
        view.firstRow = first;
        view.endRow = end;
        view.touched &= QRect(0, first, width, end - first);
    }
    return view;
}

}  // namespace orvendal::testing
