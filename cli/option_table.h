#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace orvendal {

// The options orvendal-banner offers, each with its description in the
// language installed when the table is made; the limits and defaults they
// state come from the rules that apply them.
struct OptionTable {
    OptionTable();

    // Offers every option and TEXT to the parser, each description wrapped
    // to the columns the help leaves it.
    void offerTo(QCommandLineParser &parser) const;
    // The parser's help and what a script can test for.
    static QString helpText(const QCommandLineParser &parser);

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption font;
    QCommandLineOption listFonts;
    QCommandLineOption size;
    QCommandLineOption bold;
    QCommandLineOption italic;
    QCommandLineOption vertical;
    QCommandLineOption replacement;
    QCommandLineOption blanks;
    QCommandLineOption width;
    QCommandLineOption terminal;
    QCommandLineOption dpi;
    QCommandLineOption output;
    QCommandLineOption horizontalForms;
};

}  // namespace orvendal
