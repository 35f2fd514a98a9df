/*
 * Reads a window's frame widths from an X11 property and passes them to a callback when they
 * differ from those last told. The constructor reads once, then a native event filter reads again
 * at each change of that property on that window; both go through tellExtents, which compares with
 * the state kept in Native. Without XCB support the same class compiles to stubs and watch gives
 * null.
 */
#include "gui/frame_extents_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#if defined(ORVENDAL_X11_FRAMES) && QT_CONFIG(xcb)
#define ORVENDAL_WATCH_FRAMES
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace orvendal {

#ifdef ORVENDAL_WATCH_FRAMES

struct FrameExtentsWatch::Native {
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t atom = XCB_ATOM_NONE;
    bool told = false;
    QMargins frame; // as last told
};

FrameExtentsWatch *FrameExtentsWatch::watch(QWindow *window, Changed changed, QObject *parent)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return nullptr;
    return new FrameExtentsWatch(window, std::move(changed), parent);
}

FrameExtentsWatch::FrameExtentsWatch(QWindow *window, Changed changed, QObject *parent)
    : QObject(parent), m_native(std::make_unique<Native>()), m_changed(std::move(changed))
{
    m_native->connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // winId() creates the native window if there is none yet, so the id is valid here.
    m_native->window = xcb_window_t(window->winId());
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    // The 0 asks the server to create the atom if it is missing, so later notifications still
    // match. The length, 18, leaves out the closing NUL.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(m_native->connection,
                              xcb_intern_atom(m_native->connection, 0, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (atom)
        m_native->atom = atom->atom;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The callback can thus run before watch() has returned.
    tellExtents(); // a window manager may have framed the window already
}

FrameExtentsWatch::~FrameExtentsWatch()
{
    // The application object must still exist here.
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client; masking it lets those match too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
    if (property->window == m_native->window && property->atom == m_native->atom)
        tellExtents();
    return false; // Qt sees it too
}

void FrameExtentsWatch::tellExtents()
{
    if (m_native->atom == XCB_ATOM_NONE)
        return;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_native->connection,
                               xcb_get_property(m_native->connection, 0, m_native->window, m_native->atom,
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; a property not set has format 0.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return; // not framed yet
    // Values 4, 5, 28, 6 become QMargins(4, 28, 5, 6), whose order is left, top, right, bottom.
    const auto *extents = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom. Set again unchanged, they are no news.
    const QMargins frame{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
    // Without told, a first frame of all zeros would equal the default margins and go unreported.
    if (m_native->told && frame == m_native->frame)
        return;
    // Stored before the call, so a callback that leads back here finds the frame already told.
    m_native->told = true;
    m_native->frame = frame;
    m_changed(frame);
}

#else

// Empty but complete, as unique_ptr needs to destroy it.
struct FrameExtentsWatch::Native {};

FrameExtentsWatch *FrameExtentsWatch::watch(QWindow *, Changed, QObject *)
{
    return nullptr;
}

FrameExtentsWatch::FrameExtentsWatch(QWindow *, Changed changed, QObject *parent)
    : QObject(parent), m_changed(std::move(changed))
{
}

FrameExtentsWatch::~FrameExtentsWatch() = default;

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

void FrameExtentsWatch::tellExtents() {}

#endif

}  // namespace orvendal
