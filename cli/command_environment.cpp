/*
 * Fixes Qt's environment variables and puts a filter in front of its message handler.
 * prepareCommandEnvironment saves the handler it replaces, and dropQtWarnings hands on to it what
 * isDroppedQtWarning does not match.
 */
#include "cli/command_environment.h"

#include "render/image_renderer.h"
#include "render/platform_rendering.h"

#include <QString>
#include <QtGlobal>

namespace orvendal {

namespace {

QtMessageHandler g_qtMessageHandler = nullptr;

// Every other message passes.
void dropQtWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isDroppedQtWarning(type, message))
        return;
    g_qtMessageHandler(type, context, message);
}

}  // namespace

bool isDroppedQtWarning(QtMsgType type, const QString &message)
{
    // Only warnings match: a critical message with the same words passes.
    return type == QtWarningMsg
        && (message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")
            || message.trimmed().startsWith(u"OpenType support missing for "));
}

void prepareCommandEnvironment()
{
    qputenv("QT_QPA_PLATFORM", headlessPlatform());
    for (const char *scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(scaling);
    keepGlyphDrawingFromTheEnvironment();
    // Run once: a second call would save dropQtWarnings as its own successor, and it would recurse
    // without end.
    g_qtMessageHandler = qInstallMessageHandler(dropQtWarnings);
}

}  // namespace orvendal
