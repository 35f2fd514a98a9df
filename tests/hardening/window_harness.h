#pragma once

// The window harness, plus what the hardening suites add: the layout a run
// gets, and the headless command run as a process.

#include "banner_layout.h"
#include "image_surface.h"
#include "text_characters.h"
#include "form1_harness.h"

#include <QProcess>

namespace orvendal::hardening {

using testing::FileLines;
using testing::Harness;
using testing::kInputControls;
using testing::MakeHarness;

// The layout a run of `text` gets with these font settings, as the surface reports them.
inline BannerLayout LayoutFor(const QString &text, const QString &font, double points, bool bold,
                              bool italic, bool horizontal)
{
    ImageSurface surface;
    surface.SetFontSize(points);
    surface.SetFontName(font);
    surface.SetFontItalic(italic);
    surface.SetFontBold(bold);
    return ComputeBannerLayout(LayoutInputFor(CharacterCount(text), horizontal, surface));
}

struct CommandOutcome {
    int exitCode = -1; // -1: crashed or hung
    QByteArray out;
    QString err;
};

inline CommandOutcome RunCommand(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), arguments);
    CommandOutcome outcome;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

}  // namespace orvendal::hardening
