// The bytes of a banner file: the encoding that holds its glyphs, CR LF
// after each line, UTF-8's mark first.
#include "engine/banner_file_format.h"

#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace orvendal;

// Columns and QFETCH carry the encoding inside a QVariant, which needs it known as a metatype; the
// macro must stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(orvendal::BannerEncoding)

class TestBannerFileFormat : public QObject {
    Q_OBJECT

private slots:
    void bytesOfTheLines_data();
    void bytesOfTheLines();
    void textOfTheBytes_data();
    void textOfTheBytes();
    void encodingHoldsEveryCharacter_data();
    void encodingHoldsEveryCharacter();
};

void TestBannerFileFormat::bytesOfTheLines_data()
{
    // ASCII in the system's code page: the same bytes in every code page there is.
    QTest::addColumn<BannerEncoding>("encoding");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("expected");
    constexpr auto system = BannerEncoding::SystemCodePage;
    constexpr auto utf8 = BannerEncoding::Utf8WithBom;
    QTest::newRow("the system's code page: CR LF after each line, no mark")
        << system << QStringList{QStringLiteral(" ^a "), QStringLiteral("Ve ")} << QByteArray(" ^a \r\nVe \r\n");
    QTest::newRow("an empty line is its CR LF") << system << QStringList{QString()} << QByteArray("\r\n");
    // Each emoji is a surrogate pair in the QString but the four bytes F0 9F 98 80 here: 3 bytes
    // for the mark, then 1 + 4 + 2 and 4 + 1 + 2 for the lines, 17 in all.
    QTest::newRow("UTF-8: the mark first, then the lines")
        << utf8 << QStringList{QStringLiteral(" 😀"), QStringLiteral("😀 ")}
        << QByteArray("\xEF\xBB\xBF \xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80 \r\n");
    // With no lines appendLine never runs, so the mark has to come from start().
    QTest::newRow("UTF-8 without a line: the mark alone") << utf8 << QStringList{} << QByteArray("\xEF\xBB\xBF");
}

void TestBannerFileFormat::bytesOfTheLines()
{
    QFETCH(BannerEncoding, encoding);
    QFETCH(QStringList, lines);
    BannerFileFormat format(encoding);
    QByteArray bytes = format.start();
    for (const QString &line : lines)
        format.appendLine(bytes, line);
    QTEST(bytes, "expected");
}

void TestBannerFileFormat::textOfTheBytes_data()
{
    QTest::addColumn<BannerEncoding>("encoding");
    QTest::addColumn<QString>("line");
    QTest::newRow("the system's code page") << BannerEncoding::SystemCodePage << QStringLiteral(" ^a V");
    // A code page such as 932 or 1252 would read the mark and the emoji as other characters.
    QTest::newRow("UTF-8 after its mark, whatever the code page") << BannerEncoding::Utf8WithBom
                                                                  << QStringLiteral(" 😀é米");
}

// bannerFileText gets the bytes alone, so it has to tell the encoding from them. The line is
// written twice to show that the text comes back without the mark and with each CR LF, the last
// one too, as a single LF.
void TestBannerFileFormat::textOfTheBytes()
{
    QFETCH(BannerEncoding, encoding);
    QFETCH(QString, line);
    BannerFileFormat format(encoding);
    QByteArray bytes = format.start();
    format.appendLine(bytes, line);
    format.appendLine(bytes, line);
    QCOMPARE(bannerFileText(bytes), line + u'\n' + line + u'\n');
}

// Each row tables the encoding expected under code page 932 and under 1252. One character the page
// lacks sends the whole text to UTF-8: 932 holds U+3000 but not the emoji beside it, so that row
// expects Utf8WithBom in both.
void TestBannerFileFormat::encodingHoldsEveryCharacter_data()
{
    // What each code page holds; UTF-8 (Linux) holds them all.
    QTest::addColumn<QString>("characters");
    QTest::addColumn<BannerEncoding>("inCp932");
    QTest::addColumn<BannerEncoding>("inCp1252");
    constexpr auto system = BannerEncoding::SystemCodePage;
    constexpr auto utf8 = BannerEncoding::Utf8WithBom;
    QTest::newRow("the automatic glyphs") << QStringLiteral(" .,^'`\"_aVrxnYeT1") << system << system;
    QTest::newRow("full-width at and ideographic space") << QStringLiteral("＠\u3000") << system << utf8;
    QTest::newRow("kanji") << QStringLiteral("米 ") << system << utf8;
    // 932 has no é, and a conversion that swapped in a plain e would lose the accent, so UTF-8 is
    // expected there.
    QTest::newRow("accented Latin: no best-fit look-alike") << QStringLiteral("é ") << utf8 << system;
    QTest::newRow("emoji outside the BMP") << QStringLiteral("😀\u3000") << utf8 << utf8;
    QTest::newRow("Braille patterns, the empty one and the full") << QStringLiteral("\u2800\u28FF") << utf8 << utf8;
}

void TestBannerFileFormat::encodingHoldsEveryCharacter()
{
    QFETCH(QString, characters);
#ifdef Q_OS_WIN
    QFETCH(BannerEncoding, inCp932);
    QFETCH(BannerEncoding, inCp1252);
    const UINT codePage = GetACP();
    // The expected value depends on the machine's active code page, so on any other page the row
    // is skipped rather than failed.
    if (codePage != 932 && codePage != 1252)
        QSKIP("Only code pages 932 and 1252 are tabled");
    QCOMPARE(bannerEncodingFor(characters), codePage == 932 ? inCp932 : inCp1252);
#else
    QCOMPARE(bannerEncodingFor(characters), BannerEncoding::SystemCodePage);
#endif
}

QTEST_GUILESS_MAIN(TestBannerFileFormat)
#include "tst_banner_file_format.moc"
