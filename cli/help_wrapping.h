#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineOption;

namespace orvendal {

// The display columns a description may take in QCommandLineParser's help,
// which indents descriptions past the longest option names and breaks them at
// 79 characters. It counts characters, so a Japanese description would run
// twice as wide as the terminal: descriptions are wrapped to this beforehand.
int helpDescriptionColumns(const QList<QCommandLineOption> &options, const QStringList &argumentNames);

// The text with line breaks where Unicode's line breaking allows, so that no
// line is wider than `columns` display columns (a wide character takes two);
// never after a hyphen, so options stay whole; a word wider than that stays
// whole too. Spaces at a break are dropped.
QString wrapToColumns(const QString &text, int columns);

}  // namespace orvendal
