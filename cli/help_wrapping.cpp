#include "cli/help_wrapping.h"

#include "engine/display_width.h"

#include <QCommandLineOption>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace orvendal {

namespace {
constexpr int kHelpLineEnd = 79; // where QCommandLineParser ends its lines
constexpr int kIndent = 2;
}  // namespace

int helpDescriptionColumns(const QList<QCommandLineOption> &options, const QStringList &argumentNames)
{
    // "-w, --width <COLUMNS>", as the parser writes each option's names.
    qsizetype longest = 0;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <%1>").arg(option.valueName());
        longest = std::max(longest, shown.size());
    }
    ++longest;
    for (const QString &name : argumentNames)
        longest = std::max(longest, name.size());
    // One less than the parser allows, so that it never breaks a line again.
    return kHelpLineEnd - (kIndent + int(longest) + 1) - 1;
}

QString wrapToColumns(const QString &text, int columns)
{
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        // Never inside an option's name or a hyphenated word: --list-fonts, full-width.
        if (end < text.size() && text.at(end - 1) == u'-')
            continue;
        const QString piece = text.sliced(start, end - start);
        start = end;
        if (!line.isEmpty() && displayWidth(line + piece.trimmed()) > columns) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines.append(line.trimmed());
    return lines.join(QLatin1Char('\n'));
}

}  // namespace orvendal
