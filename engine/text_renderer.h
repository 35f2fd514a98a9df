#pragma once

#include "engine/twips.h"

#include "engine/banner_settings.h"
#include "engine/pixel_view.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace orvendal {

// How many twips (engine/twips.h) one pixel of the picture spans.
struct Resolution {
    float twipsPerPixelX = kDefaultTwipsPerPixel;
    float twipsPerPixelY = kDefaultTwipsPerPixel;
};

struct FontRequest {
    QString family; // empty: the renderer's default
    double points = kDefaultPoints;
    bool bold = false;
    bool italic = false;
    // Each character in the font's vertical form where it has one (the long
    // vowel mark upright, brackets turned): for vertical writing only.
    bool verticalForms = false;

    bool operator==(const FontRequest &) const = default;
};

// What the engine needs of the code that draws text and hands its pixels
// back. One implementation draws with Qt; the tests draw ASCII art.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    virtual Resolution resolution() const = 0;
    virtual void setFont(const FontRequest &font) = 0;
    // The family the drawings use for the font last set: the one asked for,
    // or what stands in for it. The user is told it when nothing shows.
    virtual QString fontFamily() const = 0;
    // A white picture of this size, of which only `scanArea` from the
    // top-left corner is read after each drawing (further right only as far
    // as the drawing reaches): the rest may be left undrawn.
    virtual void preparePicture(QSize picture, QSize scanArea) = 0;
    // How far from the left edge, in pixels, the ink of a drawing of the
    // text would reach, found without drawing it: never less than the
    // drawing's inkReach (engine/pixel_view.h).
    virtual int textWidth(const QString &text) = 0;
    // Clears the picture and draws the text with the top of its line on
    // pixel row 0: all of it, however wide, widening the picture to hold it.
    // The view holds the rows from `fromRow` (where a band of cells starts)
    // on, at least the band there, and as many more as the renderer holds
    // at once: a large picture is drawn and read a part at a time, so its
    // memory stays bounded. Its inkReach is the whole drawing's, whichever
    // part it holds. A picture that could not be had (the memory was
    // refused) gives a view without bits.
    virtual PixelView draw(const QString &text, int fromRow) = 0;
    PixelView draw(const QString &text) { return draw(text, 0); }
    // The characters (code points) of `text` that neither the font nor any
    // installed font it falls back on has, drawn as a box; none where the
    // renderer cannot tell.
    virtual QStringList charactersWithoutGlyphs(const QString &text)
    {
        (void)text;
        return {};
    }
};

}  // namespace orvendal
