#pragma once

#include "engine/banner_settings.h"
#include "cli/command_rules.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvendal {

// Exit statuses of orvendal-banner.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;  // the input could not be read or the banner written
// Bad input: with -o nothing was written; on standard output, the banners
// of the lines before the refused one were.
inline constexpr int kExitRefused = 2;

// What the command line asks for, checked as the window checks its controls.
struct BannerOptions {
    enum class Action { Run, ShowHelp, ShowVersion, ListFonts, Refuse };

    Action action = Action::Run;
    BannerSettings settings; // its text empty when the texts are read
    bool readsInput = false; // the texts are the lines of standard input
    bool fontGiven = false;  // only an explicit font is worth a fallback notice
    QString outputPath;      // empty: standard output
    std::optional<int> width; // columns every row of banners must fit
    bool terminalWidth = false; // the width is the terminal's
    int dotsPerInch = kCommandDotsPerInch;
    QString text;            // the help or version text, or why the input was refused
};

struct CommandArguments;

// `inputIsTerminal`: without a TEXT the texts are read from standard input,
// unless it is a terminal nobody would know to type into. `locale`: the
// reader's, which tells how wide an ambiguous-width --char reads.
BannerOptions parseBannerOptions(const CommandArguments &arguments, bool inputIsTerminal,
                                 const QLocale &locale = QLocale::c());

}  // namespace orvendal
