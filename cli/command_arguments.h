#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// The command's arguments as the user gave them, program name first, never
// seen by Qt. An argument that is not valid UTF-8 cannot be the text, font
// or file the user meant; the first of them is named in `undecodable`.
struct CommandArguments {
    QStringList arguments;
    QString undecodable; // shown with replacement characters; empty when all decode
};

CommandArguments decodeCommandArguments(int argc, char *argv[]);

}  // namespace orvendal
