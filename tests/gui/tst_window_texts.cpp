// Texts and replacement characters as a user types or pastes them, through the
// real window and through orvendal-banner.
#include "banner_process.h"
#include "engine_banner.h"
#include "file_contents.h"
#include "main_window_harness.h"
#include "engine/text_characters.h"
#include "test_fonts.h"

#include <QApplication>
#include <QClipboard>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Types or pastes difficult texts into the real window, runs it, and checks the resulting file
// against the layout computed for the same text and settings. Several tests then give
// orvendal-banner the same input and compare its exit code, its error text or its file byte for
// byte with the window's. Each test works on a fresh harness, whose messages and editorPaths keep
// growing over its runs, so an unchanged size after a further run means that nothing new was shown
// or opened. Controls must be set before run(), as the file is made there.
const QString kTooLong = QStringLiteral("文字列が長すぎます！");

// trimmed() strips the full-width space U+3000 as well as the ASCII one, so a banner of either
// blank counts as empty.
bool hasInk(const QStringList &lines)
{
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            return true;
    return false;
}

// The banner file's lines without the empty piece after the last line end.
QStringList bannerLines(const Harness &h)
{
    QStringList lines = readFileLines(h.path);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Uses the clipboard and paste() rather than setText(), so the text enters as an edit at the
// cursor, the way a user's paste does. Selecting everything first makes the paste replace the old
// content instead of joining it.
void pasteOverAll(QLineEdit *edit, const QString &pasted)
{
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(pasted);
    edit->paste();
}

}  // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void charactersAreDrawnWhole_data();
    void charactersAreDrawnWhole();
    void limitsCountWhatTheUserSees_data();
    void limitsCountWhatTheUserSees();
    void aCharacterCarryingTooMuchIsRefused_data();
    void aCharacterCarryingTooMuchIsRefused();
    void pastedLineBreaksAndTabsBecomeSpaces_data();
    void pastedLineBreaksAndTabsBecomeSpaces();
    void pastedControlCharactersAreDropped_data();
    void pastedControlCharactersAreDropped();
    void blankBannerIsToldAfterTheRun();
    void blankReplacementIsToldAfterTheRun_data();
    void blankReplacementIsToldAfterTheRun();
    void replacementIsWrittenWhole_data();
    void replacementIsWrittenWhole();
    void missingGlyphsStillDraw_data();
    void missingGlyphsStillDraw();
};

void TestWindowTexts::initTestCase()
{
    const QByteArray lacking = orvendal::testing::lackingFamilies({"Standard Symbols PS"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

void TestWindowTexts::charactersAreDrawnWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");

    const QList<std::pair<const char *, QString>> texts = {
        {"emoji", QStringLiteral("😀☺")},
        {"emoji with VS16", QStringLiteral("❤️☺️")},
        {"ZWJ sequence", QStringLiteral("👩‍💻👨‍👩‍👧")},
        {"skin tone and flag", QStringLiteral("👍🏽🇯🇵")},
        {"combining acute", QStringLiteral("e\u0301a\u0301")},
        {"kana with combining voiced mark", QStringLiteral("か\u3099は\u309A")},
        {"Hebrew", QStringLiteral("שלום")},
        {"Arabic", QStringLiteral("سلام")},
        {"full- and half-width mix", QStringLiteral("ＡBｶカ１2")},
    };
    // Each text runs both ways: horizontally as a single block, vertically with a block for each
    // character. Nine texts give 18 rows.
    for (const auto &[name, text] : texts) {
        QTest::addRow("%s, horizontal", name) << text << true;
        QTest::addRow("%s, vertical", name) << text << false;
    }
}

// Checks the number of lines, the width of each line, and that each block has something drawn in
// it.
void TestWindowTexts::charactersAreDrawnWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
#ifdef Q_OS_WIN
    // Under Wine a flag drawn alone finds the emoji font only at times.
    if (!horizontal && text.contains(QStringLiteral("🇯🇵")))
        QSKIP("a flag drawn alone depends on the platform's emoji fallback");
#endif

    auto h = makeHarness();
    QVERIFY(h);
    h->edit("textBox")->setText(text);
    h->setSize(20);
    h->choose("horizontalBox", horizontal);
    h->run();
    // value(0) gives an empty Message when the list is empty, where [0] would be out of range; the
    // description can be evaluated even when the check passes.
    QVERIFY2(h->messages.isEmpty(), qPrintable(h->messages.value(0).text));
    QCOMPARE(h->editorPaths.size(), 1);

    const QStringList characters = splitCharacters(text);
    const BannerLayout layout = layoutFor(text, h->fontName(), 20, false, false, horizontal);
    const QList<int> columns = blockColumns(settingsFor(text, h->fontName(), 20, false, false, horizontal));
    const QStringList lines = bannerLines(*h);
    // Vertically, e and a, each with its combining acute, are four code points but two characters,
    // so two blocks are expected.
    const int blocks = horizontal ? 1 : int(characters.size());
    QCOMPARE(lines.size(), blocks * layout.bandCount());
    QCOMPARE(columns.size(), blocks);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].size(), columns[i / layout.bandCount()]);
    // A mark or selector cut off its base would come out as a block of its own, mostly blank.
    for (int block = 0; block < blocks; ++block)
        QVERIFY2(hasInk(lines.mid(block * layout.bandCount(), layout.bandCount())),
                 qPrintable(QStringLiteral("block %1 (%2) has no ink")
                                .arg(block)
                                .arg(horizontal ? text : characters[block])));
}

void TestWindowTexts::limitsCountWhatTheUserSees_data()
{
    // One user-perceived character of several UTF-16 units each.
    QTest::addColumn<QString>("character");
    QTest::newRow("emoji with VS16") << QStringLiteral("❤️");
    QTest::newRow("ZWJ family") << QStringLiteral("👨‍👩‍👧");
    QTest::newRow("letter with combining acute") << QStringLiteral("e\u0301");
    QTest::newRow("kana with combining voiced mark") << QStringLiteral("か\u3099");
    // Two half-width code points that take two cells on screen, yet one character here, because
    // the sound mark extends the kana before it.
    QTest::newRow("half-width kana with its voiced mark") << QStringLiteral("ﾊﾟ");
    QTest::newRow("Hebrew letter with points") << QStringLiteral("שָׁ");
}

// Two limits are at work: the text box holds 40 characters, while a run accepts 25. A text of 26
// therefore fits the box and is refused only when the run starts.
void TestWindowTexts::limitsCountWhatTheUserSees()
{
    QFETCH(QString, character);
    // The repeat counts below mean characters only if this holds; a text counted as two would
    // reach the limits at half the number.
    QCOMPARE(countCharacters(character), 1);

    auto h = makeHarness();
    QVERIFY(h);
    QLineEdit *textBox = h->edit("textBox");
    textBox->clear();
    textBox->setFocus();
    // The 41st insert must change nothing. The ZWJ family is 8 UTF-16 units, so 40 of them make
    // 320; a limit counted in units would stop far earlier or cut one apart.
    for (int i = 0; i < 41; ++i)
        textBox->insert(character); // as an input method commits it: whole
    QCOMPARE(textBox->text(), character.repeated(40));

    h->setSize(20);
    textBox->setText(character.repeated(25));
    h->run();
    QCOMPARE(h->messages.size(), 0);
    QCOMPARE(h->editorPaths.size(), 1);
    textBox->setText(character.repeated(26));
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, kTooLong);
    // Still the one path from the run with 25 characters: the refused run opened no editor.
    QCOMPARE(h->editorPaths.size(), 1);

    const CommandOutcome fits = runCommand({"--size", "20", character.repeated(25)});
    QCOMPARE(fits.exitCode, 0);
    const CommandOutcome tooLong = runCommand({"--size", "20", character.repeated(26)});
    // A refused text ends the command with 2, unlike a banner that cannot be written, which ends
    // it with 1 in tst_window_files.cpp.
    QCOMPARE(tooLong.exitCode, 2);
    QVERIFY2(tooLong.err.contains(kTooLong), qPrintable(tooLong.err));
}

void TestWindowTexts::aCharacterCarryingTooMuchIsRefused_data()
{
    // Each one user-perceived character, pasted as the second of the text.
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("box");
    QTest::newRow("a letter and 10,000 combining marks")
        << QStringLiteral("a") + QString(10000, QChar(0x0301)) << "textBox";
    // 1 + 100 * 2 = 201 code points. None of them has a combining class, so a limit that only
    // counted combining marks would let this through; the same goes for the vowel signs in the
    // next row.
    QTest::newRow("101 emoji joined by ZWJ, all starters")
        << QString::fromUcs4(U"👩") + QString::fromUcs4(U"\u200D👩").repeated(100) << "textBox";
    QTest::newRow("क and 30,000 spacing vowel signs, all starters")
        << QStringLiteral("क") + QString(30000, QChar(0x093E)) << "textBox";
    // 1 + 32 = 33 code points, just one above the allowed 32, so this row fixes the exact edge.
    QTest::newRow("a replacement of 33 code points")
        << QStringLiteral("a") + QString(32, QChar(0x0301)) << "replacementBox";
}

// The refusal has to name the box and the position of the character, and come before the banner
// file is touched.
void TestWindowTexts::aCharacterCarryingTooMuchIsRefused()
{
    QFETCH(QString, character);
    QFETCH(QString, box);
    auto h = makeHarness();
    QVERIFY(h);
    // Leaves an empty file as the previous banner; the temporary QFile closes at the end of the
    // statement. Its size is checked again at the end.
    QVERIFY(QFile(h->path).open(QIODevice::WriteOnly));
    h->setSize(200);
    if (box == u"textBox") {
        // The plain letter in front makes the heavy character the second, so the message must say
        // 2 and not merely report the first position.
        h->edit("textBox")->setText(QStringLiteral("a") + character);
    } else {
        h->edit("textBox")->setText(QStringLiteral("a"));
        h->choose("replacementButton", true);
        h->edit("replacementBox")->setText(character);
    }
    // Shows that the box kept the text and that the marks did not split into characters of their
    // own; otherwise the run could refuse it for another reason.
    QCOMPARE(countCharacters(h->edit(qPrintable(box))->text()), box == u"textBox" ? 2 : 1);
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, box == u"textBox"
                                      ? QStringLiteral("文字列の2文字目は符号位置が多すぎます！１文字に32個までです．")
                                      : QStringLiteral("置き換えキャラクタの1文字目は符号位置が多すぎます！１文字に32個までです．"));
    QCOMPARE(h->editorPaths.size(), 0);
    QCOMPARE(QFileInfo(h->path).size(), 0); // the previous banner stays
}

void TestWindowTexts::pastedLineBreaksAndTabsBecomeSpaces_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tab") << "Ab\tC" << "Ab C";
    QTest::newRow("LF") << "Ab\nC" << "Ab C";
    QTest::newRow("CR LF, one break") << "Ab\r\nC" << "Ab C";
    QTest::newRow("lone CR") << "Ab\rC" << "Ab C";
    QTest::newRow("paragraph separator") << "Ab\u2029C" << "Ab C";
    // Breaks are not merged: each gives its own space, and only a CR LF pair counts as one.
    QTest::newRow("two breaks in a row") << "A\n\nC" << "A  C";
}

void TestWindowTexts::pastedLineBreaksAndTabsBecomeSpaces()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    auto h = makeHarness();
    QVERIFY(h);
    QLineEdit *textBox = h->edit("textBox");
    pasteOverAll(textBox, pasted);
    QCOMPARE(textBox->text(), shown);
    // The cursor must follow the shown text, not the pasted one: "Ab", CR LF, "C" is 5 units
    // pasted but 4 shown, so the cursor belongs at 4.
    QCOMPARE(textBox->cursorPosition(), int(shown.size()));

    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);

    // The command takes the same text, say from "$(cat file)", the same way.
    const QString commandFile = h->dir.filePath(QStringLiteral("command.txt"));
    // The command gets the raw text with its breaks, so equal files show that it replaces them as
    // the window does. The window's font is named explicitly, since another font would change the
    // bytes.
    const CommandOutcome outcome =
        runCommand({"--size", "20", "--font", h->fontName(), "-o", commandFile, pasted});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(fileContents(commandFile), fileContents(h->path));
}

void TestWindowTexts::pastedControlCharactersAreDropped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C0 between letters") << "textBox" << "a\u0001b" << "ab";
    // Only the escape character goes. The printable rest of the sequence stays, because characters
    // are dropped one by one and sequences are not interpreted.
    QTest::newRow("escape sequence") << "textBox" << "\u001b[1mbold" << "[1mbold";
    QTest::newRow("DEL and a C1 control") << "textBox" << "a\u007fb\u009bc" << "abc";
    // This box holds one character, so the control has to be dropped before the limit applies; the
    // other way round the # would be cut off.
    QTest::newRow("control before the replacement") << "replacementBox" << "\u0002#" << "#";
}

void TestWindowTexts::pastedControlCharactersAreDropped()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    auto h = makeHarness();
    QVERIFY(h);
    QLineEdit *edit = h->edit(box);
    pasteOverAll(edit, pasted);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), int(shown.size()));
}

void TestWindowTexts::blankBannerIsToldAfterTheRun()
{
    auto h = makeHarness();
    QVERIFY(h);
    // Qt draws nothing at all with this symbol font, whatever the text. The
    // list holds its two formats as one entry; the message names the face drawn.
    const QString symbols = QStringLiteral("Standard Symbols PS [URW ]");
    auto *fonts = h->control<QComboBox>("fontList");
    const int index = fonts->findText(QStringLiteral("Standard Symbols PS"));
    QVERIFY(index >= 0);
    fonts->setCurrentIndex(index);
    h->setText("textBox", QStringLiteral("日本"));
    h->setSize(20);
    h->run();

    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    // Named as the platform names it: fontconfig lists the URW face twice, so
    // Qt adds its foundry on Linux; Windows lists it once.
#ifdef Q_OS_WIN
    const QString named = QStringLiteral("Standard Symbols PS");
#else
    const QString named = symbols;
#endif
    QVERIFY2(h->messages[0].text.contains(QStringLiteral("フォント「%1」にはこの文字列の見える字形がない").arg(named)),
             qPrintable(h->messages[0].text));
    // The banner was made as asked, and is shown.
    QVERIFY(!bannerLines(*h).isEmpty());
    QVERIFY(!hasInk(bannerLines(*h)));
    QCOMPARE(h->editorPaths, QStringList{h->path});

    // A font that draws the text says nothing.
    fonts->setCurrentIndex(fonts->findText(QStringLiteral("IPAGothic")));
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QVERIFY(hasInk(bannerLines(*h)));
}

void TestWindowTexts::blankReplacementIsToldAfterTheRun_data()
{
    QTest::addColumn<QString>("pasted"); // into the replacement box
    QTest::addColumn<bool>("told");

    QTest::newRow("a pasted Tab, which becomes a space") << "\t" << true;
    QTest::newRow("a space") << " " << true;
    QTest::newRow("an ideographic space") << "\u3000" << true;
    QTest::newRow("a mark to see says nothing") << "#" << false;
}

void TestWindowTexts::blankReplacementIsToldAfterTheRun()
{
    QFETCH(QString, pasted);
    QFETCH(bool, told);
    auto h = makeHarness();
    QVERIFY(h);
    h->choose("replacementButton", true);
    pasteOverAll(h->control<QLineEdit>("replacementBox"), pasted);
    h->setText("textBox", QStringLiteral("日本"));
    h->setSize(20);
    h->run();

    // The banner was made as asked, and is shown.
    QCOMPARE(h->editorPaths, QStringList{h->path});
    QCOMPARE(hasInk(bannerLines(*h)), !told);
    if (!told) {
        QVERIFY(h->messages.isEmpty());
        return;
    }
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    QCOMPARE(h->messages[0].text, QStringLiteral("置き換えキャラクタが空白なので、バナーは空白だけになりました．"
                                                 "見える文字を指定してください．"));
}

void TestWindowTexts::replacementIsWrittenWhole_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("locale"); // the desktop's, and LANG for the command
    // Dark and blank cells must be equally wide or the columns would not line up. A two-column
    // replacement therefore needs U+3000 and a one-column one the ASCII space.
    QTest::addColumn<QString>("blank"); // as wide as the replacement reads there
    const QString wide = QStringLiteral("\u3000");
    QTest::newRow("full-width at sign") << QStringLiteral("＠") << "ja_JP" << wide;
    QTest::newRow("emoji") << QStringLiteral("😀") << "en_US" << wide;
    QTest::newRow("emoji with VS16") << QStringLiteral("❤️") << "en_US" << wide;
    // Of ambiguous width: drawn full width by Japanese terminals and editors.
    QTest::newRow("black square, Japanese desktop") << QStringLiteral("■") << "ja_JP" << wide;
    // The same character as in the row above with the other blank, so the width must come from the
    // locale and not from the character alone.
    QTest::newRow("black square, English desktop") << QStringLiteral("■") << "en_US" << QStringLiteral(" ");
    QTest::newRow("ASCII letter") << QStringLiteral("A") << "ja_JP" << QStringLiteral(" ");
}

// Checks the file cell by cell: each one must be the whole replacement or the blank of matching
// width, and the command must write the same bytes in the same locale.
void TestWindowTexts::replacementIsWrittenWhole()
{
    QFETCH(QString, replacement);
    QFETCH(QString, locale);
    QFETCH(QString, blank);

    auto h = makeHarness(QString(), QLocale(locale));
    QVERIFY(h);
    QLineEdit *replacementBox = h->edit("replacementBox");
    // The box takes a single character, so any text left in it would keep the insert out.
    replacementBox->clear();
    replacementBox->insert(replacement);
    QCOMPARE(replacementBox->text(), replacement);
    replacementBox->insert(QStringLiteral("x")); // one character is all the box takes
    QCOMPARE(replacementBox->text(), replacement);

    h->choose("replacementButton", true);
    h->edit("textBox")->setText(QStringLiteral("口A"));
    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);

    const BannerLayout layout = layoutFor("口A", h->fontName(), 20, false, false, true);
    const QStringList lines = bannerLines(*h);
    QCOMPARE(lines.size(), layout.bandCount());
    int dark = 0;
    for (const QString &line : lines) {
        // Split into characters because a replacement can span several UTF-16 units: the heart
        // with VS16 has two, so line.size() would exceed the column count.
        const QStringList cells = splitCharacters(line);
        QCOMPARE(cells.size(), layout.columnCount());
        for (const QString &cell : cells) {
            QVERIFY2(cell == blank || cell == replacement, qPrintable(cell));
            dark += cell == replacement;
        }
    }
    // Without this an entirely blank banner would pass the loop above.
    QVERIFY(dark > 0);

    const QString commandFile = h->dir.filePath(QStringLiteral("command.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so a value inherited from the test run would
    // decide the width or the language instead of the row's locale.
    for (const char *category : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(category);
    environment.insert("LANG", locale + ".UTF-8");
    const CommandOutcome outcome = runCommand(
        {"--size", "20", "--font", h->fontName(), "--char", replacement, "-o", commandFile, "口A"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(fileContents(commandFile), fileContents(h->path));
}

void TestWindowTexts::missingGlyphsStillDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // in the notice of what no font has
    QTest::newRow("Hangul, in no installed font") << QStringLiteral("한") << "U+D55C（한）";
    QTest::newRow("Devanagari, in no installed font") << QStringLiteral("क") << "U+0915（क）";
    QTest::newRow("private use, in no font") << QStringLiteral("\uE000") << "U+E000（\uE000）";
    QTest::newRow("last plane's last code point") << QStringLiteral("\U0010FFFD") << "U+10FFFD（\U0010FFFD）";
}

void TestWindowTexts::missingGlyphsStillDraw()
{
    QFETCH(QString, text);
    QFETCH(QString, named);

    auto h = makeHarness();
    QVERIFY(h);
    h->edit("textBox")->setText(QStringLiteral("A") + text);
    h->setSize(20);
    h->choose("horizontalBox", false);
    h->run();
#ifdef Q_OS_WIN
    // Windows' fonts are not asked which characters they hold: no notice there.
    named.clear();
#endif
    if (named.isEmpty()) {
        QVERIFY2(h->messages.isEmpty(), qPrintable(h->messages.value(0).text));
    } else {
        QCOMPARE(h->messages.size(), 1);
        QCOMPARE(h->messages[0].text, QStringLiteral("どのフォントにもない文字は四角で描きました：%1．").arg(named));
    }
    QCOMPARE(h->editorPaths.size(), 1);

    const BannerLayout layout = layoutFor("A" + text, h->fontName(), 20, false, false, false);
    const QStringList lines = bannerLines(*h);
    QCOMPARE(lines.size(), 2 * layout.bandCount());
    // The second block is the missing character: a fallback glyph or a box, never nothing.
    QVERIFY(hasInk(lines.mid(layout.bandCount())));
}

// Unlike the framing test this one needs a QApplication, as it creates widgets and uses the
// clipboard in its own process.
QTEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
