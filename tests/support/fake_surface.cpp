/*
 * Keeps a bitmap that setSize allocates, drawText paints with ASCII art and pixel reads back one
 * point at a time. The bitmap persists between drawings, so a caller that wants a blank picture
 * calls clear first.
 */
#include "fake_surface.h"

#include "text_characters.h"

#include <cmath>

namespace orvendal::testing {

void FakeSurface::setSize(float widthTwips, float heightTwips)
{
    // Part pixels round up: 1250 twips at 15 a pixel is 83.33, so 84. This also undoes any
    // widening by an earlier drawText.
    m_width = m_forcedWidth >= 0 ? m_forcedWidth : int(std::ceil(widthTwips / m_twipsPerPixel));
    m_height = int(std::ceil(heightTwips / m_twipsPerPixel));
    m_pixels.assign(std::size_t(m_width) * std::size_t(m_height), 0x00FFFFFF);
}

void FakeSurface::clear()
{
    std::fill(m_pixels.begin(), m_pixels.end(), 0x00FFFFFF);
}

void FakeSurface::drawText(const QString &text)
{
    m_drawn.append(text);
    m_drawnWidth = 0;
    for (const QString &character : splitCharacters(text)) {
        int width = 0;
        for (const QString &row : m_art.value(character))
            width = std::max(width, int(row.size()));
        m_drawnWidth += width;
    }
    if (m_drawnWidth > m_width && m_forcedWidth < 0) {
        std::vector<Colour> wider(std::size_t(m_drawnWidth) * std::size_t(m_height), 0x00FFFFFF);
        // Copied row by row because the row length changes; the added columns stay white.
        for (int y = 0; y < m_height; ++y)
            std::copy_n(m_pixels.begin() + std::ptrdiff_t(y) * m_width, m_width,
                        wider.begin() + std::ptrdiff_t(y) * m_drawnWidth);
        m_pixels = std::move(wider);
        m_width = m_drawnWidth;
    }
    int left = 0;
    for (const QString &character : splitCharacters(text)) {
        const QStringList rows = m_art.value(character);
        int width = 0;
        for (int y = 0; y < rows.size(); ++y) {
            width = std::max(width, int(rows[y].size()));
            for (int x = 0; x < rows[y].size(); ++x) {
                const int px = left + x;
                // Skips the pixel but not the row, so art taller than the picture still counts
                // towards the character's width below.
                if (px >= m_width || y >= m_height)
                    continue;
                const QChar c = rows[y][x];
                Colour &pixel = m_pixels[std::size_t(y) * m_width + px];
                // Other art characters leave the pixel as it was, so a blank does not erase
                // earlier ink.
                if (c == u'#')
                    pixel = 0;
                else if (c == u'+')
                    pixel = 0x007F7F7F;
                else if (c == u'-')
                    pixel = 0x00808080;
            }
        }
        left += width;
    }
}

Colour FakeSurface::pixel(int x, int y) const
{
    // Recorded before the bounds check, so reads outside the picture are listed too.
    if (m_recordReads)
        m_reads.append(QPoint(x, y));
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return kInvalidColour;
    return m_pixels[std::size_t(y) * m_width + x];
}

}  // namespace orvendal::testing
