#include "render/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <mutex>

namespace orvendal {

namespace {

// The fixed-pitch gothic and the proportional one, in Japanese and in English.
QStringList gothicNames()
{
    return {kMsGothic, QStringLiteral("MS Gothic")};
}

QStringList proportionalGothicNames()
{
    return {kMsPGothic, QStringLiteral("MS PGothic")};
}

// The name when it is installed, else its first installed substitute, else
// the name: Qt's own matching then decides. The families Qt lists are looked
// at first: hasFamily resolves a name it does not list through fontconfig's
// fallback sort, which costs more than starting the window, and the Windows
// gothics are never listed on Linux.
QString installedNameOrSubstitute(const QString &name)
{
    const QStringList listed = QFontDatabase::families();
    if (listed.contains(name, Qt::CaseInsensitive))
        return name;
    // Qt keeps substitutes in lower case: the family as listed is the name
    // the font list shows.
    const QStringList substitutes = QFont::substitutes(name);
    for (const QString &substitute : substitutes)
        for (const QString &family : listed)
            if (family.compare(substitute, Qt::CaseInsensitive) == 0)
                return family;
    if (QFontDatabase::hasFamily(name))
        return name;
    for (const QString &substitute : substitutes)
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return name;
}

}  // namespace

QStringList windowsGothicNames()
{
    return gothicNames() + proportionalGothicNames();
}

void registerFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Qt only consults these when the family itself is not installed, so
        // on Windows the real MS fonts still win.
        // Each Windows name first stands for the other (a font database that
        // lists only the English one, or only the Japanese); then, on a
        // Windows without the MS gothics (an English one without the Japanese
        // supplemental fonts), its own later Japanese faces; then Debian's.
        // Each in English and, where it has one, in Japanese: the font lists
        // of a Japanese desktop name a family only in Japanese.
        const QStringList gothic = {
            QStringLiteral("BIZ UDGothic"), QStringLiteral("BIZ UDゴシック"),
            QStringLiteral("Yu Gothic"), QStringLiteral("游ゴシック"),
            QStringLiteral("Meiryo"), QStringLiteral("メイリオ"),
            QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
            QStringLiteral("IPAexGothic"), QStringLiteral("IPAexゴシック"),
            QStringLiteral("VL Gothic"), QStringLiteral("VL ゴシック"),
            QStringLiteral("TakaoGothic"), QStringLiteral("Takaoゴシック"),
            QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
        };
        const QStringList proportional = {
            QStringLiteral("BIZ UDPGothic"), QStringLiteral("BIZ UDPゴシック"),
            QStringLiteral("Yu Gothic"), QStringLiteral("游ゴシック"),
            QStringLiteral("Meiryo"), QStringLiteral("メイリオ"),
            QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("IPAexGothic"), QStringLiteral("IPAexゴシック"),
            QStringLiteral("VL PGothic"), QStringLiteral("VL Pゴシック"),
            QStringLiteral("TakaoPGothic"), QStringLiteral("TakaoPゴシック"),
            QStringLiteral("Noto Sans CJK JP"),
        };
        for (const QStringList &names : {gothicNames(), proportionalGothicNames()}) {
            const QStringList &standIns = names == gothicNames() ? gothic : proportional;
            QFont::insertSubstitutions(names[0], QStringList{names[1]} + standIns);
            QFont::insertSubstitutions(names[1], QStringList{names[0]} + standIns);
        }
        // The window's own font: a fixed-pitch bitmap face that Linux lacks.
        QFont::insertSubstitutions(kFixedSys, gothic + QStringList{QStringLiteral("DejaVu Sans Mono")});
    });
}

QString installedFamilyFor(const QString &name)
{
    registerFontSubstitutes();
    // Asking fontconfig costs a millisecond or more each time, and every run
    // asks again; the fonts do not change under a running program.
    static QHash<QString, QString> known;
    static QMutex knownLock;
    const QMutexLocker locker(&knownLock);
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    known.insert(name, installedNameOrSubstitute(name));
    return known.value(name);
}

bool isFontInstalled(const QString &name)
{
    // hasFamily reads a family's own brackets as a foundry, and resolves
    // fontconfig's aliases (Monospace, Serif) to another family first and then
    // misses them; the font list has both whole.
    return QFontDatabase::hasFamily(name) || QFontDatabase::families().contains(name, Qt::CaseInsensitive)
        || installedFamilyFor(name) != name;
}

bool standsForDefaultGothic(const QString &family)
{
    registerFontSubstitutes();
    if (family == kDefaultGothic || QFont::substitutes(kDefaultGothic).contains(family, Qt::CaseInsensitive))
        return true;
    // Fontconfig lists a family under its name in the user's language where
    // it has one (IPAゴシック for IPAGothic in a Japanese locale), and Qt
    // names the stand-in it found by that name too.
    const QString standIn = installedFamilyFor(kDefaultGothic);
    return !family.isEmpty() && standIn != kDefaultGothic
        && QFontInfo(QFont(standIn)).family().compare(family, Qt::CaseInsensitive) == 0;
}

}  // namespace orvendal
