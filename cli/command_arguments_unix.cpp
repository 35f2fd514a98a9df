/*
 * Decodes argv as UTF-8, remembering the first argument that fails.
 */
#include "cli/command_arguments.h"

#include <QStringDecoder>

namespace orvendal {

CommandArguments decodeCommandArguments(int argc, char *argv[])
{
    CommandArguments decoded;
    for (int i = 0; i < argc; ++i) {
        // Stateless makes a sequence cut short at an argument's end an error, not bytes held for a
        // next call.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString argument = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError() && decoded.undecodable.isEmpty())
            decoded.undecodable = argument;
        decoded.arguments.append(argument);
    }
    return decoded;
}

}  // namespace orvendal
