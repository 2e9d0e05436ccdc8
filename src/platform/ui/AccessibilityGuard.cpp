#include "platform/ui/AccessibilityGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>

namespace ui {
namespace {

// The toolkit's names: its connection to the accessibility bus and the tree of accessible
// objects it serves there.
const QString kConnection = QStringLiteral("a11y");
const QString kTree = QStringLiteral("/org/a11y/atspi/accessible");

class Guard : public QDBusVirtualObject {
public:
    explicit Guard(QDBusVirtualObject* adaptor) : adaptor_(adaptor) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.arguments().size() < 2) {
            connection.send(message.createErrorReply(
                QDBusError::NotSupported,
                QStringLiteral("%1 is not answered here; ask each property with Get")
                    .arg(message.member())));
            return true;
        }
        return adaptor_ && adaptor_->handleMessage(message, connection);
    }

    QString introspect(const QString& path) const override {
        return adaptor_ ? adaptor_->introspect(path) : QString();
    }

private:
    QPointer<QDBusVirtualObject> adaptor_;
};

}  // namespace

bool guardAccessibilityBus() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected()) return false;
    QObject* there = bus.objectRegisteredAt(kTree);
    if (!there) return false;
    if (dynamic_cast<Guard*>(there)) return true;
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(there);
    if (!adaptor) return false;
    bus.unregisterObject(kTree, QDBusConnection::UnregisterTree);
    auto* guard = new Guard(adaptor);
    guard->setParent(adaptor);   // gone with the adaptor it stands for
    if (bus.registerVirtualObject(kTree, guard, QDBusConnection::SubPath)) return true;
    // Never leave the tree without its adaptor.
    delete guard;
    bus.registerVirtualObject(kTree, adaptor, QDBusConnection::SubPath);
    return false;
}

namespace {

// The toolkit tells its observers that accessibility is on just before it makes and registers its
// adaptor, in the same call: the look goes once that call is over. Nothing runs while it is off.
class Activation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active || !QCoreApplication::instance()) return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { guardAccessibilityBus(); },
                                  Qt::QueuedConnection);
    }
};

}  // namespace

void installAccessibilityGuard() {
    static Activation* activation = nullptr;
    if (activation || !QCoreApplication::instance()) return;
    activation = new Activation;
    QAccessible::installActivationObserver(activation);
    if (QAccessible::isActive()) guardAccessibilityBus();
}

}  // namespace ui
