#include "desktop/banner_opener.h"

namespace orvendal {

EditorCommand editorCommandFor(const QString &path)
{
    // QProcess quotes the path as one argument (spaces and all), and Notepad
    // takes its whole command line after its name as one file.
    return {QStringLiteral("notepad"), {path}};
}

void passOnlyStandardStreams(QProcess &)
{
    // Nothing to do: Windows passes on only the handles made inheritable, and
    // the files this program opens are not.
}

}  // namespace orvendal
