#pragma once

#include <QString>

#include <optional>

namespace orvendal {

struct BannerSettings;

// What a run accepts, from the window and the command alike. Every text
// that states a limit (messages, help, the size list, the manual pages, the
// completion) is made from these.
inline constexpr int kMaxTextCharacters = 25;
inline constexpr int kMinPoints = 20;
inline constexpr int kMaxPoints = 200;

enum class SettingsError {
    TextTooLong,
    CharacterOverlong, // one character of more code points than it may carry
    TextMissing,
    ControlInText,
    ReplacementMissing,
    ReplacementTooLong,
    ReplacementOverlong,
    ControlInReplacement,
    SizeOutOfRange,
    ControlInFontName,
};

// Why the settings cannot run, with the words the user is told.
struct SettingsRefusal {
    SettingsError error;
    QString message;
};

// What a text of more than kMaxTextCharacters characters is told.
QString textTooLongMessage();

// The checks in the order the user is told of them; nothing when the settings can run.
std::optional<SettingsRefusal> checkSettings(const BannerSettings &settings);
// The same in two parts: the text, then everything else.
std::optional<SettingsRefusal> checkText(const QString &text);
std::optional<SettingsRefusal> checkChoices(const BannerSettings &settings);

}  // namespace orvendal
