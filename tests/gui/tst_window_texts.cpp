// Texts and replacement characters as a user types or pastes them, through the
// real window and through orvendal-banner.
#include "banner_process.h"
#include "engine_banner.h"
#include "file_contents.h"
#include "main_window_harness.h"
#include "text_characters.h"

#include <QApplication>
#include <QClipboard>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

const QString kTooLong = QStringLiteral("文字列が長すぎます！");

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
    void charactersAreDrawnWhole_data();
    void charactersAreDrawnWhole();
    void limitsCountWhatTheUserSees_data();
    void limitsCountWhatTheUserSees();
    void pastedLineBreaksAndTabsBecomeSpaces_data();
    void pastedLineBreaksAndTabsBecomeSpaces();
    void pastedControlCharactersAreDropped_data();
    void pastedControlCharactersAreDropped();
    void blankBannerIsToldAfterTheRun();
    void replacementIsWrittenWhole_data();
    void replacementIsWrittenWhole();
    void missingGlyphsStillDraw_data();
    void missingGlyphsStillDraw();
};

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
    for (const auto &[name, text] : texts) {
        QTest::addRow("%s, horizontal", name) << text << true;
        QTest::addRow("%s, vertical", name) << text << false;
    }
}

void TestWindowTexts::charactersAreDrawnWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);

    auto h = makeHarness();
    QVERIFY(h);
    h->edit("textBox")->setText(text);
    h->setSize(20);
    h->choose("horizontalBox", horizontal);
    h->run();
    QVERIFY2(h->messages.isEmpty(), qPrintable(h->messages.value(0).text));
    QCOMPARE(h->editorPaths.size(), 1);

    const QStringList characters = splitCharacters(text);
    const BannerLayout layout = layoutFor(text, h->fontName(), 20, false, false, horizontal);
    const QList<int> columns = blockColumns(settingsFor(text, h->fontName(), 20, false, false, horizontal));
    const QStringList lines = bannerLines(*h);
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
    QTest::newRow("half-width kana with its voiced mark") << QStringLiteral("ﾊﾟ");
    QTest::newRow("Hebrew letter with points") << QStringLiteral("שָׁ");
}

void TestWindowTexts::limitsCountWhatTheUserSees()
{
    QFETCH(QString, character);
    QCOMPARE(countCharacters(character), 1);

    auto h = makeHarness();
    QVERIFY(h);
    QLineEdit *textBox = h->edit("textBox");
    textBox->clear();
    textBox->setFocus();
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
    QCOMPARE(h->editorPaths.size(), 1);

    const CommandOutcome fits = runCommand({"--size", "20", character.repeated(25)});
    QCOMPARE(fits.exitCode, 0);
    const CommandOutcome tooLong = runCommand({"--size", "20", character.repeated(26)});
    QCOMPARE(tooLong.exitCode, 2);
    QVERIFY2(tooLong.err.contains(kTooLong), qPrintable(tooLong.err));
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
    QCOMPARE(textBox->cursorPosition(), int(shown.size()));

    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);

    // The command takes the same text, say from "$(cat file)", the same way.
    const QString commandFile = h->dir.filePath(QStringLiteral("command.txt"));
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
    QTest::newRow("escape sequence") << "textBox" << "\u001b[1mbold" << "[1mbold";
    QTest::newRow("DEL and a C1 control") << "textBox" << "a\u007fb\u009bc" << "abc";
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
    if (index < 0)
        QSKIP("needs fonts-urw-base35");
    fonts->setCurrentIndex(index);
    h->setText("textBox", QStringLiteral("日本"));
    h->setSize(20);
    h->run();

    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    QVERIFY2(h->messages[0].text.contains(QStringLiteral("フォント「%1」にはこの文字列の見える字形がない").arg(symbols)),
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

void TestWindowTexts::replacementIsWrittenWhole_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("blank"); // as wide as the replacement
    QTest::newRow("full-width at sign") << QStringLiteral("＠") << QStringLiteral("\u3000");
    QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("\u3000");
    QTest::newRow("emoji with VS16") << QStringLiteral("❤️") << QStringLiteral(" ");
}

void TestWindowTexts::replacementIsWrittenWhole()
{
    QFETCH(QString, replacement);
    QFETCH(QString, blank);

    auto h = makeHarness();
    QVERIFY(h);
    QLineEdit *replacementBox = h->edit("replacementBox");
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
        const QStringList cells = splitCharacters(line);
        QCOMPARE(cells.size(), layout.columnCount());
        for (const QString &cell : cells) {
            QVERIFY2(cell == blank || cell == replacement, qPrintable(cell));
            dark += cell == replacement;
        }
    }
    QVERIFY(dark > 0);

    const QString commandFile = h->dir.filePath(QStringLiteral("command.txt"));
    const CommandOutcome outcome = runCommand(
        {"--size", "20", "--font", h->fontName(), "--char", replacement, "-o", commandFile, "口A"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(fileContents(commandFile), fileContents(h->path));
}

void TestWindowTexts::missingGlyphsStillDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Hangul, from a fallback font") << QStringLiteral("한");
    QTest::newRow("Devanagari, in no installed font") << QStringLiteral("क");
    QTest::newRow("private use, in no font") << QStringLiteral("\uE000");
    QTest::newRow("last plane's last code point") << QStringLiteral("\U0010FFFD");
}

void TestWindowTexts::missingGlyphsStillDraw()
{
    QFETCH(QString, text);

    auto h = makeHarness();
    QVERIFY(h);
    h->edit("textBox")->setText(QStringLiteral("A") + text);
    h->setSize(20);
    h->choose("horizontalBox", false);
    h->run();
    QVERIFY2(h->messages.isEmpty(), qPrintable(h->messages.value(0).text));
    QCOMPARE(h->editorPaths.size(), 1);

    const BannerLayout layout = layoutFor("A" + text, h->fontName(), 20, false, false, false);
    const QStringList lines = bannerLines(*h);
    QCOMPARE(lines.size(), 2 * layout.bandCount());
    // The second block is the missing character: a fallback glyph or a box, never nothing.
    QVERIFY(hasInk(lines.mid(layout.bandCount())));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
