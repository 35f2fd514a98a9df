#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

namespace orvendal {

// The bytes of a text input, one at a time as they come: a pipe's, a
// file's and a Linux terminal's as they are. A Windows console gives what
// is typed into it in its code page, which cannot hold every character: it
// is read as characters instead (ReadConsoleW), a line at a time, and given
// as UTF-8. There Ctrl+Z ends the input, as it does for other programs.
class InputBytes {
public:
    explicit InputBytes(std::FILE *input) : m_input(input) {}

    // The next byte, or EOF at the end or on a failure.
    int next()
    {
        if (m_taken < m_typed.size())
            return static_cast<unsigned char>(m_typed.at(m_taken++));
        return more();
    }

    // After EOF: the system's reason the input could not be read; none at its end.
    const std::optional<QString> &failure() const { return m_failure; }

private:
    int more(); // where the platforms differ

    std::FILE *m_input;
    QByteArray m_typed; // a console's line as UTF-8
    qsizetype m_taken = 0; // of its bytes, given so far
    bool m_ended = false; // the console's Ctrl+Z came
    std::optional<QString> m_failure;
};

}  // namespace orvendal
