#pragma once

#include "engine/text_renderer.h"

#include <QHash>
#include <QStringList>

#include <limits>
#include <vector>

namespace orvendal::testing {

// ASCII art in place of real font rendering. Each character is drawn as the
// art registered for it ('#' black, '+' grey 127, '-' grey 128, anything else
// white), characters side by side from the left edge; the view it hands back
// says the drawing touched exactly the art's dark pixels' bounding box, and
// that its ink reaches one past its rightmost dark ('#' or '+') pixel.
class FakeRenderer final : public TextRenderer {
public:
    explicit FakeRenderer(float twipsPerPixel = 15) : m_resolution{twipsPerPixel, twipsPerPixel} {}

    void setArt(const QString &character, const QStringList &rows) { m_art.insert(character, rows); }
    // A picture narrower than the layout asks for, so the scan runs past its edge.
    void forceWidth(int pixels) { m_forcedWidth = pixels; }
    // The pictures of the drawings numbered `from` (from 0) to before `until`
    // refused, as when memory runs out for a while.
    void refusePictures(int from = 0, int until = std::numeric_limits<int>::max())
    {
        m_refusedFrom = from;
        m_refusedUntil = until;
    }
    // Each drawing handed back this many rows at a time, as a large picture is.
    void holdRows(int rows) { m_heldRows = rows; }

    const QStringList &drawn() const { return m_drawn; }
    const FontRequest &font() const { return m_font; }
    QSize pictureSize() const { return {m_width, m_height}; }

    Resolution resolution() const override { return m_resolution; }
    void setFont(const FontRequest &font) override { m_font = font; }
    // Any family asked for is there.
    QString fontFamily() const override { return m_font.family; }
    void preparePicture(QSize picture, QSize scanArea) override;
    // A text wider than the picture widens it, unless forceWidth holds it.
    int textWidth(const QString &text) override;
    using TextRenderer::draw;
    PixelView draw(const QString &text, int fromRow) override;

private:
    Resolution m_resolution;
    FontRequest m_font;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels; // RGB32
    std::vector<std::uint32_t> m_part;   // the rows handed back, when held in parts
    int m_heldRows = 0;
    QHash<QString, QStringList> m_art;
    QStringList m_drawn;
    int m_forcedWidth = -1;
    int m_refusedFrom = 0;
    int m_refusedUntil = 0; // none refused
};

}  // namespace orvendal::testing
