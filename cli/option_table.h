#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace orvendal {

// The options orvendal-banner offers, each with its description in the
// language installed when the table is made; the limits and defaults they
// state come from the rules that apply them.
struct OptionTable {
    OptionTable();

    // Offers every option and TEXT to the parser.
    void offerTo(QCommandLineParser &parser) const;
    // The help, each description wrapped to the columns it leaves them, and
    // what a script can test for. Made only when asked: the wrapping costs
    // more than parsing the command line.
    QString helpText() const;

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption font;
    QCommandLineOption listFonts;
    QCommandLineOption size;
    QCommandLineOption bold;
    QCommandLineOption italic;
    QCommandLineOption vertical;
    QCommandLineOption replacement;
    QCommandLineOption braille;
    QCommandLineOption blanks;
    QCommandLineOption width;
    QCommandLineOption terminal;
    QCommandLineOption dpi;
    QCommandLineOption output;
    QCommandLineOption horizontalForms;

private:
    QList<QCommandLineOption> options() const;
};

}  // namespace orvendal
