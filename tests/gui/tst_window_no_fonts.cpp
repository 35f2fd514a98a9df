// The window where no font is installed at all (a fontconfig catalogue of
// the test's own, empty): a run is not made of boxes, it says why.
#include "engine/missing_glyphs_message.h"
#include "main_window_harness.h"

#include <QFileInfo>
#include <QMessageBox>

using namespace orvendal;
using namespace orvendal::testing;

class TestWindowNoFonts : public QObject {
    Q_OBJECT

private slots:
    void runSaysNoFontIsInstalled();
};

void TestWindowNoFonts::runSaysNoFontIsInstalled()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "口");
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Warning);
    QCOMPARE(h->messages[0].text, noFontInstalledMessage());
    QVERIFY(h->editorPaths.isEmpty());
    QVERIFY(!QFileInfo::exists(h->path));
    QCOMPARE(h->enabledControls(), kInputControls);
}

QTEST_MAIN(TestWindowNoFonts)
#include "tst_window_no_fonts.moc"
