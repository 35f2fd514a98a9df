#pragma once

#include <cstdint>

namespace orvendal {

struct BannerSettings;
struct FontRequest;
class LineSink;
class ProgressSink;
class TextRenderer;

enum class RunOutcome {
    Completed,
    SinkFailed, // the line sink refused a line
    Stopped,    // the progress sink asked to stop
    CharacterTooWide, // a character would draw wider than one may; nothing was drawn
    NoPicture,  // the memory for the picture was refused
};

struct [[nodiscard]] RunResult {
    RunOutcome outcome = RunOutcome::Completed;
    // Cells with at least one dark sample: none at all means the font drew
    // nothing visible, which the user is told about.
    std::int64_t darkCells = 0;
    // CharacterTooWide: the position of the character, from 1.
    int character = 0;
};

// The font a run of the settings draws with. Vertical forms only in
// vertical writing, so horizontal text keeps its forms.
FontRequest fontRequestFor(const BannerSettings &settings);

// The first character of the settings' text, from 1, that would draw wider
// than a character may, or 0. Sets the renderer's font; draws nothing.
int firstTooWideCharacter(const BannerSettings &settings, TextRenderer &renderer);

// The banner of the settings: sets the renderer's font, draws the text a
// chunk at a time, scans each drawing in cells of 2 x 4 pixels and hands one
// line per band to `lines`, telling `progress` as it goes.
RunResult makeBanner(const BannerSettings &settings, TextRenderer &renderer, LineSink &lines,
                     ProgressSink &progress);

}  // namespace orvendal
