#include "font_substitutes.h"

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
    return {kDefaultGothic, QStringLiteral("MS Gothic")};
}

QStringList proportionalGothicNames()
{
    return {kProportionalGothic, QStringLiteral("MS PGothic")};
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
        const QStringList gothic = {
            QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("VL Gothic"),
            QStringLiteral("TakaoGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
            QStringLiteral("Noto Sans CJK JP"),
        };
        const QStringList proportional = {
            QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic"), QStringLiteral("Noto Sans CJK JP"),
        };
        for (const QString &name : gothicNames())
            QFont::insertSubstitutions(name, gothic);
        for (const QString &name : proportionalGothicNames())
            QFont::insertSubstitutions(name, proportional);
        // The window's own font: a fixed-pitch bitmap face that Linux lacks.
        QFont::insertSubstitutions(QStringLiteral("FixedSys"),
                                   QStringList{gothic.first(), QStringLiteral("DejaVu Sans Mono")});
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
    QString family = name; // Qt's own matching decides when nothing here is installed
    if (!QFontDatabase::hasFamily(name)) {
        for (const QString &substitute : QFont::substitutes(name)) {
            if (QFontDatabase::hasFamily(substitute)) {
                family = substitute;
                break;
            }
        }
    }
    known.insert(name, family);
    return family;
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
