#pragma once

#include <QString>
#include <QtGlobal>

namespace orvendal {

// Readies Qt for the command, before its QGuiApplication is made. Never a
// window: the command must run where there is no display at all
// (headlessPlatform()). The banner must not depend on the desktop the
// command runs in: the resolution is the command's own, and Qt's scaling
// would also change how glyphs are hinted, so the desktop's scaling
// variables are dropped. And without XDG_RUNTIME_DIR (cron, CI, a root
// shell) Qt warns at start-up and makes a runtime directory of its own,
// which the command never uses: a script's standard error must stay quiet
// for that, so that warning alone is dropped.
void prepareCommandEnvironment();

// Qt's warning that XDG_RUNTIME_DIR is not set: a runtime directory neither
// program uses, which both keep off standard error.
bool isRuntimeDirectoryWarning(QtMsgType type, const QString &message);

}  // namespace orvendal
