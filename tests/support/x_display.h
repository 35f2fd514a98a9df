#pragma once

// An X server of a test's own (Xvfb on a display it picks) and what the
// server says about a program's window, asked through XCB.

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace orvendal::testing {

// The display of an Xvfb started in `server`, once it takes clients; none
// where no server can be started.
inline std::optional<QByteArray> startXServer(QProcess &server)
{
    // The server picks a free display and writes its number once it takes clients.
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!QTest::qWaitFor([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }, 20000)
        || !server.canReadLine())
        return std::nullopt;
    return ':' + server.readLine().trimmed();
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Ends a process the test started: asked first, then killed.
inline void stop(QProcess &process)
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
    QRect screen;
    QRect frame;  // the window manager's window that holds the program's
    QRect client; // the program's own
};

// A connection of the test's own to the server.
class XDisplay {
public:
    explicit XDisplay(const QByteArray &name) : m_connection(xcb_connect(name.constData(), nullptr)) {}
    ~XDisplay() { xcb_disconnect(m_connection); }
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
        xcb_window_t frame = *client;
        for (xcb_window_t parent = parentOf(frame); parent && parent != root; parent = parentOf(frame))
            frame = parent;
        placement.frame = geometry(frame);
        return placement;
    }

private:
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
        return tree ? tree->parent : 0;
    }
    // On the screen, borders included.
    QRect geometry(xcb_window_t window)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const Owned<xcb_get_geometry_reply_t> size(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        const Owned<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, window, root, 0, 0),
                                            nullptr),
            &std::free);
        if (!size || !at)
            return {};
        const int border = size->border_width;
        return QRect(at->dst_x - border, at->dst_y - border, size->width + 2 * border, size->height + 2 * border);
    }

    xcb_connection_t *m_connection;
};

}  // namespace orvendal::testing
