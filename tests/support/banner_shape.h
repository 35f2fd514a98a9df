#pragma once

#include "engine/display_width.h"

#include <QStringList>

namespace orvendal::testing {

// Why a banner of one replacement character would come out skewed in a
// terminal or a fixed-pitch editor: a line other than `columns` wide, a cell
// neither `dark` nor `blank`, or no dark cell at all. Empty when it keeps its
// shape. `ambiguous`: how the reader's terminal draws ambiguous-width characters.
inline QString shapeFault(const QStringList &lines, const QString &dark, const QString &blank, int columns,
                          AmbiguousWidth ambiguous = AmbiguousWidth::Narrow)
{
    bool anyDark = false;
    for (const QString &line : lines) {
        const int width = displayWidth(line, ambiguous);
        if (width != columns)
            return QStringLiteral("%1 columns, not %2: |%3|").arg(width).arg(columns).arg(line);
        if (!QString(line).remove(dark).remove(blank).isEmpty())
            return QStringLiteral("a cell neither dark nor blank: |%1|").arg(line);
        anyDark = anyDark || line.contains(dark);
    }
    return anyDark ? QString() : QStringLiteral("no dark cell");
}

}  // namespace orvendal::testing
