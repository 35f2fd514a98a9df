#pragma once

#include <cstdint>

namespace orvendal {

class RasterSurface;

// The drawing and scan geometry of one run, derived before anything is drawn.
struct BannerLayout {
    std::int16_t ChunkLength = 0;  // characters drawn at a time
    double ScanWidth = 0;          // pixels scanned after each drawing
    std::int32_t EmPixels = 0;
    std::int16_t LastBand = 0;     // bands 0..LastBand are scanned
    std::int32_t HalfColumns = 0;  // only feeds ProgressTotal
    std::int32_t ProgressTotal = 0;
    float SurfaceWidth = 0;        // twips
    float SurfaceHeight = 0;       // twips

    // Columns i = 0, 1, ... while i <= ScanWidth / 2.
    int ColumnCount() const;
    int BandCount() const { return LastBand + 1; }
};

struct LayoutInput {
    int characterCount = 0;
    bool horizontal = true;
    double points = 0;
    bool boldOrItalic = false;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
};

BannerLayout ComputeBannerLayout(const LayoutInput &input);

// The input as the surface reports it after its font was set.
LayoutInput LayoutInputFor(int characterCount, bool horizontal, const RasterSurface &surface);

}  // namespace orvendal
