// Which of Qt's font names the list shows, and in what order.
#include "render/font_families.h"

#include <QTest>

using namespace orvendal;

// Checks the two steps that shape the font list: merging the entries Qt lists once per foundry,
// and sorting names by a locale's rules. Both functions get their input as plain lists, so no font
// has to be installed for these tests. The declaration below makes a list of faces known to Qt's
// type system, for use as a column of test data, and has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<orvendal::FontFace>)

namespace {

constexpr int kRegular = 80;
constexpr int kBold = 200;
constexpr int kItalic = 100;
constexpr int kNormalWidth = 100;

FontFace face(const QString &family, const QString &foundry, int weight, int slant, const QString &postscript)
{
    // The values are matched to the fields by position. Weight, slant and width are all integers
    // here, so two of them swapped would still compile.
    return {family, foundry, weight, slant, kNormalWidth, postscript};
}

}  // namespace

class TestFontFamilies : public QObject {
    Q_OBJECT

private slots:
    void foundryDuplicatesOfOneFaceAreOneEntry_data();
    void foundryDuplicatesOfOneFaceAreOneEntry();
    void namesAreInTheLanguagesOrder_data();
    void namesAreInTheLanguagesOrder();
};

void TestFontFamilies::foundryDuplicatesOfOneFaceAreOneEntry_data()
{
    QTest::addColumn<QStringList>("families"); // as Qt lists them
    QTest::addColumn<QList<FontFace>>("faces");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("one face in two formats")
        << QStringList{"C059 [UKWN]", "C059 [urw]"}
        << QList<FontFace>{face("C059", "UKWN", kRegular, 0, "C059-Roman"), face("C059", "urw", kRegular, 0, "C059-Roman"),
                           face("C059", "UKWN", kBold, 0, "C059-Bold"), face("C059", "urw", kBold, 0, "C059-Bold")}
        << QStringList{"C059"};
    // No foundry but urw has both styles, so faces are compared style by style: the regular ones
    // of urw and UKWN share a name, as do the italics of urw and "URW ". The space at the end
    // belongs to that foundry's name.
    QTest::newRow("styles split between foundries, all of one face")
        << QStringList{"Nimbus Sans [urw]", "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]"}
        << QList<FontFace>{face("Nimbus Sans", "urw", kRegular, 0, "NimbusSans-Regular"),
                           face("Nimbus Sans", "urw", kRegular, kItalic, "NimbusSans-Italic"),
                           face("Nimbus Sans", "URW ", kRegular, kItalic, "NimbusSans-Italic"),
                           face("Nimbus Sans", "UKWN", kRegular, 0, "NimbusSans-Regular")}
        << QStringList{"Nimbus Sans"};
    // Same weight and slant, but Courier against IBMCourier: merging them would make one of the
    // two impossible to choose.
    QTest::newRow("two faces under one name keep their entries")
        << QStringList{"Courier [Adobe]", "Courier [IBM]"}
        << QList<FontFace>{face("Courier", "Adobe", kRegular, 0, "Courier"),
                           face("Courier", "IBM", kRegular, 0, "IBMCourier")}
        << QStringList{"Courier [Adobe]", "Courier [IBM]"};
    // Two empty names are equal as strings but must not count as a match.
    QTest::newRow("faces that name no PostScript font cannot be told apart")
        << QStringList{"Fixed [Misc]", "Fixed [Sony]"}
        << QList<FontFace>{face("Fixed", "Misc", kRegular, 0, ""), face("Fixed", "Sony", kRegular, 0, "")}
        << QStringList{"Fixed [Misc]", "Fixed [Sony]"};
    // Cutting at the first bracket would turn the second name into "Odd".
    QTest::newRow("one foundry: as Qt lists it, brackets and all")
        << QStringList{"DejaVu Sans", "Odd [Bracket] Face"}
        << QList<FontFace>{face("DejaVu Sans", "PfEd", kRegular, 0, "DejaVuSans"),
                           face("Odd [Bracket] Face", "PfEd", kRegular, 0, "OddBracketFace")}
        << QStringList{"DejaVu Sans", "Odd [Bracket] Face"};
    QTest::newRow("names Qt adds that the catalogue does not list")
        << QStringList{"Monospace", "Sans Serif"} << QList<FontFace>{} << QStringList{"Monospace", "Sans Serif"};
}

void TestFontFamilies::foundryDuplicatesOfOneFaceAreOneEntry()
{
    QFETCH(QStringList, families);
    QFETCH(QList<FontFace>, faces);
    QTEST(mergeFoundryDuplicates(families, faces), "listed");
}

void TestFontFamilies::namesAreInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");

    // Letter by letter, not by code unit: "e" is not after "P".
    const QStringList gothics{"IPAPGothic", "IPAexGothic", "IPAGothic"};
    const QStringList byLetter{"IPAexGothic", "IPAGothic", "IPAPGothic"};
    QTest::newRow("no language, capitals or not") << "C" << gothics << byLetter;
    QTest::newRow("English") << "en_US" << gothics << byLetter;
    QTest::newRow("Japanese") << "ja_JP" << gothics << byLetter;
    // By code unit, the capitals would come first: Bitstream Charter, Z003, aakar, cmr10.
    QTest::newRow("lower-case names among capitals")
        << "en_US" << QStringList{"Z003", "cmr10", "Bitstream Charter", "aakar"}
        << QStringList{"aakar", "Bitstream Charter", "cmr10", "Z003"};
}

void TestFontFamilies::namesAreInTheLanguagesOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QTEST(collated(names, QLocale(locale)), "sorted");
}

QTEST_GUILESS_MAIN(TestFontFamilies)
#include "tst_font_families.moc"
