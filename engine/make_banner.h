#pragma once

#include <cstdint>

namespace orvendal {

struct BannerSettings;
struct FontRequest;
class LineSink;
class ProgressSink;
class TextRenderer;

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

// The font a run of the settings draws with. Vertical forms only in
// vertical writing, so horizontal text keeps its forms.
FontRequest fontRequestFor(const BannerSettings &settings);

// The banner of the settings: sets the renderer's font, draws the text a
// chunk at a time, scans each drawing in cells of 2 x 4 pixels and hands one
// line per band to `lines`, telling `progress` as it goes.
GenerateResult makeBanner(const BannerSettings &settings, TextRenderer &renderer, LineSink &lines,
                          ProgressSink &progress);

}  // namespace orvendal
