/*
 * Tells the user why a completed banner shows nothing. The two causes are told apart by darkCells:
 * it is 0 when the font drew nothing, and above 0 when a blank replacement hid what was drawn.
 */
#include "engine/blank_banner.h"

#include "engine/text_characters.h"

#include <QCoreApplication>

namespace orvendal {

bool isBlankBanner(const QString &text, const RunResult &result)
{
    // A stopped run proves nothing: dark cells may lie in bands it never reached.
    return result.outcome == RunOutcome::Completed && result.darkCells == 0
        && hasVisibleCharacters(text);
}

QString blankBannerMessage(const QString &fontFamily)
{
    return QCoreApplication::translate("BlankBanner",
                                       "フォント「%1」にはこの文字列の見える字形がないので、バナーは空白だけになりました．"
                                       "ほかのフォントを選んでください．")
        .arg(fontFamily);
}

QString blankReplacementMessage()
{
    return QCoreApplication::translate("BlankBanner",
                                       "置き換えキャラクタが空白なので、バナーは空白だけになりました．"
                                       "見える文字を指定してください．");
}

std::optional<QString> blankBannerNotice(const BannerSettings &settings, const RunResult &result,
                                         const QString &fontFamily)
{
    // Asked first, so the font is blamed when the replacement is blank as well.
    if (isBlankBanner(settings.text, result))
        return blankBannerMessage(fontFamily);
    if (result.outcome == RunOutcome::Completed && settings.glyphMode == GlyphMode::Specified
        && hasVisibleCharacters(settings.text) && !hasVisibleCharacters(settings.replacement))
        return blankReplacementMessage();
    return std::nullopt;
}

}  // namespace orvendal
