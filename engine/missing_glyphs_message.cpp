/*
 * Builds the user's messages about glyphs or fonts that are missing: each character is named by
 * its code points, the names go into one sentence, and a package hint may follow.
 */
#include "engine/missing_glyphs_message.h"

#include "engine/emoji_presentation.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct MissingGlyphs {
    Q_DECLARE_TR_FUNCTIONS(MissingGlyphs)
};

QString codePoints(const QString &character)
{
    QStringList named;
    // Pads to four digits but never cuts: 0x41 gives U+0041, 0x1F363 gives U+1F363.
    for (const uint codePoint : character.toUcs4())
        named.append(QStringLiteral("U+") + QString::number(uint(codePoint), 16).toUpper().rightJustified(4, u'0'));
    return named.join(QLatin1Char(' '));
}

bool isEmoji(const QString &character)
{
    const QList<uint> codePoints = character.toUcs4();
    // U+FE0F, the variation selector for emoji style, also counts, whatever the code point before
    // it.
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](uint codePoint) { return hasEmojiPresentation(char32_t(codePoint)) || codePoint == 0xFE0F; });
}

}  // namespace

QString missingGlyphsMessage(const QStringList &characters, const QString &emojiPackage)
{
    QStringList named;
    // Both values go in with one arg call, so a percent sign in the character is not taken for a
    // placeholder.
    for (const QString &character : characters)
        named.append(MissingGlyphs::tr("%1（%2）").arg(codePoints(character), character));
    QString message = MissingGlyphs::tr("どのフォントにもない文字は四角で描きました：%1．")
                          .arg(named.join(MissingGlyphs::tr("、")));
    // One emoji among the characters is enough, and the hint is added once; an empty package name
    // leaves it out.
    if (!emojiPackage.isEmpty() && std::any_of(characters.begin(), characters.end(), isEmoji))
        message += MissingGlyphs::tr("絵文字は%1を入れると描けます．").arg(emojiPackage);
    return message;
}

QString noFontInstalledMessage()
{
    return MissingGlyphs::tr("フォントが１つも見つかりません！フォントを入れるか、fontconfigの設定を確かめてください．");
}

}  // namespace orvendal
