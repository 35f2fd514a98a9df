#pragma once

#include "engine/io_result.h"

#include <QString>

class QDir;

namespace orvendal {

// The name of the window's banner file, which every run rewrites.
inline const QString kBannerFileName = QStringLiteral("Vorlett（無題）.txt");

// The banner file in the given directory, joined with one separator,
// made absolute (an opener could take a path starting with "-" for an option),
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

// The user's documents folder: the desktop's (XDG user folders) when it is
// absolute and the home is known, else Documents in `home`. A relative
// user folder is ignored, as XDG's rules for user folders say.
QString documentsDirectory(const QString &desktopDocuments, bool homeFromEnvironment, const QString &home);

// $HOME when it is an absolute path, else the account's home from the
// password database; empty when neither is known.
QString accountHome();

// Where the running program's banner goes, in its bannerDirectory(): beside
// a copy that is not installed and whose folder can be written.
struct BannerPlace {
    QString path; // absolute, in the system's separators
    // The program's folder, in the system's separators, when a copy that is
    // not installed cannot write it and the banner goes into the documents
    // folder instead: the user, who looks beside the program, is to be told.
    QString unwritableProgramFolder;
};
// Nothing is made on disk (the folder is tried with a file made and removed).
BannerPlace defaultBannerPlace();

// Makes the folders the file at `path` goes into, when they are missing:
// called before each banner is written, so a folder removed meanwhile is
// made again. A failure names the folder that could not be made and why.
IoResult makeFoldersFor(const QString &path);

// The uninstaller the Windows setup puts beside the programs.
inline constexpr char16_t kWindowsUninstallerName[] = u"uninstall.exe";

// Where the platforms differ (banner_location_unix.cpp, _windows.cpp):

// What an installation leaves beside the program's folder, as
// isInstalledCopy() tells it; `program` is absolute and clean.
bool hasInstallationBeside(const QDir &program);

// The account's home as the system keeps it: the password database's on
// Unix, the profile folder on Windows; empty when it is not absolute.
QString systemAccountHome();

// Whether the desktop's documents folder is the user's: on Unix only when
// HOME is an absolute path, which the XDG user folders are found from; on
// Windows always, the Documents known folder, whatever HOME says.
bool desktopDocumentsApply();

// Makes one folder whose parent is there; a folder made meanwhile by
// someone else is as good. A failure names it with the system's reason.
IoResult makeFolder(const QString &folder);

// Whether a file can be made in the folder, which is there. On Unix as
// access(2) tells it (the permissions, ACLs, a read-only mount, an
// immutable folder); on Windows by making one and removing it: the folder's
// NTFS access rights decide, which QFileInfo::isWritable() does not read.
bool canWriteIn(const QString &folder);

}  // namespace orvendal
