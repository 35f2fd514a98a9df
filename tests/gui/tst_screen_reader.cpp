// What a screen reader reads of the window and its viewer, through AT-SPI as
// Orca does: an X server with openbox managing it, a D-Bus session and its
// accessibility bus of the test's own, the window program on them, and keys
// typed through the registry. Skipped where Xvfb, openbox, dbus-daemon or
// at-spi2-core is missing.
#include "atspi_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>

using orvendal::testing::AccessibleNode;
using orvendal::testing::AccessibleRef;
using orvendal::testing::AtspiReader;
using orvendal::testing::TextChange;

namespace {

// X keysyms.
constexpr quint32 kDown = 0xff54;
constexpr quint32 kUp = 0xff52;
constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kSmallX = 0x78;

constexpr int kTimeout = 30000;

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
}

// The first line a process prints, once it has printed it.
QByteArray firstLine(QProcess &process)
{
    if (!QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, kTimeout)
        || !process.canReadLine())
        return QByteArray();
    return process.readLine().trimmed();
}

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listIsReadWithItsPurposeAndValue_data();
    void listIsReadWithItsPurposeAndValue();
    void specifyChosenByKeyboardMovesToTheReplacement();
    void viewerIsReadFromItsReasonAndLeftWithEscape();

private:
    // The node of `role` named `name` in the window program, once it is there.
    std::optional<AccessibleNode> waitFor(const QString &role, const QString &name);
    QList<TextChange> changesOf(const AccessibleRef &ref) const;

    QTemporaryDir m_home; // HOME, the runtime folder and the stand-in opener
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_session;
    QProcess m_program;
    QString m_bannerPath;
    std::unique_ptr<AtspiReader> m_reader;
    std::optional<AccessibleRef> m_application;
};

void TestScreenReader::initTestCase()
{
    for (const char *program : {"Xvfb", "openbox", "dbus-daemon"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(program))));
    if (!QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service")))
        QSKIP("needs at-spi2-core");
    QVERIFY(m_home.isValid());
    // The session's services (at-spi-bus-launcher, its bus, the registry)
    // outlive the session's daemon by a moment; they are reaped here, not
    // left to an init that may not.
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    // Everything the session and its services write stays in the test's folder.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // No application opens text files here, as on a bare Debian: xdg-open ends with 3.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("bin")));
    QFile opener(m_home.filePath(QStringLiteral("bin/xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));

    m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    const QByteArray display = firstLine(m_server);
    if (display.isEmpty())
        QSKIP("no X server could be started");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // A window manager gives each new window the focus, as on a desktop.
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {"--startup", "echo managing"});
    bool managing = false;
    // What was waited for is looked at below, not whether it came in time.
    (void)QTest::qWaitFor(
        [&] {
            while (!managing && m_windowManager.canReadLine())
                managing = m_windowManager.readLine().trimmed() == "managing";
            return managing || m_windowManager.state() == QProcess::NotRunning;
        },
        kTimeout);
    if (!managing)
        QSKIP("openbox could not be started");

    m_session.setProcessEnvironment(environment);
    m_session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_session.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    const QByteArray address = firstLine(m_session);
    QVERIFY2(!address.isEmpty(), "dbus-daemon printed no address");

    m_reader = std::make_unique<AtspiReader>(QString::fromLatin1(address));
    QVERIFY2(m_reader->ok(), qPrintable(m_reader->error()));

    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PATH"),
                       m_home.filePath(QStringLiteral("bin")) + QLatin1Char(':') + environment.value("PATH"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_bannerPath = m_home.filePath(QStringLiteral("Vorlett（無題）.txt"));
}

void TestScreenReader::init()
{
    m_program.start(QStringLiteral(ORVENDAL_SCREEN_READER_DRIVER), {m_bannerPath});
    QVERIFY(m_program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT((m_application = m_reader->application(m_program.processId())).has_value(), kTimeout);
    // Ready once the window is on the screen with the focus in the text box.
    QVERIFY(waitFor(QStringLiteral("text"), QStringLiteral("バナーにする文字列")));
    m_reader->textChanges.clear();
}

void TestScreenReader::cleanup()
{
    stop(m_program);
    m_application.reset();
}

void TestScreenReader::cleanupTestCase()
{
    m_reader.reset();
    // at-spi-bus-launcher and its bus end with the session.
    stop(m_session);
    stop(m_windowManager);
    stop(m_server);
    // Reaped as far as they end in time; nothing is left to check.
    (void)QTest::qWaitFor(
        [] {
            pid_t reaped = 0;
            while ((reaped = ::waitpid(-1, nullptr, WNOHANG)) > 0) {
            }
            return reaped < 0 && errno == ECHILD; // 0: some have yet to end
        },
        kTimeout);
}

std::optional<AccessibleNode> TestScreenReader::waitFor(const QString &role, const QString &name)
{
    std::optional<AccessibleNode> node;
    (void)QTest::qWaitFor([&] { return (node = m_reader->find(*m_application, role, name)).has_value(); },
                          kTimeout); // the caller looks at the node
    return node;
}

QList<TextChange> TestScreenReader::changesOf(const AccessibleRef &ref) const
{
    QList<TextChange> changes;
    for (const TextChange &change : m_reader->textChanges)
        if (change.source == ref)
            changes.append(change);
    return changes;
}

void TestScreenReader::listIsReadWithItsPurposeAndValue_data()
{
    QTest::addColumn<QString>("purpose"); // the label it is labelled by
    QTest::addColumn<QString>("value");   // empty: whichever the machine has
    QTest::addColumn<QString>("valueAfterDown");

    QTest::newRow("size list") << "文字の大きさ（ポイント）" << "50" << "60";
    QTest::newRow("font list") << "フォント名" << "" << "";
}

void TestScreenReader::listIsReadWithItsPurposeAndValue()
{
    QFETCH(QString, purpose);
    QFETCH(QString, value);
    QFETCH(QString, valueAfterDown);

    std::optional<AccessibleNode> list;
    for (const AccessibleNode &node : m_reader->descendants(*m_application)) {
        if (node.role != u"combo box")
            continue;
        for (const AccessibleRef &label : m_reader->labelledBy(node.ref))
            if (m_reader->name(label) == purpose)
                list = node;
    }
    QVERIFY2(list, "no list labelled by its purpose");
    // Its value is its name, and the text a reader finds in it.
    const QString before = list->name;
    QVERIFY(!before.isEmpty());
    if (!value.isEmpty())
        QCOMPARE(before, value);
    QCOMPARE(m_reader->text(list->ref), before);

    QVERIFY(m_reader->grabFocus(list->ref));
    QTRY_VERIFY_WITH_TIMEOUT(m_reader->focused(list->ref), kTimeout);
    QVERIFY(m_reader->pressKey(kDown));
    // Heard as the selected text that comes in.
    QTRY_VERIFY_WITH_TIMEOUT(!changesOf(list->ref).isEmpty() && changesOf(list->ref).last().kind == u"delete",
                             kTimeout);
    const QString after = m_reader->name(list->ref);
    QVERIFY(after != before);
    if (!valueAfterDown.isEmpty())
        QCOMPARE(after, valueAfterDown);
    QCOMPARE(changesOf(list->ref).first().kind, QStringLiteral("insert"));
    QCOMPARE(changesOf(list->ref).first().text, after);
    QCOMPARE(m_reader->text(list->ref), after);
    QCOMPARE(m_reader->textSelection(list->ref), std::make_pair(0, int(after.size())));

    m_reader->textChanges.clear();
    QVERIFY(m_reader->pressKey(kUp));
    QTRY_VERIFY_WITH_TIMEOUT(!changesOf(list->ref).isEmpty() && changesOf(list->ref).last().kind == u"delete",
                             kTimeout);
    QCOMPARE(changesOf(list->ref).first().text, before);
    QCOMPARE(m_reader->name(list->ref), before);
}

void TestScreenReader::specifyChosenByKeyboardMovesToTheReplacement()
{
    const std::optional<AccessibleNode> automatic = waitFor(QStringLiteral("radio button"), QStringLiteral("自動選択"));
    const std::optional<AccessibleNode> replacement =
        waitFor(QStringLiteral("text"), QStringLiteral("置き換えキャラクタ"));
    QVERIFY(automatic && replacement);
    QVERIFY(m_reader->grabFocus(automatic->ref));
    QTRY_VERIFY_WITH_TIMEOUT(m_reader->focused(automatic->ref), kTimeout);

    QVERIFY(m_reader->pressKey(kDown));
    QTRY_VERIFY_WITH_TIMEOUT(m_reader->focused(replacement->ref), kTimeout);
    QCOMPARE(m_reader->textSelection(replacement->ref), std::make_pair(0, 1));
    // The key typed next replaces the character: the focus stayed.
    QVERIFY(m_reader->pressKey(kSmallX));
    QTRY_COMPARE_WITH_TIMEOUT(m_reader->text(replacement->ref), QStringLiteral("x"), kTimeout);
}

void TestScreenReader::viewerIsReadFromItsReasonAndLeftWithEscape()
{
    const std::optional<AccessibleNode> textBox = waitFor(QStringLiteral("text"), QStringLiteral("バナーにする文字列"));
    const std::optional<AccessibleNode> start = waitFor(QStringLiteral("push button"), QStringLiteral("はじめ～！"));
    QVERIFY(textBox && start);
    QVERIFY(m_reader->setText(textBox->ref, QStringLiteral("Ab")));
    QVERIFY(m_reader->doAction(start->ref, QStringLiteral("Press")));

    const QString reason =
        QStringLiteral("ファイルを開くアプリケーションがありませんでした．バナーはここに表示します．");
    const std::optional<AccessibleNode> reasonLabel = waitFor(QStringLiteral("label"), reason);
    QVERIFY2(reasonLabel, "no viewer with the reason");
    // Read first: the reason has the focus, the system's words and the file follow.
    QTRY_VERIFY_WITH_TIMEOUT(m_reader->focused(reasonLabel->ref), kTimeout);
    QStringList labels;
    const QList<AccessibleNode> nodes = m_reader->descendants(*m_application);
    for (const AccessibleNode &node : nodes)
        if (node.role == u"label" && m_reader->showing(node.ref))
            labels.append(node.name);
    const int at = int(labels.indexOf(reason));
    QVERIFY(at >= 0 && at + 2 < labels.size());
    QCOMPARE(labels.mid(at, 3), (QStringList{reason, QStringLiteral("詳細：xdg-openの終了ステータスは3です．"),
                                             QStringLiteral("ファイル：") + QDir::toNativeSeparators(m_bannerPath)}));
    const std::optional<AccessibleNode> banner = waitFor(QStringLiteral("text"), QStringLiteral("バナー"));
    QVERIFY2(banner, "the banner area has no name");
    QVERIFY(m_reader->text(banner->ref).contains(QLatin1Char('a')));

    const std::optional<AccessibleNode> copy =
        waitFor(QStringLiteral("push button"), QStringLiteral("クリップボードにコピー"));
    QVERIFY(copy);
    QVERIFY(m_reader->doAction(copy->ref, QStringLiteral("Press")));
    const std::optional<AccessibleNode> copied = waitFor(QStringLiteral("label"), QStringLiteral("コピーしました"));
    QVERIFY(copied);
    QTRY_VERIFY_WITH_TIMEOUT(m_reader->focused(copied->ref), kTimeout);

    QVERIFY(m_reader->pressKey(kEscape));
    QTRY_VERIFY_WITH_TIMEOUT(!m_reader->showing(reasonLabel->ref), kTimeout);
    QVERIFY(m_reader->showing(textBox->ref));
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
