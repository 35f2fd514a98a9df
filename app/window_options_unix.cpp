/*
 * Prints on standard output, and judges the display by arguments and environment alone, without
 * connecting.
 */
#include "app/window_options.h"

#include <cstdio>

namespace orvendal {

int showOptionsText(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

bool hasDisplay(const QStringList &arguments)
{
    // A platform such as offscreen needs neither of the variables below.
    if (arguments.contains(QStringLiteral("-platform")) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace orvendal
