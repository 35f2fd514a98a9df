// What a run accepts, at the edges of each limit, and which refusal the user
// hears first when several apply: the window and the command both ask here.

#include "engine/banner_settings.h"
#include "engine/character_bounds.h"
#include "engine/settings_rules.h"

#include <QTest>

#include <limits>

using namespace orvendal;

namespace {

constexpr int kAccepted = -1;

// The settings a run starts from, with this text.
BannerSettings withText(const QString &text)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = QStringLiteral("IPAGothic");
    return settings;
}

BannerSettings withReplacement(const QString &replacement)
{
    BannerSettings settings = withText(QStringLiteral("日本"));
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = replacement;
    return settings;
}

BannerSettings withSize(double points)
{
    BannerSettings settings = withText(QStringLiteral("日本"));
    settings.fontSize = points;
    return settings;
}

// One character of `codePoints` code points.
QString characterOf(int codePoints)
{
    return QStringLiteral("e") + QString(codePoints - 1, QChar(0x0301));
}

int errorOf(const std::optional<SettingsRefusal> &refusal)
{
    return refusal ? int(refusal->error) : kAccepted;
}

}  // namespace

Q_DECLARE_METATYPE(BannerSettings)

class TestSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void checkSettings_data();
    void checkSettings();
    void textAndChoicesApart_data();
    void textAndChoicesApart();
};

void TestSettingsRules::checkSettings_data()
{
    QTest::addColumn<BannerSettings>("settings");
    QTest::addColumn<int>("error");

    const auto refused = [](SettingsError error) { return int(error); };
    const int most = kMaxTextCharacters;

    QTest::newRow("the defaults, with a text") << withText("日本") << kAccepted;
    // Characters are counted as the user sees them, not in UTF-16 units.
    QTest::newRow("the most characters") << withText(QString(most, u'あ')) << kAccepted;
    QTest::newRow("one character more") << withText(QString(most + 1, u'あ')) << refused(SettingsError::TextTooLong);
    QTest::newRow("the most flags, four units each") << withText(QStringLiteral("🇯🇵").repeated(most)) << kAccepted;
    QTest::newRow("the most letters with an accent") << withText(QStringLiteral("e\u0301").repeated(most))
                                                     << kAccepted;
    QTest::newRow("empty") << withText("") << refused(SettingsError::TextMissing);
    QTest::newRow("a character of the most code points")
        << withText("a" + characterOf(kMaxCodePointsPerCharacter)) << kAccepted;
    QTest::newRow("a character of one code point more")
        << withText("a" + characterOf(kMaxCodePointsPerCharacter + 1)) << refused(SettingsError::CharacterOverlong);
    QTest::newRow("a control character") << withText("a\u0007") << refused(SettingsError::ControlInText);

    QTest::newRow("the smallest size") << withSize(kMinPoints) << kAccepted;
    QTest::newRow("just under the smallest") << withSize(kMinPoints - 0.01) << refused(SettingsError::SizeOutOfRange);
    QTest::newRow("the largest size") << withSize(kMaxPoints) << kAccepted;
    QTest::newRow("just over the largest") << withSize(kMaxPoints + 0.01) << refused(SettingsError::SizeOutOfRange);
    QTest::newRow("a size between the offered ones") << withSize(22.5) << kAccepted;
    QTest::newRow("a size that is no number") << withSize(std::numeric_limits<double>::quiet_NaN())
                                              << refused(SettingsError::SizeOutOfRange);
    QTest::newRow("an infinite size") << withSize(std::numeric_limits<double>::infinity())
                                      << refused(SettingsError::SizeOutOfRange);

    QTest::newRow("the default replacement") << withReplacement(kDefaultReplacement) << kAccepted;
    QTest::newRow("no replacement") << withReplacement("") << refused(SettingsError::ReplacementMissing);
    QTest::newRow("two replacements") << withReplacement("ab") << refused(SettingsError::ReplacementTooLong);
    QTest::newRow("a replacement of four units, one character") << withReplacement("🇯🇵") << kAccepted;
    QTest::newRow("a replacement of the most code points")
        << withReplacement(characterOf(kMaxCodePointsPerCharacter)) << kAccepted;
    QTest::newRow("a replacement of one code point more")
        << withReplacement(characterOf(kMaxCodePointsPerCharacter + 1)) << refused(SettingsError::ReplacementOverlong);
    QTest::newRow("a tab for a replacement") << withReplacement("\t") << refused(SettingsError::ControlInReplacement);
    BannerSettings unused = withReplacement("");
    unused.glyphMode = GlyphMode::Auto;
    QTest::newRow("no replacement for the automatic glyphs") << unused << kAccepted;

    BannerSettings badFont = withText("日本");
    badFont.fontName = QStringLiteral("IPA\nGothic");
    QTest::newRow("a control character in the font name") << badFont << refused(SettingsError::ControlInFontName);

    // Told in this order: the text, the replacement, the size, the font.
    BannerSettings all = withReplacement("ab");
    all.text = QString(most + 1, u'あ');
    all.fontSize = 0;
    all.fontName = badFont.fontName;
    QTest::newRow("all wrong: the text first") << all << refused(SettingsError::TextTooLong);
    all.text = QStringLiteral("日本");
    QTest::newRow("all but the text wrong: the replacement") << all << refused(SettingsError::ReplacementTooLong);
    all.glyphMode = GlyphMode::Auto;
    QTest::newRow("the size and the font wrong: the size") << all << refused(SettingsError::SizeOutOfRange);
    // A text too long is counted before its characters are looked into.
    QTest::newRow("too long and overlong: too long")
        << withText(QString(most, u'あ') + characterOf(kMaxCodePointsPerCharacter + 1))
        << refused(SettingsError::TextTooLong);
}

void TestSettingsRules::checkSettings()
{
    QFETCH(BannerSettings, settings);
    QFETCH(int, error);
    const std::optional<SettingsRefusal> refusal = orvendal::checkSettings(settings);
    QCOMPARE(errorOf(refusal), error);
    if (refusal)
        QVERIFY(!refusal->message.isEmpty());
}

// The command checks the choices once and each line of standard input as
// it comes: each half looks only at its own part.
void TestSettingsRules::textAndChoicesApart_data()
{
    QTest::addColumn<BannerSettings>("settings");
    QTest::addColumn<int>("textError");
    QTest::addColumn<int>("choicesError");

    BannerSettings longText = withText(QString(kMaxTextCharacters + 1, u'あ'));
    QTest::newRow("a text too long, good choices") << longText << int(SettingsError::TextTooLong) << kAccepted;
    QTest::newRow("a good text, a size too large")
        << withSize(kMaxPoints + 1) << kAccepted << int(SettingsError::SizeOutOfRange);
    QTest::newRow("no text yet, good choices") << withText("") << int(SettingsError::TextMissing) << kAccepted;
}

void TestSettingsRules::textAndChoicesApart()
{
    QFETCH(BannerSettings, settings);
    QFETCH(int, textError);
    QFETCH(int, choicesError);
    QCOMPARE(errorOf(checkText(settings.text)), textError);
    QCOMPARE(errorOf(checkChoices(settings)), choicesError);
}

QTEST_GUILESS_MAIN(TestSettingsRules)
#include "tst_settings_rules.moc"
