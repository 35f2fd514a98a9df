// The window centred as a whole once a real window manager has framed it: an
// X server of its own (Xvfb), openbox managing it, the window program on it,
// and the frame measured from the server itself. Skipped where the server or
// the window manager cannot be started.
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

namespace {

// Starts an X server, openbox and the window program as child processes, each once the one before
// it is ready, then polls the server until the program's window sits centred in a frame. Display
// makes the measurement over an xcb connection of its own: it searches the window tree for a
// title, climbs from that window to the outermost one around it, and returns both rectangles with
// the screen's as a Placement. The test compares the margins around the frame, and describe() puts
// the last Placement into the failure text. Replies from xcb are malloc'ed and belong to the
// caller, so Owned releases them with free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Asks politely first and kills after ten seconds. The last wait collects a killed process, so no
// QProcess is destroyed while its child still runs. A process that was never started returns at
// once, which lets the cleanup call this for all three whatever point the test reached.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
}

// What the X server says about the program's window.
struct Placement {
    // All three rectangles are in root window coordinates, so they can be compared directly.
    QRect screen;
    QRect frame;  // the window manager's window that holds the program's
    QRect client; // the program's own
};

class Display {
public:
    // xcb_connect returns an object even when it fails, so ok() has to be asked before the first
    // find(), and the destructor may disconnect in either case.
    explicit Display(const QByteArray &name) : m_connection(xcb_connect(name.constData(), nullptr)) {}
    ~Display() { xcb_disconnect(m_connection); }
    bool ok() const { return !xcb_connection_has_error(m_connection); }

    // The top-level window titled `title`, as placed now; no frame when there is none yet.
    std::optional<Placement> find(const QByteArray &title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::optional<xcb_window_t> client = titled(root, title);
        if (!client)
            return std::nullopt;
        Placement placement;
        placement.screen = geometry(root);
        placement.client = geometry(*client);
        // A window manager that frames a window makes it a descendant of a window of its own.
        // Climbing stops at the window directly below the root. A client still directly below the
        // root stays its own frame, which the test reads as not framed yet.
        xcb_window_t frame = *client;
        for (xcb_window_t parent = parentOf(frame); parent && parent != root; parent = parentOf(frame))
            frame = parent;
        placement.frame = geometry(frame);
        return placement;
    }

private:
    // Searches depth first, the window itself before its children, and returns the first match.
    // The length 64 counts four-byte units, so titles up to 256 bytes are read whole. A window
    // without the property gives an empty value, which matches no real title.
    std::optional<xcb_window_t> titled(xcb_window_t window, const QByteArray &title)
    {
        const Owned<xcb_get_property_reply_t> name(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64),
                                   nullptr),
            &std::free);
        if (name && QByteArray(static_cast<const char *>(xcb_get_property_value(name.get())),
                               xcb_get_property_value_length(name.get()))
                        == title)
            return window;
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &std::free);
        // A window can vanish between being listed and being asked; that counts as no match here,
        // and the next poll searches afresh.
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (const std::optional<xcb_window_t> found = titled(children[i], title))
                return found;
        return std::nullopt;
    }
    xcb_window_t parentOf(xcb_window_t window)
    {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &std::free);
        // Zero stands for the root, which has no parent, and for a window that is gone; both end
        // the climb in find().
        return tree ? tree->parent : 0;
    }
    // On the screen, borders included.
    QRect geometry(xcb_window_t window)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const Owned<xcb_get_geometry_reply_t> size(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        // A window's own x and y are relative to its parent, so its origin is translated to the
        // root instead.
        const Owned<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, window, root, 0, 0),
                                            nullptr),
            &std::free);
        if (!size || !at)
            return {};
        // The translated origin lies inside the border. An origin of 101,121 with border 1 and
        // size 400x300 becomes 100,120 402x302.
        const int border = size->border_width;
        return QRect(at->dst_x - border, at->dst_y - border, size->width + 2 * border, size->height + 2 * border);
    }

    xcb_connection_t *m_connection;
};

QString describe(const std::optional<Placement> &placement)
{
    if (!placement)
        return QStringLiteral("no window titled Orvendal");
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("frame %1, client %2, screen %3")
        .arg(text(placement->frame), text(placement->client), text(placement->screen));
}

}  // namespace

class TestWindowFraming : public QObject {
    Q_OBJECT

private slots:
    void frameIsCentredOnceTheWindowManagerHasFramedIt();
};

// Skips when a helper program is missing or does not start, but fails when the window program
// itself does not start, ends early or is not centred in time.
void TestWindowFraming::frameIsCentredOnceTheWindowManagerHasFramedIt()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("needs Xvfb and openbox");

    QProcess server;
    QProcess windowManager;
    QProcess program;
    // Declared after the processes, so it runs before their destructors on every return, including
    // those inside QSKIP and QVERIFY. The order is the reverse of the start: the clients go before
    // the server they use.
    const auto cleanup = qScopeGuard([&] {
        stop(program);
        stop(windowManager);
        stop(server);
    });

    // The server picks a free display and writes its number once it takes clients.
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    // The wait also ends when the server exits, so a failed start does not cost the full twenty
    // seconds; the second test tells the two outcomes apart.
    if (!QTest::qWaitFor([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }, 20000)
        || !server.canReadLine())
        QSKIP("no X server could be started");
    // A line "5" from the server becomes the display name ":5".
    const QByteArray display = ':' + server.readLine().trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // Replaces any platform inherited from the test run, such as offscreen, which would never show
    // a window on this server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The program starts once openbox manages the screen, as on a desktop.
    windowManager.setProcessEnvironment(environment);
    // Only errors are passed on: standard output must stay readable here for the line "managing".
    windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.start(QStringLiteral("openbox"), {"--startup", "echo managing"});
    bool managing = false;
    // Reads past other lines until the expected one; openbox ending also stops the wait, with
    // managing still false.
    const auto started = [&] {
        while (!managing && windowManager.canReadLine())
            managing = windowManager.readLine().trimmed() == "managing";
        return managing || windowManager.state() == QProcess::NotRunning;
    };
    if (!QTest::qWaitFor(started, 20000) || !managing)
        QSKIP("openbox could not be started");

    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ORVENDAL_WINDOW_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());

    // Destroyed before the cleanup guard runs, so the connection closes while the server is still
    // up.
    Display x11(display);
    QVERIFY(x11.ok());
    std::optional<Placement> placement;
    const auto centredWithItsFrame = [&] {
        placement = x11.find("Orvendal");
        if (!placement || placement->frame == placement->client)
            return false;
        const QRect &frame = placement->frame;
        const QRect &screen = placement->screen;
        // Left margin minus right margin. On a screen 1280 wide, a frame 401 wide at x 439 ends at
        // 839 and leaves 439 and 440, a difference of -1. One pixel is allowed because an odd
        // remainder cannot be halved.
        const int horizontal = (frame.left() - screen.left()) - (screen.right() - frame.right());
        const int vertical = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
        return std::abs(horizontal) <= 1 && std::abs(vertical) <= 1;
    };
    // The program ending stops the wait too, and the next check then names that cause instead of a
    // bad position.
    QTRY_VERIFY2_WITH_TIMEOUT(centredWithItsFrame() || program.state() != QProcess::Running,
                              qPrintable(describe(placement)), 20000);
    QVERIFY2(program.state() == QProcess::Running, "the window program ended");
    // The placement holds a value here: with the program still running, the wait can only have
    // ended by finding the framed window.
    QVERIFY2(placement->frame.top() < placement->client.top(), qPrintable(describe(placement))); // a title bar
}

// The test process opens no window, so it needs no display of its own.
QTEST_GUILESS_MAIN(TestWindowFraming)
#include "tst_window_framing.moc"
