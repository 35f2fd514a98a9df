/*
 * Builds the list of font families on offer: Qt's names, with foundry entries merged where the
 * catalogue shows the same fonts, then sorted for the locale. Without fontconfig the catalogue is
 * empty, so no name is changed and only repeats are dropped.
 */
#include "render/font_families.h"

#include <QCollator>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <algorithm>

#ifdef ORVENDAL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orvendal {

namespace {

// Every face the system's catalogue knows; none where there is no fontconfig,
// and no foundry duplicates there either.
QList<FontFace> catalogueFaces()
{
    QList<FontFace> faces;
#ifdef ORVENDAL_FONTCONFIG
    FcPattern *all = FcPatternCreate();
    // FcFontList returns only the properties named here, so one that is read below must be in this
    // list, which nullptr ends.
    FcObjectSet *objects =
        FcObjectSetBuild(FC_FAMILY, FC_FOUNDRY, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_POSTSCRIPT_NAME, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, all, objects);
    // Takes the first value only, and copies it, since the string belongs to the pattern and goes
    // with the set.
    const auto text = [](FcPattern *font, const char *object) {
        FcChar8 *value = nullptr;
        return FcPatternGetString(font, object, 0, &value) == FcResultMatch
            ? QString::fromUtf8(reinterpret_cast<const char *>(value))
            : QString();
    };
    // A missing property leaves the 0.
    const auto number = [](FcPattern *font, const char *object) {
        int value = 0;
        FcPatternGetInteger(font, object, 0, &value);
        return value;
    };
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern *font = fonts->fonts[i];
        faces.append({text(font, FC_FAMILY), text(font, FC_FOUNDRY), number(font, FC_WEIGHT),
                      number(font, FC_SLANT), number(font, FC_WIDTH), text(font, FC_POSTSCRIPT_NAME)});
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
#endif
    return faces;
}

}  // namespace

// Gathers each family's foundries and styles, maps the suffixed names of the undisputed families
// to bare ones, then renames and drops repeats.
QStringList mergeFoundryDuplicates(const QStringList &families, const QList<FontFace> &faces)
{
    // For each family, each style's PostScript font, whichever foundry makes it.
    using Style = quint64; // weight, slant and width
    QHash<QString, QHash<Style, QString>> styles;
    QHash<QString, QSet<QString>> foundries;
    QSet<QString> differing;
    for (const FontFace &face : faces) {
        foundries[face.family].insert(face.foundry);
        // Each number has its own bits: weight from 32 up, slant 16 to 31, width 0 to 15. The
        // unsigned casts keep a negative value from spreading into the bits above.
        const Style style = quint64(quint32(face.weight)) << 32 | quint64(quint16(face.slant)) << 16
            | quint16(face.width);
        QHash<Style, QString> &known = styles[face.family];
        const auto found = known.constFind(style);
        if (face.postscriptName.isEmpty() || (found != known.constEnd() && *found != face.postscriptName))
            differing.insert(face.family); // two fonts in one style, or one that cannot be told apart
        // Overwriting a different name loses nothing, as the family is already marked as differing
        // and stays so.
        known.insert(style, face.postscriptName);
    }
    QHash<QString, QString> bareNames; // "Family [Foundry]" as Qt lists it, to "Family"
    for (auto family = foundries.cbegin(); family != foundries.cend(); ++family) {
        if (family->size() < 2 || differing.contains(family.key()))
            continue;
        for (const QString &foundry : *family)
            bareNames.insert(family.key() + QStringLiteral(" [") + foundry + u']', family.key());
    }
    QStringList merged;
    QSet<QString> listed;
    for (const QString &family : families) {
        // A name without an entry stands for itself. If A and B make the same X, then "X [A]",
        // "Y", "X [B]" become "X", "Y": the first occurrence sets the place.
        const QString name = bareNames.value(family, family);
        if (!listed.contains(name)) {
            listed.insert(name);
            merged.append(name);
        }
    }
    return merged;
}

QStringList collated(QStringList names, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in case compare equal, and the stable sort keeps them in the order
    // given.
    std::stable_sort(names.begin(), names.end(), collator);
    return names;
}

QStringList choosableFamilies()
{
    return collated(mergeFoundryDuplicates(QFontDatabase::families(), catalogueFaces()));
}

}  // namespace orvendal
