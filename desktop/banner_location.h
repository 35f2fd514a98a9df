#pragma once

#include <QString>

namespace orvendal {

// "Vorlett（無題）.txt" in the given directory, joined with one separator,
// in the system's separators ("\\" on Windows).
QString bannerFilePath(const QString &directory);

// Whether the program in this folder is an installed copy, told by what the
// installation leaves beside it: on Linux a bin/ folder whose prefix holds
// Orvendal's desktop entry, under whatever prefix it was installed; on
// Windows a folder holding the setup's uninstaller, wherever the user chose
// to install (the portable zip has none). Decided from where the program
// runs, never from where it was meant to go when it was built.
bool isInstalledCopy(const QString &programDirectory);

// The folder the window's banner goes into: the program's own when
// `besideProgram`, as an unpacked copy always has; otherwise, as for an
// installed copy, the user's documents folder, when one is known.
QString bannerDirectory(const QString &programDirectory, bool besideProgram, const QString &documentsDirectory);

// The banner file of the running program, in its bannerDirectory(): beside a
// copy that is not installed and whose folder can be written. The documents
// folder is made when it is chosen and missing; if that fails, opening the
// file says so with this path.
QString defaultBannerFilePath();

// The uninstaller the Windows setup puts beside the programs.
inline constexpr char16_t kWindowsUninstallerName[] = u"uninstall.exe";

}  // namespace orvendal
