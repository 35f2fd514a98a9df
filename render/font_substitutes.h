#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// Orvendal's own fonts are the Windows gothics. Maps them, through
// Qt's font substitution, to metric-compatible families that Debian ships.
// Safe to call more than once.
void registerFontSubstitutes();

// The Windows names of the gothics Orvendal draws banners with, in
// Japanese and in English, each standing for its Debian stand-in.
QStringList windowsGothicNames();

// The family to ask Qt for: the name when it is installed, else its first
// installed substitute. Qt reaches a substitute only after asking fontconfig
// for the missing family's fallbacks, which costs more than a small banner.
QString installedFamilyFor(const QString &name);

// Whether the name stands for an installed family: any of its names as
// fontconfig lists them (IPAゴシック for IPAGothic), with or without the
// foundry suffix Qt adds to duplicates, one of fontconfig's aliases that the
// font list offers (Monospace), or a Windows font name with a stand-in.
bool isFontInstalled(const QString &name);

// The default gothic or one of its registered stand-ins, by any name
// fontconfig lists it under: the only families the window chooses for the user.
bool standsForDefaultGothic(const QString &family);

// The Windows fonts Orvendal was made with, which registerFontSubstitutes()
// gives stand-ins: the gothics by their Japanese names, and the bitmap face
// of the window.
inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMsPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kFixedSys = QStringLiteral("FixedSys");

// The font a banner is drawn in when none is chosen: the renderer's for an
// empty name, the command's without --font, the one the window's list starts on.
inline const QString kDefaultGothic = kMsGothic;

}  // namespace orvendal
