#pragma once

#include "banner_file.h"
#include "banner_settings.h"
#include "generate_loop.h"
#include "glyph_table.h"
#include "run_setup.h"

// A run from settings to lines, the one way the window, the command, the
// tests and the benchmark make a banner. Templates, so the cell loop is
// compiled for the caller's concrete surface and sinks.

namespace orvendal {

// Fills the glyph table, sets the surface's font and makes the banner of the
// settings into `lines`.
template <class Surface, class Lines, class Progress>
GenerateResult makeBanner(const BannerSettings &settings, Surface &surface, Lines &lines, Progress &progress)
{
    GlyphTable table;
    fillGlyphTable(table, settings);
    setSurfaceFont(surface, settings);
    return generateWith(settings, table, surface, lines, progress);
}

// What became of a banner file: the run, and the file with its path and the
// system's reason when it could not be written.
struct [[nodiscard]] BannerFileOutcome {
    GenerateResult run;
    IoResult file;

    bool ok() const { return file.ok(); }
};

namespace detail {

// The banner file, telling `onLine` how many lines it has taken so far.
template <class OnLine>
class CountedBannerLines final : public LineSink {
public:
    CountedBannerLines(BannerFile &file, OnLine &onLine) : m_file(file), m_onLine(onLine) {}

    bool takeLine(const QString &line) override
    {
        if (!m_file.takeLine(line))
            return false;
        m_onLine(++m_lines);
        return true;
    }

private:
    BannerFile &m_file;
    OnLine &m_onLine;
    int m_lines = 0;
};

}  // namespace detail

// Makes the file at `path` from what `make(file)` hands the BannerFile, and
// how that went: the file is replaced whole when the run completes or is
// stopped (the lines finished so far), and left as it was when a write fails.
template <class Make>
BannerFileOutcome writeBannerFileWith(const QString &path, Make make)
{
    BannerFile file;
    if (IoResult opened = file.open(path); !opened.ok())
        return {GenerateResult{GenerateOutcome::SinkFailed, 0}, opened};
    const GenerateResult run = make(file);
    if (run.outcome == GenerateOutcome::SinkFailed) {
        file.discard();
        return {run, file.status()};
    }
    return {run, file.commit()};
}

// The same for the banner of the settings.
template <class Surface, class Progress, class OnLine = void (*)(int)>
BannerFileOutcome writeBannerFile(const QString &path, const BannerSettings &settings, Surface &surface,
                                  Progress &progress, OnLine onLine = [](int) {})
{
    return writeBannerFileWith(path, [&](BannerFile &file) {
        detail::CountedBannerLines<OnLine> lines(file, onLine);
        return makeBanner(settings, surface, lines, progress);
    });
}

}  // namespace orvendal
