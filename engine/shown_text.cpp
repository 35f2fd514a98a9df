/*
 * Copies the text unit by unit, writing controls as a backslash, an x and two hex digits: ESC
 * becomes \x1B, and a tab, 0x9, is padded to \x09.
 */
#include "engine/shown_text.h"

namespace orvendal {

namespace {

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

}  // namespace

QString withControlsShown(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar unit : text) {
        if (isControl(unit.unicode()))
            shown += QStringLiteral("\\x") + QString::number(unit.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            shown += unit;
    }
    return shown;
}

}  // namespace orvendal
