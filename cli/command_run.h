#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <cstdio>

namespace orvendal {

struct BannerOptions;
class TextRenderer;

// Runs the engine on a fresh image renderer, at the options' resolution, with
// the options' settings: one banner for the text, or for each line of `in`
// when the options say so, wrapped into rows of banners when a width is asked
// for, written one after another to `out` (LF, UTF-8) or to the options'
// file. Refusals, notices and failures go to `err`; with no font installed
// at all, nothing is drawn. Returns the process exit status. Needs a
// QGuiApplication.
int runBannerCommand(const BannerOptions &options, std::FILE *in, std::FILE *out, std::FILE *err);
// The same, drawn by `renderer` at its own resolution.
int runBannerCommand(const BannerOptions &options, TextRenderer &renderer, std::FILE *in, std::FILE *out,
                     std::FILE *err);

// Why the options cannot run, found without any font: a width not even one
// character's banner fits. Nothing when they can.
std::optional<QString> rowWidthRefusal(const BannerOptions &options);

// The font families the window lists, one a line, then "NAME → FAMILY" for
// each Windows font name that an installed family stands in for.
QStringList fontListLines();

// The font list on `out`, or on `err` that no font is installed at all.
// Returns the process exit status. Needs a QGuiApplication.
int listFonts(std::FILE *out, std::FILE *err);

}  // namespace orvendal
