#pragma once

// What a screen reader reads of another program: the AT-SPI tree and events
// on the accessibility bus of a D-Bus session, and keys typed through the
// registry, as Orca does.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvendal::testing {

struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
    bool operator==(const AccessibleRef &other) const { return service == other.service && path == other.path; }
};

// One node as read: its role in AT-SPI's words ("combo box", "label").
struct AccessibleNode {
    AccessibleRef ref;
    QString role;
    QString name;
};

// A text-changed event: "insert" or "delete", where, and the text.
struct TextChange {
    AccessibleRef source;
    QString kind;
    int offset = 0;
    QString text;
};

class AtspiReader final : public QObject {
    Q_OBJECT

public:
    // Connects to the accessibility bus of the session at `sessionAddress`
    // and asks every application for its events. ok() says whether it could.
    explicit AtspiReader(const QString &sessionAddress);
    ~AtspiReader() override;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    // The application run by process `pid`, once it is on the bus.
    std::optional<AccessibleRef> application(qint64 pid) const;
    // Every node under `root`, depth first, in the order read; the entries
    // of lists and tables left out.
    QList<AccessibleNode> descendants(const AccessibleRef &root) const;
    std::optional<AccessibleNode> find(const AccessibleRef &root, const QString &role, const QString &name) const;

    QString name(const AccessibleRef &ref) const;
    QList<AccessibleRef> labelledBy(const AccessibleRef &ref) const;
    bool focused(const AccessibleRef &ref) const;
    bool showing(const AccessibleRef &ref) const;
    QString text(const AccessibleRef &ref) const;
    // The first selected range of its text, start and end.
    std::pair<int, int> textSelection(const AccessibleRef &ref) const;

    bool grabFocus(const AccessibleRef &ref) const;
    bool setText(const AccessibleRef &ref, const QString &text) const;
    bool doAction(const AccessibleRef &ref, const QString &action) const;
    // Presses and releases the key of an X keysym, wherever the focus is.
    bool pressKey(quint32 keysym) const;

    QList<TextChange> textChanges;

private slots:
    void recordTextChange(const QDBusMessage &message);

private:
    QDBusMessage call(const AccessibleRef &ref, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;
    QList<quint32> states(const AccessibleRef &ref) const;
    QString roleName(const AccessibleRef &ref) const;
    QList<AccessibleRef> children(const AccessibleRef &ref) const;

    QDBusConnection m_bus;
    bool m_ok = false;
    QString m_error;
};

}  // namespace orvendal::testing

Q_DECLARE_METATYPE(orvendal::testing::AccessibleRef)
