// The accessibility guard: nothing of it runs while accessibility is off; once it is turned on,
// the guard stands in front of the adaptor on the accessibility bus, answers a GetAll with an
// error and hands every other call on. The adaptor here is a stand-in on a bus of the test's own.
#include "platform/ui/AccessibilityGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kTree = QStringLiteral("/org/a11y/atspi/accessible");

int runningTimers() {
    int n = 0;
    for (const QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>())
        if (t->isActive()) ++n;
    return n;
}

// Answers every call with the member's name, and remembers the members it got.
class StandInAdaptor : public QDBusVirtualObject {
public:
    QStringList got;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        got << message.member();
        connection.send(message.createReply(message.member()));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

TEST(AccessibilityGuard, WhileAccessibilityIsOffNothingOfItRuns) {
    ASSERT_FALSE(QAccessible::isActive());
    const int before = runningTimers();
    ui::installAccessibilityGuard();
    QTest::qWait(250);
    EXPECT_EQ(runningTimers(), before);
    EXPECT_FALSE(ui::guardAccessibilityBus());   // no accessibility bus
}

TEST(AccessibilityGuard, TurnedOnItStandsBeforeTheAdaptorAndAnswersGetAll) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    for (int i = 0; i < 50 && !daemon.canReadLine(); ++i) daemon.waitForReadyRead(200);
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
    {
        // The toolkit's connection to the accessibility bus, its adaptor on the tree.
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
        QDBusConnection tool = QDBusConnection::connectToBus(address, QStringLiteral("tool"));
        ASSERT_TRUE(bus.isConnected());
        ASSERT_TRUE(tool.isConnected());
        auto* adaptor = new StandInAdaptor;
        ASSERT_TRUE(bus.registerVirtualObject(kTree, adaptor, QDBusConnection::SubPath));
        ui::installAccessibilityGuard();

        QAccessible::setActive(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bus.objectRegisteredAt(kTree) != adaptor; }, 2000))
            << "the guard did not step in front of the adaptor when accessibility came on";
        EXPECT_TRUE(ui::guardAccessibilityBus());

        // The tool's calls, answered while this thread runs its events (the adaptor lives here).
        auto ask = [&](const QString& member, const QVariantList& args) {
            QDBusMessage m = QDBusMessage::createMethodCall(bus.baseService(), kTree + QStringLiteral("/root"),
                                                            QStringLiteral("org.freedesktop.DBus.Properties"), member);
            m.setArguments(args);
            QDBusPendingCall call = tool.asyncCall(m, 5000);
            EXPECT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }, 6000)) << "no answer";
            return call.reply();
        };
        const QDBusMessage all = ask(QStringLiteral("GetAll"), {QStringLiteral("org.a11y.atspi.Accessible")});
        EXPECT_EQ(all.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(all.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
        const QDBusMessage one = ask(QStringLiteral("Get"), {QStringLiteral("org.a11y.atspi.Accessible"),
                                                             QStringLiteral("Name")});
        ASSERT_EQ(one.type(), QDBusMessage::ReplyMessage) << one.errorMessage().toStdString();
        EXPECT_EQ(one.arguments().value(0).toString(), QStringLiteral("Get"));
        EXPECT_EQ(adaptor->got, QStringList{QStringLiteral("Get")});

        QAccessible::setActive(false);
        bus.unregisterObject(kTree, QDBusConnection::UnregisterTree);
        delete adaptor;
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("tool"));
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
    daemon.terminate();
    daemon.waitForFinished(5000);
}

}  // namespace
