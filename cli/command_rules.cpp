/*
 * Words the refusals of the command's input and checks its numeric options. The check functions
 * return the message when a value is refused and nullopt when it passes, so a caller tests the
 * optional and shows what it holds.
 */
#include "cli/command_rules.h"

#include "engine/shown_text.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

}  // namespace

QString undecodableArgumentMessage(const QString &shown)
{
    return BannerCommand::tr("引数「%1」はUTF-8の文字列ではありません．！").arg(withControlsShown(shown));
}

QString undecodableTextMessage()
{
    return BannerCommand::tr("文字列がUTF-8ではありません．！");
}

std::optional<QString> checkWidth(int columns)
{
    // 0 also stands for a value that is no int: too large, or not a number.
    if (columns < kMinColumns)
        return BannerCommand::tr("幅は%1から%2桁までの整数で指定してください．！").arg(kMinColumns).arg(kMaxColumns);
    // No upper test is needed: kMaxColumns is the largest int, which no argument can exceed.
    return std::nullopt;
}

QString widthGivenTwiceMessage()
{
    return BannerCommand::tr("幅は--widthと--terminalのどちらか一方で指定してください．！");
}

QString glyphsGivenTwiceMessage()
{
    return BannerCommand::tr("セルの描き方は--charと--brailleのどちらか一方で指定してください．！");
}

std::optional<QString> checkFit(int width, int characterColumns)
{
    // An exact fit passes: 12 columns hold a 12-column character, 11 do not.
    if (characterColumns > width)
        return BannerCommand::tr("幅%1桁では狭すぎます！この大きさでは１文字に%2桁要ります．")
            .arg(width)
            .arg(characterColumns);
    return std::nullopt;
}

QString characterWiderThanWidthMessage(int width, int position, const QString &character, int characterColumns)
{
    return BannerCommand::tr("幅%1桁では狭すぎます！文字列の%2文字目「%3」には%4桁要ります．")
        .arg(width)
        .arg(position)
        .arg(character)
        .arg(characterColumns);
}

std::optional<QString> checkDotsPerInch(int dotsPerInch)
{
    // Both ends are allowed: 72 and 480 pass, 71 and 481 are refused.
    if (dotsPerInch < kMinDotsPerInch || dotsPerInch > kMaxDotsPerInch)
        return BannerCommand::tr("解像度は%1から%2dpiまでの整数で指定してください．！")
            .arg(kMinDotsPerInch)
            .arg(kMaxDotsPerInch);
    return std::nullopt;
}

QString atInputLine(const QString &message, int lineNumber)
{
    // Both values go in with one arg() call, so a %1 or %2 quoted inside the message stays as
    // text.
    return BannerCommand::tr("標準入力の%1行目：%2").arg(QString::number(lineNumber), message);
}

}  // namespace orvendal
