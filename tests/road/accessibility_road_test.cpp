// An assistive tool on the accessibility bus asks the program's windows for all their properties
// at once (GetAll), from the login window to the main menu: the program stays up and keeps
// answering. The program runs as itself, a process of its own on this display, with a session
// bus and an accessibility bus of the test's own; the clerk's keys reach it through the X server.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "support/Road.h"
#include "support/TempOffice.h"
#include "support/XInput.h"

namespace {

const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

class AccessibilityRoad : public ::testing::Test {
protected:
    void SetUp() override {
        launcherExe = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        if (!QFile::exists(launcherExe) || QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "no accessibility bus on this machine (at-spi2-core, dbus-daemon)";
        ASSERT_TRUE(runtime.isValid());
        office = std::make_unique<TempOffice>();   // the program folder, drive C beside it
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A session bus of the test's own.
        session.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(session.waitForStarted(5000));
        for (int i = 0; i < 50 && !session.canReadLine(); ++i) session.waitForReadyRead(200);
        sessionAddress = QString::fromUtf8(session.readLine()).trimmed();
        ASSERT_FALSE(sessionAddress.isEmpty());

        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The bridge on, as when a screen reader runs on the desktop.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

        a11yLauncher.setProcessEnvironment(env);
        a11yLauncher.start(launcherExe, {QStringLiteral("--launch-immediately")});
        ASSERT_TRUE(a11yLauncher.waitForStarted(5000));
        QDBusConnection bus = QDBusConnection::connectToBus(sessionAddress, QStringLiteral("road-session"));
        ASSERT_TRUE(bus.isConnected());
        ASSERT_TRUE(road::waitFor([&] {
            const QDBusMessage r = bus.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                QStringLiteral("GetAddress")));
            if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return false;
            a11yAddress = r.arguments().first().toString();
            return !a11yAddress.isEmpty();
        })) << "the accessibility bus did not come up";
        a11y = QDBusConnection::connectToBus(a11yAddress, QStringLiteral("road-a11y"));
        ASSERT_TRUE(a11y.isConnected());
    }

    void TearDown() override {
        for (QProcess* p : {&program, &a11yLauncher, &session}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("road-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("road-session"));
    }

    // The program's name on the accessibility bus, found by its process id.
    QString programName() {
        const QDBusMessage r = a11y.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return {};
        for (const QString& n : r.arguments().first().toStringList()) {
            if (!n.startsWith(u':')) continue;
            const QDBusMessage pid = a11y.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID")) << n);
            if (pid.type() == QDBusMessage::ReplyMessage && !pid.arguments().isEmpty() &&
                pid.arguments().first().toLongLong() == program.processId())
                return n;
        }
        return {};
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(name, path, interface, member);
        m.setArguments(args);
        return a11y.call(m, QDBus::Block, 5000);
    }

    QString nameOf(const QString& path) {
        const QDBusMessage r = call(path, kProperties, QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return {};
        return r.arguments().first().value<QDBusVariant>().variant().toString();
    }

    // The program's top-level windows as the accessibility tree shows them: path and name.
    std::vector<std::pair<QString, QString>> windows() {
        std::vector<std::pair<QString, QString>> out;
        const QDBusMessage count = call(kRoot, kProperties, QStringLiteral("Get"), {kAccessible, QStringLiteral("ChildCount")});
        if (count.type() != QDBusMessage::ReplyMessage || count.arguments().isEmpty()) return out;
        const int n = count.arguments().first().value<QDBusVariant>().variant().toInt();
        for (int i = 0; i < n; ++i) {
            const QDBusMessage r = call(kRoot, kAccessible, QStringLiteral("GetChildAtIndex"), {i});
            if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) continue;
            const QDBusArgument arg = r.arguments().first().value<QDBusArgument>();
            QString service;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> service >> path;
            arg.endStructure();
            out.emplace_back(path.path(), nameOf(path.path()));
        }
        return out;
    }

    // The window whose name contains `part`, once the program shows it.
    QString windowNamed(const QString& part) {
        QString found;
        road::waitFor([&] {
            for (const auto& [path, title] : windows())
                if (title.contains(part)) found = path;
            return !found.isEmpty();
        }, 30000);
        return found;
    }

    // GetAll on each path: answered (an error is an answer), the program still running and
    // still giving its properties one by one.
    void askAllAt(const QStringList& paths) {
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            const QDBusMessage r = call(path, kProperties, QStringLiteral("GetAll"), {kAccessible});
            EXPECT_NE(r.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply")) << r.errorMessage().toStdString();
            QTest::qWait(200);
            ASSERT_EQ(program.state(), QProcess::Running)
                << "the program ended: exit " << program.exitCode() << ", status " << int(program.exitStatus());
            EXPECT_FALSE(nameOf(path).isEmpty());
        }
    }

    QString launcherExe;
    QTemporaryDir runtime;
    QProcess session, a11yLauncher, program;
    QString sessionAddress, a11yAddress, name;
    QProcessEnvironment env;
    QDBusConnection a11y{QStringLiteral("none")};
    std::unique_ptr<TempOffice> office;
};

TEST_F(AccessibilityRoad, GetAllFromTheLoginToTheMainMenuLeavesTheProgramRunning) {
    ASSERT_TRUE(xinput::available());
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(office->programDir());
    program.start(TempOffice::buildDir() + QStringLiteral("/rukama"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(road::waitFor([&] { return !(name = programName()).isEmpty(); }, 30000))
        << "the program did not come onto the accessibility bus";

    const QString login = windowNamed(QStringLiteral("Rukama"));
    ASSERT_FALSE(login.isEmpty()) << "no login window in the accessibility tree";
    askAllAt({kRoot, login});
    if (HasFatalFailure()) return;

    // The clerk logs in at the keyboard; the login window has the user box focused. The keys
    // go to the program's window, which the server has focused, not to one of this process; the
    // main menu coming up tells that the program took them. The office is new: its first login
    // shows the letter-number settings, which minimise the main menu; minimised, it is still
    // named by its caption.
    const qint64 pid = program.processId();
    EXPECT_FALSE(xinput::keyTo(QCoreApplication::applicationPid(), Qt::Key_Shift))
        << "a key went to a process whose window the server has not focused";
    ASSERT_TRUE(xinput::typeTo(pid, QString::fromUtf8(TempOffice::User)))
        << "the server never focused a window of the program";
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Tab));
    ASSERT_TRUE(xinput::typeTo(pid, QString::fromUtf8(TempOffice::Password)));
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Return));
    const QString menu = windowNamed(QStringLiteral("Versi"));
    ASSERT_FALSE(menu.isEmpty()) << "the main menu did not come up after the login";
    askAllAt({kRoot, menu});
}

}  // namespace
