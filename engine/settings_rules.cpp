/*
 * Decides whether settings can run, giving back the first refusal met as an error code with its
 * translated message, or an empty optional when nothing is refused. checkSettings judges the text
 * first and goes on to the other choices only when the text passes. Since a check returns at once,
 * the order of the ifs is the order of precedence: settings with several faults are refused for
 * the earliest alone. Lengths are counted in user-perceived characters, not UTF-16 units.
 */
#include "engine/settings_rules.h"

#include "engine/banner_settings.h"
#include "engine/character_bounds.h"
#include "engine/text_characters.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct SettingsRules {
    // The struct's name is the lookup key: renaming it would cut these texts off from translations
    // stored under the old one.
    Q_DECLARE_TR_FUNCTIONS(SettingsRules)
};

SettingsRefusal refusal(SettingsError error, const QString &message)
{
    return {error, message};
}

// Named by its place and code point: the character itself would not show.
QString controlRefusalText(const QString &what, const ControlCharacter &control)
{
    // The arg taking several strings fills all the places in one pass, so a % inside an argument
    // is not taken for a place. An ESC, 0x1B, is padded to four digits and raised to 001B.
    return SettingsRules::tr("%1の%2文字目に制御文字（U+%3）は使えません．！")
        .arg(what, QString::number(control.position),
             QStringLiteral("%1").arg(uint(control.codePoint), 4, 16, QLatin1Char('0')).toUpper());
}

// Named by its position: a character of that many marks would not show as one.
QString overlongRefusalText(const QString &what, int position)
{
    return SettingsRules::tr("%1の%2文字目は符号位置が多すぎます！１文字に%3個までです．")
        .arg(what)
        .arg(position)
        .arg(kMaxCodePointsPerCharacter);
}

}  // namespace

QString textTooLongMessage()
{
    return SettingsRules::tr("文字列が長すぎます！");
}

std::optional<SettingsRefusal> checkText(const QString &text)
{
    // 25 characters pass and 26 are refused. An empty text counts 0 and gets past here, to be
    // refused below as missing.
    if (countCharacters(text) > kMaxTextCharacters)
        return refusal(SettingsError::TextTooLong, textTooLongMessage());
    if (const std::optional<int> position = firstOverlongCharacter(text))
        return refusal(SettingsError::CharacterOverlong, overlongRefusalText(SettingsRules::tr("文字列"), *position));
    if (text.isEmpty())
        return refusal(SettingsError::TextMissing, SettingsRules::tr("文字列を入力してください！"));
    // Tabs and line breaks are refused here too, unless singleLineText has turned them into spaces
    // beforehand.
    if (const std::optional<ControlCharacter> control = firstControlCharacter(text))
        return refusal(SettingsError::ControlInText, controlRefusalText(SettingsRules::tr("文字列"), *control));
    return std::nullopt;
}

std::optional<SettingsRefusal> checkSettings(const BannerSettings &settings)
{
    if (std::optional<SettingsRefusal> refused = checkText(settings.text))
        return refused;
    return checkChoices(settings);
}

std::optional<SettingsRefusal> checkChoices(const BannerSettings &settings)
{
    // In the other modes a leftover replacement, even an empty or overlong one, refuses nothing.
    if (settings.glyphMode == GlyphMode::Specified) {
        if (settings.replacement.isEmpty())
            return refusal(SettingsError::ReplacementMissing, SettingsRules::tr("置き換えキャラクタを指定してください．！"));
        // Empty was refused above, so this means two or more.
        if (countCharacters(settings.replacement) != 1)
            return refusal(SettingsError::ReplacementTooLong,
                           SettingsRules::tr("置き換えキャラクタは１文字だけ指定してください．！"));
        if (firstOverlongCharacter(settings.replacement))
            return refusal(SettingsError::ReplacementOverlong,
                           overlongRefusalText(SettingsRules::tr("置き換えキャラクタ"), 1));
        // CR LF is one grapheme, so it passes the count of one and is stopped here, as U+000D.
        if (const std::optional<ControlCharacter> control = firstControlCharacter(settings.replacement))
            return refusal(SettingsError::ControlInReplacement,
                           controlRefusalText(SettingsRules::tr("置き換えキャラクタ"), *control));
    }
    // Written so that a size that is not a number (NaN) fails too.
    if (!(settings.fontSize >= kMinPoints && settings.fontSize <= kMaxPoints))
        return refusal(SettingsError::SizeOutOfRange,
                       SettingsRules::tr("文字の大きさは%1から%2ポイントまでで指定してください．！")
                           .arg(kMinPoints)
                           .arg(kMaxPoints));
    // An empty name holds no control character and passes.
    if (const std::optional<ControlCharacter> control = firstControlCharacter(settings.fontName))
        return refusal(SettingsError::ControlInFontName, controlRefusalText(SettingsRules::tr("フォント名"), *control));
    return std::nullopt;
}

}  // namespace orvendal
