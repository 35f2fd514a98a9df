/*
 * Turns each input line into one checked banner text and stops at the first line that fails,
 * keeping the texts accepted before it.
 */
#include "input_texts.h"

#include "command_rules.h"
#include "settings_rules.h"
#include "text_characters.h"

#include <QFileDevice>
#include <QStringDecoder>

namespace orvendal {

InputTexts readInputTexts(QFileDevice &input)
{
    InputTexts read;
    for (int number = 1;; ++number) {
        QByteArray line = input.readLine();
        if (line.isEmpty())
            break; // the end, or a failure told below
        // LF goes first, then CR: "ab\r\n" becomes "ab". A blank line still holds its LF when
        // tested above, so it doesn't end the loop.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // As the window's text box takes a pasted text: tabs become spaces.
        const QString text = singleLineText(utf8(line));
        // Meaningful only after the conversion above, which sets the error state.
        if (utf8.hasError()) {
            read.refusal = atInputLine(undecodableTextMessage(), number);
            return read;
        }
        if (std::optional<SettingsRefusal> refused = checkText(text)) {
            read.refusal = atInputLine(refused->message, number);
            return read;
        }
        read.texts.append(text);
    }
    if (input.error() != QFileDevice::NoError) {
        read.readError = input.errorString();
        return read;
    }
    // Input without any line gets an empty text's refusal, with no line number; this relies on
    // checkText refusing one.
    if (read.texts.isEmpty())
        read.refusal = checkText(QString())->message;
    return read;
}

}  // namespace orvendal
