#pragma once

#include <QString>
#include <QtGlobal>

namespace orvendal {

// Readies Qt for the command, before its QGuiApplication is made. Never a
// window: the command must run where there is no display at all
// (headlessPlatform()). The banner must not depend on the desktop the
// command runs in: the resolution is the command's own, and Qt's scaling
// would also change how glyphs are hinted, so the desktop's scaling
// variables are dropped. And a script's standard error must stay quiet for
// what is no fault of the run: Qt's warnings of isDroppedQtWarning are dropped.
void prepareCommandEnvironment();

// Qt's warnings that both programs keep off standard error, as no fault of
// theirs: XDG_RUNTIME_DIR not set (cron, CI, a root shell), for a runtime
// directory neither uses; and "OpenType support missing", one line for each
// fallback font that has no tables for a script (43 for one Devanagari
// character), while the text is shaped and drawn all the same.
bool isDroppedQtWarning(QtMsgType type, const QString &message);

}  // namespace orvendal
