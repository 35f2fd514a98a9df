#pragma once

#include "banner_settings.h"

#include <QString>
#include <QStringList>

namespace orvendal {

// Exit statuses of orvendal-banner.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;  // the banner could not be written
inline constexpr int kExitRefused = 2; // bad input; nothing was written

// What the command line asks for, checked as the window checks its controls.
struct BannerOptions {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    BannerSettings settings;
    bool fontGiven = false; // only an explicit font is worth a fallback notice
    QString outputPath;     // empty: standard output
    QString text;           // the help or version text, or why the input was refused
};

struct CommandArguments;

BannerOptions parseBannerOptions(const CommandArguments &arguments);

}  // namespace orvendal
