/*
 * Looks each family up in Qt's font database and names all the missing ones, quoted, in one
 * message.
 */
#include "test_fonts.h"

#include <QFontDatabase>

namespace orvendal::testing {

QByteArray lackingFamilies(const QStringList &families)
{
    QStringList lacking;
    for (const QString &family : families)
        if (!QFontDatabase::hasFamily(family))
            lacking.append(u'"' + family + u'"');
    if (lacking.isEmpty())
        return {};
    // FONTCONFIG_FILE is read just for the message; unset, it leaves the brackets empty.
    return "the tests' fonts (" + qgetenv("FONTCONFIG_FILE") + ") lack " + lacking.join(QStringLiteral(", ")).toUtf8()
        + ": `scripts/setup.sh test` installs them";
}

}  // namespace orvendal::testing
