#pragma once


#include <QStringList>

#include <optional>

class QFileDevice;

namespace orvendal {

// The banners standard input asks for: each line, without its LF or CR LF,
// is the text of one, decoded and checked as a TEXT argument is.
struct InputTexts {
    QStringList texts;
    // The first line refused, by its number; nothing more is read after it.
    std::optional<QString> refusal;
    QString readError; // the system's reason when the input could not be read
};

// Reads until the end, the first line refused, or a failure.
InputTexts readInputTexts(QFileDevice &input);

}  // namespace orvendal
