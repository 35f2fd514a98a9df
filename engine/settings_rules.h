#pragma once

#include <QString>

#include <optional>

namespace orvendal {

struct BannerSettings;

// What a run accepts, from the window and the command alike.
inline constexpr int kMaxTextCharacters = 25;
inline constexpr double kMinPoints = 20;
inline constexpr double kMaxPoints = 200;

enum class SettingsError {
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
struct SettingsRefusal {
    SettingsError error;
    QString message;
};

// The checks in the order the user is told of them; nothing when the settings can run.
std::optional<SettingsRefusal> checkSettings(const BannerSettings &settings);
// The same in two parts: the text, then everything else.
std::optional<SettingsRefusal> checkText(const QString &text);
std::optional<SettingsRefusal> checkChoices(const BannerSettings &settings);

}  // namespace orvendal
