/*
 * Reads and drives another program's user interface over AT-SPI, the D-Bus protocol of assistive
 * technology on Linux. The constructor asks the session bus for the accessibility bus, connects to
 * it and registers for events; m_ok is set only at its end, and an earlier return leaves the
 * reason in m_error. application() finds a program by its process id, and the AccessibleRef it
 * gives is where children(), descendants() and find() start. Queries and actions are blocking
 * calls, while text changes arrive as signals and collect in textChanges when the event loop runs.
 */
#include "atspi_reader.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>

namespace orvendal::testing {

namespace {

// Serves both as the registry's service name and as the interface that has RegisterEvent.
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

// AT-SPI's numbers, from atspi-constants.h.
constexpr quint32 kStateFocused = 12;
// A bit's number in the state set, not a mask; hasState() turns it into a word and a shift.
constexpr quint32 kStateShowing = 25;
constexpr quint32 kRelationLabelledBy = 2;
constexpr quint32 kKeySym = 3; // ATSPI_KEY_SYM: pressed and released

}  // namespace

// One relation of a node and the nodes it points at.
struct Relation {
    // The fields go over the bus in this order, a number and then an array of (service, path)
    // structures.
    quint32 type = 0;
    QList<AccessibleRef> targets;
};

// Only reading is needed here, but qDBusRegisterMetaType() requires both directions and works out
// the D-Bus signature by writing a default value.
QDBusArgument &operator<<(QDBusArgument &argument, const AccessibleRef &ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

// Must read the fields in the order they are written above; D-Bus structures carry no field names.
const QDBusArgument &operator>>(const QDBusArgument &argument, AccessibleRef &ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const Relation &relation)
{
    argument.beginStructure();
    argument << relation.type << relation.targets;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Relation &relation)
{
    argument.beginStructure();
    argument >> relation.type >> relation.targets;
    argument.endStructure();
    return argument;
}

}  // namespace orvendal::testing

// The macro has to stand at global scope, after the type is complete and before the constructor
// registers it, hence the break in the namespace.
Q_DECLARE_METATYPE(orvendal::testing::Relation)

namespace orvendal::testing {

// QDBusConnection has no default constructor, so m_bus starts as a connection to nowhere and is
// assigned again once the bus's address is known.
AtspiReader::AtspiReader(const QString &sessionAddress)
    : m_bus(QDBusConnection::connectToBus(QString(), QStringLiteral("no accessibility bus")))
{
    // Inner types come first: the signature of a list or of Relation can be worked out only when
    // its element type is registered.
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    qDBusRegisterMetaType<Relation>();
    qDBusRegisterMetaType<QList<Relation>>();

    const QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, QStringLiteral("session"));
    // Starts at-spi-bus-launcher, which starts the bus.
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        m_error = QStringLiteral("no accessibility bus: %1").arg(address.error().message());
        return;
    }
    m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("accessibility"));
    if (!m_bus.isConnected()) {
        m_error = QStringLiteral("cannot connect to %1").arg(address.value());
        return;
    }
    // An application sends only the events someone has asked for.
    for (const char *events : {"object:", "focus:", "window:"}) {
        // One registration for each class of events. The first refusal ends the constructor with
        // m_ok not set.
        QDBusMessage registration = QDBusMessage::createMethodCall(
            kRegistry, QStringLiteral("/org/a11y/atspi/registry"), kRegistry, QStringLiteral("RegisterEvent"));
        registration.setArguments({QString::fromLatin1(events), QStringList(), QString()});
        const QDBusMessage reply = m_bus.call(registration);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            m_error = reply.errorMessage();
            return;
        }
    }
    // No service or path is given, so changes from any application arrive; recordTextChange()
    // keeps the sender. The string-based SLOT() finds the method by name and signature at run
    // time, so renaming it would not fail to compile.
    m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("TextChanged"),
                  this, SLOT(recordTextChange(QDBusMessage)));
    m_ok = true;
}

AtspiReader::~AtspiReader()
{
    // Connection names are shared by the whole process. Left in place, they would hand a later
    // reader the old connections, whatever address it asked for.
    QDBusConnection::disconnectFromBus(QStringLiteral("accessibility"));
    QDBusConnection::disconnectFromBus(QStringLiteral("session"));
}

// For example, ("insert", 3, 2, "ab") is kept as kind "insert", offset 3 and text "ab"; the number
// at index 2 is not stored. Messages with fewer than four arguments are dropped.
void AtspiReader::recordTextChange(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 4)
        return;
    TextChange change;
    change.source = {message.service(), QDBusObjectPath(message.path())};
    change.kind = arguments.at(0).toString();
    change.offset = arguments.at(1).toInt();
    change.text = arguments.at(3).value<QDBusVariant>().variant().toString();
    textChanges.append(change);
}

QDBusMessage AtspiReader::call(const AccessibleRef &ref, const QString &interface, const QString &method,
                               const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    // Waits up to ten seconds without running the event loop, so text changes sent meanwhile reach
    // recordTextChange() only after the caller returns to the loop.
    return m_bus.call(message, QDBus::Block, 10000);
}

// The registry root's children are the running applications. They carry no process id, so the bus
// is asked who owns each service; one that has just left gives an invalid answer and is passed
// over. A program not yet registered gives nullopt.
std::optional<AccessibleRef> AtspiReader::application(qint64 pid) const
{
    for (const AccessibleRef &candidate : children({kRegistry, QDBusObjectPath(kRoot)})) {
        const QDBusReply<uint> owner = m_bus.interface()->servicePid(candidate.service);
        if (owner.isValid() && owner.value() == pid)
            return candidate;
    }
    return std::nullopt;
}

QList<AccessibleRef> AtspiReader::children(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
    // An error reply, such as for an object that has gone, counts as having no children.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<AccessibleRef>>(reply.arguments().at(0));
}

QString AtspiReader::roleName(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().at(0).toString();
}

// The name is a property, not a method, so it is read through the standard Properties interface
// and comes wrapped in a variant.
QString AtspiReader::name(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    return reply.arguments().isEmpty() ? QString()
                                       : reply.arguments().at(0).value<QDBusVariant>().variant().toString();
}

// Depth first, each parent before its children, without the root itself. A panel holding one
// button costs seven blocking calls: three for child lists, two for roles and two for names.
QList<AccessibleNode> AtspiReader::descendants(const AccessibleRef &root) const
{
    QList<AccessibleNode> nodes;
    for (const AccessibleRef &child : children(root)) {
        const AccessibleNode node{child, roleName(child), name(child)};
        nodes.append(node);
        // Lists and tables are included but not entered, which spares a call or more for each
        // item. Their items are therefore out of find()'s reach; children() on the list gives
        // them.
        if (node.role != u"list" && node.role != u"table")
            nodes.append(descendants(child));
    }
    return nodes;
}

// Role and name must both match exactly, and the first match in tree order wins. The whole tree is
// read before the comparison starts.
std::optional<AccessibleNode> AtspiReader::find(const AccessibleRef &root, const QString &role,
                                                const QString &name) const
{
    for (const AccessibleNode &node : descendants(root))
        if (node.role == role && node.name == name)
            return node;
    return std::nullopt;
}

QList<AccessibleRef> AtspiReader::labelledBy(const AccessibleRef &ref) const
{
    const QDBusMessage reply =
        call(ref, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRelationSet"));
    if (reply.arguments().isEmpty())
        return {};
    QList<AccessibleRef> labels;
    // A node may have several relations and each may have several targets; those of the wanted
    // type are joined into one list.
    for (const Relation &relation : qdbus_cast<QList<Relation>>(reply.arguments().at(0)))
        if (relation.type == kRelationLabelledBy)
            labels.append(relation.targets);
    return labels;
}

// The state set comes as 32-bit words, the lowest states in the first.
QList<quint32> AtspiReader::states(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
    return reply.arguments().isEmpty() ? QList<quint32>() : qdbus_cast<QList<quint32>>(reply.arguments().at(0));
}

namespace {

bool hasState(const QList<quint32> &words, quint32 state)
{
    // State 25 is bit 25 of word 0; state 40 would be bit 8 of word 1. A state beyond the words
    // received, as in an empty list, counts as not set.
    return words.size() > int(state / 32) && (words.at(state / 32) >> (state % 32) & 1u);
}

}  // namespace

bool AtspiReader::focused(const AccessibleRef &ref) const
{
    return hasState(states(ref), kStateFocused);
}

bool AtspiReader::showing(const AccessibleRef &ref) const
{
    return hasState(states(ref), kStateShowing);
}

QString AtspiReader::text(const AccessibleRef &ref) const
{
    // From offset 0 to -1, which AT-SPI takes as the end of the text.
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    return reply.arguments().isEmpty() ? QString() : reply.arguments().at(0).toString();
}

// Asks for selection number 0, the first, as start and end offsets. A reply with fewer than two
// values gives {-1, -1}.
std::pair<int, int> AtspiReader::textSelection(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetSelection"), {0});
    if (reply.arguments().size() < 2)
        return {-1, -1};
    return {reply.arguments().at(0).toInt(), reply.arguments().at(1).toInt()};
}

bool AtspiReader::grabFocus(const AccessibleRef &ref) const
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
    return !reply.arguments().isEmpty() && reply.arguments().at(0).toBool();
}

// Replaces the whole contents rather than inserting, and returns the widget's own answer.
bool AtspiReader::setText(const AccessibleRef &ref, const QString &text) const
{
    const QDBusMessage reply =
        call(ref, QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("SetTextContents"), {text});
    return !reply.arguments().isEmpty() && reply.arguments().at(0).toBool();
}

// DoAction takes an index, not a name, so the action list is searched first. With "SetFocus" and
// "Press" offered, "press" gives index 1.
bool AtspiReader::doAction(const AccessibleRef &ref, const QString &action) const
{
    // Each action as (name, description, key binding).
    const QDBusMessage actions = call(ref, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetActions"));
    if (actions.arguments().isEmpty())
        return false;
    const QDBusArgument list = actions.arguments().at(0).value<QDBusArgument>();
    int index = -1;
    list.beginArray();
    // Reads on after a match, since the array has to be used up before endArray(); the test for
    // index < 0 keeps the first match.
    for (int i = 0; !list.atEnd(); ++i) {
        QString actionName, description, keys;
        list.beginStructure();
        list >> actionName >> description >> keys;
        list.endStructure();
        if (index < 0 && actionName.compare(action, Qt::CaseInsensitive) == 0)
            index = i;
    }
    list.endArray();
    if (index < 0)
        return false;
    const QDBusMessage reply = call(ref, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {index});
    return !reply.arguments().isEmpty() && reply.arguments().at(0).toBool();
}

// The key goes to whatever has the focus, not to a given node, so the caller sets the focus first.
// True means the registry took the request, not that a program handled the key.
bool AtspiReader::pressKey(quint32 keysym) const
{
    // The argument types must fit the method's signature: a signed number, a string and an
    // unsigned number. Hence the cast of keysym to int, while kKeySym stays unsigned.
    const QDBusMessage reply = call({kRegistry, QDBusObjectPath(QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"))},
                                    QStringLiteral("org.a11y.atspi.DeviceEventController"),
                                    QStringLiteral("GenerateKeyboardEvent"),
                                    {int(keysym), QString(), QVariant::fromValue(kKeySym)});
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace orvendal::testing
