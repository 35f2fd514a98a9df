#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace orvendal {

// One face as the system's font catalogue lists it.
struct FontFace {
    QString family;
    QString foundry;
    int weight = 0;
    int slant = 0;
    int width = 0;
    QString postscriptName; // empty when the face names none
};

// Qt lists a family that several foundries make as "Family [Foundry]", one
// entry each. Where they are one face (the same font in two formats: every
// style they share the same PostScript font), the entries become the family's
// bare name, once; where they really differ, each keeps its own entry.
QStringList mergeFoundryDuplicates(const QStringList &families, const QList<FontFace> &faces);

// In the order the user's language sorts names, capitals or not.
QStringList collated(QStringList names, const QLocale &locale = QLocale());

// The families a user may choose from, each face once, collated.
QStringList choosableFamilies();

}  // namespace orvendal
