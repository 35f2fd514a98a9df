#pragma once

#include <cstdio>

namespace orvendal {

struct BannerOptions;

// Runs the engine on a fresh image surface with the options' settings and
// writes the banner to `out` (LF, UTF-8) or to the options' file. Notices and
// failures go to `err`. Returns the process exit status. Needs a QGuiApplication.
int runBannerCommand(const BannerOptions &options, std::FILE *out, std::FILE *err);

}  // namespace orvendal
