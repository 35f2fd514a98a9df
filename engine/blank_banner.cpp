#include "engine/blank_banner.h"

#include "engine/text_characters.h"

#include <QCoreApplication>

namespace orvendal {

bool isBlankBanner(const QString &text, const RunResult &result)
{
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

}  // namespace orvendal
