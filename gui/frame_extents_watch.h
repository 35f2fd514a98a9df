#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

#include <functional>
#include <memory>

class QWindow;

namespace orvendal {

// How wide the window manager's frame around a window is, as it tells an X11
// program: the window's _NET_FRAME_EXTENTS, set once it has framed the window
// and again whenever the frame changes. Qt learns of a frame only with some
// later event of the window's, and may take one still being built for it.
class FrameExtentsWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // Told the frame's borders, title bar included, each time they change.
    using Changed = std::function<void(const QMargins &extents)>;

    // Null where the program is no X11 client, or was built without XCB.
    static FrameExtentsWatch *watch(QWindow *window, Changed changed, QObject *parent);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    FrameExtentsWatch(QWindow *window, Changed changed, QObject *parent);
    void tellExtents();

    struct Native;
    std::unique_ptr<Native> m_native;
    Changed m_changed;
};

}  // namespace orvendal
