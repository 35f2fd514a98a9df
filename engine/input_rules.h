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
// The command draws at this resolution unless told another (--dpi); the
// window at the screen's.
inline constexpr int kCommandDotsPerInch = 96;
inline constexpr int kMinDotsPerInch = 72;  // a classic low-resolution screen
inline constexpr int kMaxDotsPerInch = 480; // 500 % scaling; the picture grows with its square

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
    NotUtf8,
    WidthInvalid,
    WidthGivenTwice,
    WidthTooNarrow,
    DotsPerInchOutOfRange,
};

// Why the settings cannot run, with the words the user is told.
struct InputRefusal {
    InputError error;
    QString message;
};

// The checks in the order the user is told of them; nothing when the settings can run.
std::optional<InputRefusal> checkSettings(const BannerSettings &settings);
// The same in two parts: the text, then everything else.
std::optional<InputRefusal> checkText(const QString &text);
std::optional<InputRefusal> checkChoices(const BannerSettings &settings);

// The command's own input. An argument that is not UTF-8, shown with
// replacement characters; a text (a line of standard input) that is not.
InputRefusal undecodableArgumentRefusal(const QString &shown);
InputRefusal undecodableTextRefusal();
// The columns the banner must fit: a whole number, at least 1 (0 when the
// value was not a number). Given once, as a number or as the terminal's.
std::optional<InputRefusal> checkWidth(int columns);
InputRefusal widthGivenTwiceRefusal();
// Whether one character, `characterColumns` wide, fits `width` columns.
std::optional<InputRefusal> checkFit(int width, int characterColumns);
std::optional<InputRefusal> checkDotsPerInch(int dotsPerInch);

// What is said of a line of standard input, numbered from 1.
QString atInputLine(const QString &message, int lineNumber);
InputRefusal refusalAtLine(const InputRefusal &refusal, int lineNumber);

}  // namespace orvendal
