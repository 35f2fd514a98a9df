/*
 * Decides whether a run's input can be accepted and words the refusal if not. Each check returns
 * nothing on success or the first refusal it meets, as an error code for the program and a
 * translated message for the user. checkSettings chains checkText and checkChoices; the checks of
 * width, fit and resolution are not part of it. refusalAtLine adds an input line number to a
 * refusal's message.
 */
#include "input_rules.h"

#include "banner_settings.h"
#include "text_characters.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct InputRules {
    // Gives the free functions here a tr() whose context is this struct's name, so renaming the
    // struct would detach existing translations.
    Q_DECLARE_TR_FUNCTIONS(InputRules)
};

InputRefusal refusal(InputError error, const QString &message)
{
    return {error, message};
}

// Named by its code point: the character itself would not show.
QString controlRefusalText(const QString &what, char32_t control)
{
    // The number is padded to four hex digits and only it is upper-cased: 0x1b reads U+001B.
    return InputRules::tr("%1に制御文字（U+%2）は使えません．！")
        .arg(what, QStringLiteral("%1").arg(uint(control), 4, 16, QLatin1Char('0')).toUpper());
}

}  // namespace

const QList<int> &sizeChoices()
{
    // Built on the first call and kept, so the returned reference stays valid. kDefaultSizeIndex
    // counts into this list, so a size inserted before 50 would shift the default.
    static const QList<int> sizes = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200};
    return sizes;
}

std::optional<InputRefusal> checkText(const QString &text)
{
    if (countCharacters(text) > kMaxTextCharacters)
        return refusal(InputError::TextTooLong, InputRules::tr("文字列が長すぎます！"));
    if (text.isEmpty())
        return refusal(InputError::TextMissing, InputRules::tr("文字列を入力してください！"));
    // Zero is taken as no control character found.
    if (const char32_t control = firstControlCharacter(text))
        return refusal(InputError::ControlInText, controlRefusalText(InputRules::tr("文字列"), control));
    return std::nullopt;
}

std::optional<InputRefusal> checkSettings(const BannerSettings &settings)
{
    if (std::optional<InputRefusal> refused = checkText(settings.text))
        return refused;
    return checkChoices(settings);
}

std::optional<InputRefusal> checkChoices(const BannerSettings &settings)
{
    // In the other mode the replacement is not used, so an empty or overlong one does not block
    // the run.
    if (settings.glyphMode == GlyphMode::Specified) {
        if (settings.replacement.isEmpty())
            return refusal(InputError::ReplacementMissing, InputRules::tr("置き換えキャラクタを指定してください．！"));
        // Emptiness has its own message above.
        if (countCharacters(settings.replacement) != 1)
            return refusal(InputError::ReplacementTooLong,
                           InputRules::tr("置き換えキャラクタは１文字だけ指定してください．！"));
        if (const char32_t control = firstControlCharacter(settings.replacement))
            return refusal(InputError::ControlInReplacement,
                           controlRefusalText(InputRules::tr("置き換えキャラクタ"), control));
    }
    // Written so that a size that is not a number (NaN) fails too.
    if (!(settings.fontSize >= kMinPoints && settings.fontSize <= kMaxPoints))
        return refusal(InputError::SizeOutOfRange,
                       InputRules::tr("文字の大きさは20から200ポイントまでで指定してください．！"));
    // Only control characters are refused here; whether such a font exists is not asked.
    if (const char32_t control = firstControlCharacter(settings.fontName))
        return refusal(InputError::ControlInFontName, controlRefusalText(InputRules::tr("フォント名"), control));
    return std::nullopt;
}

InputRefusal undecodableArgumentRefusal(const QString &shown)
{
    return refusal(InputError::NotUtf8, InputRules::tr("引数「%1」はUTF-8の文字列ではありません．！").arg(shown));
}

InputRefusal undecodableTextRefusal()
{
    return refusal(InputError::NotUtf8, InputRules::tr("文字列がUTF-8ではありません．！"));
}

std::optional<InputRefusal> checkWidth(int columns)
{
    if (columns < 1)
        return refusal(InputError::WidthInvalid, InputRules::tr("幅は1桁以上の整数で指定してください．！"));
    return std::nullopt;
}

InputRefusal widthGivenTwiceRefusal()
{
    return refusal(InputError::WidthGivenTwice,
                   InputRules::tr("幅は--widthと--terminalのどちらか一方で指定してください．！"));
}

std::optional<InputRefusal> checkFit(int width, int characterColumns)
{
    // An exact fit passes: with a width of 20, a character of 20 columns is accepted and one of 21
    // refused.
    if (characterColumns > width)
        return refusal(InputError::WidthTooNarrow,
                       InputRules::tr("幅%1桁では狭すぎます！この大きさでは１文字に%2桁要ります．")
                           .arg(width)
                           .arg(characterColumns));
    return std::nullopt;
}

std::optional<InputRefusal> checkDotsPerInch(int dotsPerInch)
{
    // Both limits are themselves accepted.
    if (dotsPerInch < kMinDotsPerInch || dotsPerInch > kMaxDotsPerInch)
        return refusal(InputError::DotsPerInchOutOfRange,
                       InputRules::tr("解像度は%1から%2dpiまでの整数で指定してください．！")
                           .arg(kMinDotsPerInch)
                           .arg(kMaxDotsPerInch));
    return std::nullopt;
}

QString atInputLine(const QString &message, int lineNumber)
{
    // One arg call fills both places in a single pass, so a "%1" inside the message stays as text.
    return InputRules::tr("標準入力の%1行目：%2").arg(QString::number(lineNumber), message);
}

InputRefusal refusalAtLine(const InputRefusal &refused, int lineNumber)
{
    // The error code is kept, so callers can still tell the cause.
    return refusal(refused.error, atInputLine(refused.message, lineNumber));
}

}  // namespace orvendal
