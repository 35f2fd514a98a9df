#include "cli/input_texts.h"

#include "cli/command_rules.h"
#include "engine/settings_rules.h"
#include "engine/text_characters.h"

#include <QStringDecoder>

namespace orvendal {

InputLine InputLines::refuse(const QString &message)
{
    m_done = true;
    return {InputLine::Kind::Refused, atInputLine(message, m_number)};
}

InputLine InputLines::next()
{
    if (m_done)
        return {};
    m_line.clear();
    ++m_number;
    int byte;
    // Byte by byte, so a line is taken as soon as its LF has come, however
    // little the pipe holds after it.
    while ((byte = m_input.next()) != EOF && byte != '\n') {
        // A NUL would end the text in a C string; no text the user meant holds one.
        if (byte == 0) {
            // Told as any control character is, at its position in the text so far.
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString text = singleLineText(utf8(m_line)) + QChar(u'\0');
            return refuse(checkText(text)->message);
        }
        if (m_line.size() == kMaxInputLineBytes)
            return refuse(textTooLongMessage());
        m_line.append(char(byte));
    }
    if (byte == EOF) {
        if (m_input.failure()) {
            m_done = true;
            return {InputLine::Kind::Failed, *m_input.failure()};
        }
        if (m_line.isEmpty()) {
            m_done = true;
            // No line at all is refused as an empty TEXT is; a last line
            // without its LF is a line.
            if (m_number == 1)
                return {InputLine::Kind::Refused, checkText(QString())->message};
            return {};
        }
    }
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // As the window's text box takes a pasted text: tabs become spaces.
    const QString text = singleLineText(utf8(m_line));
    if (utf8.hasError())
        return refuse(undecodableTextMessage());
    if (std::optional<SettingsRefusal> refused = checkText(text))
        return refuse(refused->message);
    return {InputLine::Kind::Text, text};
}

}  // namespace orvendal
