#pragma once

#include "cli/input_bytes.h"
#include "engine/character_bounds.h"
#include "engine/settings_rules.h"

#include <QString>

#include <cstdio>

namespace orvendal {

// The longest line, in bytes, that can hold an acceptable text: as many
// characters as a text may have, each of as many code points as a character
// may carry, each of four UTF-8 bytes, and a CR before the LF. A longer
// line is refused at this many bytes, without reading the rest of it.
inline constexpr int kMaxInputLineBytes = kMaxTextCharacters * kMaxCodePointsPerCharacter * 4 + 1;

// One line of standard input, as the command is to take it.
struct InputLine {
    enum class Kind {
        Text,    // `text` is the line's banner text
        Refused, // `text` is why, with the line's number
        Failed,  // `text` is the system's reason the input could not be read
        End,     // no more lines
    };
    Kind kind = Kind::End;
    QString text;
};

// The banners standard input asks for, a line at a time as it comes: each
// line, without its LF or CR LF, is the text of one, decoded and checked as
// a TEXT argument is. Nothing but the line being read is held.
class InputLines {
public:
    explicit InputLines(std::FILE *input) : m_input(input) {}

    // After a refusal, a failure or the end, nothing more is read.
    InputLine next();

private:
    InputLine refuse(const QString &message);

    InputBytes m_input;
    int m_number = 0; // of the line last read
    bool m_done = false;
    QByteArray m_line; // its bytes; keeps its capacity from line to line
};

}  // namespace orvendal
