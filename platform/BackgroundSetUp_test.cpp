// The start-up thread connects to the session bus before the application object exists, as
// main() does. What must still hold afterwards: the application is on the main thread, and,
// where there is a bus, the early connection answers calls, delivers signals through the
// event loop and serves the program's own objects to other clients. CTest runs this once
// under dbus-run-session and once with no bus at all. Built with AddressSanitizer the thread
// leaves the bus to Qt, so there these checks cover only Qt's own connection.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <chrono>
#include <thread>

#include "BackgroundSetUp.h"

namespace {

// What Qt warned about while the application started.
QStringList g_startUpWarnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_startUpWarnings.append(message);
}

class TPing final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Gx5Sim.Test")

public slots:
    QString Ping(const QString& text) { return text + QStringLiteral(" back"); }
};

class TBackgroundSetUpTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt takes the first thread that uses it for its main thread; made on another, the
    // application object warns and its event loop is not the main one.
    void applicationStartsOnTheMainThreadWithoutWarnings() {
        QCOMPARE(g_startUpWarnings, QStringList());
    }

    void sessionBusWorksWhereThereIsOne() {
        const bool busExpected = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QCOMPARE(bus.isConnected(), busExpected);
        if (!busExpected)
            return;
        // A call answered.
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        // A signal delivered through this thread's event loop.
        const QString name = QStringLiteral("org.example.Gx5Sim.Test");
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        QVERIFY(bus.registerService(name));
        QVERIFY(registered.wait(5000));
        // An object of the program's own, called by another client.
        TPing ping;
        QVERIFY(
            bus.registerObject(QStringLiteral("/ping"), &ping, QDBusConnection::ExportAllSlots));
        QDBusConnection other =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
        QDBusMessage call = QDBusMessage::createMethodCall(
            name, QStringLiteral("/ping"), QStringLiteral("org.example.Gx5Sim.Test"),
            QStringLiteral("Ping"));
        call << QStringLiteral("ping");
        QDBusPendingCall pending = other.asyncCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 5000);
        QCOMPARE(pending.reply().arguments().value(0).toString(), QStringLiteral("ping back"));
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }
};

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(CollectWarning);
    std::thread backgroundSetUp = gx5::StartBackgroundSetUp();
    // The set-up thread ahead of the application object, as it can be on a busy machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QApplication application(argc, argv);
    backgroundSetUp.join();
    qInstallMessageHandler(nullptr);
    TBackgroundSetUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BackgroundSetUp_test.moc"
