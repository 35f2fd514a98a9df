#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace orvendal {

struct BannerSettings;

// What a run accepts, for the window and the command alike.
inline constexpr int kMaxTextCharacters = 25;
inline constexpr int kTypingLimit = 40; // the text box takes a little more while typing
inline constexpr double kMinPoints = 20;
inline constexpr double kMaxPoints = 200;

// The sizes offered, in points, and the one chosen at start.
const QList<int> &sizeChoices();
inline constexpr int kDefaultSizeIndex = 3; // 50 points

enum class InputError {
    TextTooLong,
    TextMissing,
    ControlInText,
    ReplacementMissing,
    ReplacementTooLong,
    ControlInReplacement,
    SizeOutOfRange,
    ControlInFontName,
};

// Why the settings cannot run, with the words the user is told.
struct InputRefusal {
    InputError error;
    QString message;
};

// The checks in the order the user is told of them; nothing when the settings can run.
std::optional<InputRefusal> checkSettings(const BannerSettings &settings);

}  // namespace orvendal
