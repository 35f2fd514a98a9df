#pragma once

#include <cstdint>

namespace orvendal {

struct BannerSettings;
class GlyphTable;
class LineSink;
class ProgressSink;
class RasterSurface;

enum class GenerateOutcome {
    Completed,
    SinkFailed, // the line sink refused a line
    Stopped,    // the progress sink asked to stop
};

struct [[nodiscard]] GenerateResult {
    GenerateOutcome outcome = GenerateOutcome::Completed;
    // Cells with at least one dark sample: none at all means the font drew
    // nothing visible, which the user is told about.
    std::int64_t darkCells = 0;
};

// Draws the settings' text on the surface (its font already set), scans it in
// cells of 2 x 4 pixels and hands one line per band to the sink.
GenerateResult generate(const BannerSettings &settings, const GlyphTable &table,
                                       RasterSurface &surface, LineSink &lines,
                                       ProgressSink &progress);

}  // namespace orvendal
