// The X11 clipboard read for a paste, against a real clipboard owner on a real X server (run
// under Xvfb by ui/e2e/under_xvfb.sh). The owner is this program again, started with --own.
#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace gx5 {

namespace {

constexpr std::size_t kBound = std::size_t(4) << 20;

// A clipboard text of the given kind: "short", "czech", or a size in bytes of pattern lines.
QString Text(const QString& kind) {
    if (kind == QLatin1String("short"))
        return QStringLiteral("$8000\nOO\n");
    if (kind == QLatin1String("czech"))
        return QStringLiteral("Záblesk \u010d. 1\n");
    const qsizetype size = kind.toLongLong();
    QString text;
    while (text.size() < size)
        text += QStringLiteral("O-O-O-O-O-O-O-O-\n");
    return text.left(size);
}

} // namespace

class TX11SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheWholeTextOrStopsAtTheBound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        using R = TSelectionText::TResult;
        QTest::newRow("short") << QStringLiteral("short") << int(R::Text);
        QTest::newRow("not ASCII") << QStringLiteral("czech") << int(R::Text);
        // Large enough that the owner hands it over in pieces.
        QTest::newRow("3 MiB") << QString::number(3 << 20) << int(R::Text);
        QTest::newRow("just past the bound") << QString::number(kBound + 1) << int(R::TooLong);
        QTest::newRow("100 MB") << QString::number(100'000'000) << int(R::TooLong);
    }

    void readsTheWholeTextOrStopsAtTheBound() {
        QFETCH(QString, kind);
        QFETCH(int, result);
        QProcess owner;
        owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own"), kind});
        QVERIFY(owner.waitForReadyRead(60000));

        const std::atomic<bool> running{false};
        const TSelectionText text = ReadX11Clipboard(kBound, 10000, running);
        owner.kill();
        owner.waitForFinished();
        QCOMPARE(int(text.result), result);
        if (text.result == TSelectionText::TResult::Text) {
            QVERIFY(text.utf8);
            QCOMPARE(text.bytes, Text(kind).toUtf8());
        } else {
            QVERIFY(text.bytes.isEmpty());
        }
    }

    // An owner that never answers, one that hands over a byte at a time far slower than the
    // read waits for, and one that dies in the middle: each read fails (nothing to paste)
    // rather than giving an empty or partial text, and ends by its one deadline.
    void ownerThatStallsDripsOrDiesFails_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("never answers") << QStringLiteral("--stall");
        QTest::newRow("a byte every 200 ms") << QStringLiteral("--drip");
        QTest::newRow("dies during the transfer") << QStringLiteral("--die");
    }

    void ownerThatStallsDripsOrDiesFails() {
        QFETCH(QString, mode);
        QProcess owner;
        owner.start(QCoreApplication::applicationFilePath(), {mode});
        QVERIFY(owner.waitForReadyRead(60000));
        const std::atomic<bool> running{false};
        const TSelectionText text = ReadX11Clipboard(kBound, 1500, running);
        owner.kill();
        owner.waitForFinished();
        QCOMPARE(int(text.result), int(TSelectionText::TResult::Failed));
    }

    void emptyClipboardHasNoText() {
        const std::atomic<bool> running{false};
        QCOMPARE(int(ReadX11Clipboard(kBound, 3000, running).result),
                 int(TSelectionText::TResult::NoText));
    }
};

} // namespace gx5

// A clipboard owner of raw X11 that misbehaves: --stall takes the clipboard and never answers;
// --drip answers incrementally with one byte every 200 ms for 100 bytes; --die starts the same
// way and ends the program after the third byte.
int MisbehavingOwner(const char* mode) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    };
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t incremental = atom("INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::puts("owned");
    std::fflush(stdout);
    const bool stall = std::strcmp(mode, "--stall") == 0;
    const bool die = std::strcmp(mode, "--die") == 0;
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    int sent = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const int type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST && !stall && requestor == XCB_NONE) {
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            requestor = request->requestor;
            property = request->property;
            const std::uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, &watch);
            const std::uint32_t size = 100;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, incremental, 32, 1,
                                &size);
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.requestor = requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            notify.property = property;
            notify.time = request->time;
            xcb_send_event(c, 0, requestor, 0, reinterpret_cast<const char*>(&notify));
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY && requestor != XCB_NONE) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == requestor && notify->atom == property &&
                notify->state == XCB_PROPERTY_DELETE) {
                if (die && sent == 3)
                    std::_Exit(0);
                QThread::msleep(200);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_STRING,
                                    8, sent < 100 ? 1 : 0, "O");
                ++sent;
                xcb_flush(c);
            }
        }
        std::free(event);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--", 2) == 0)
        return MisbehavingOwner(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--own") == 0) {
        QGuiApplication application(argc, argv);
        QGuiApplication::clipboard()->setText(gx5::Text(QString::fromLatin1(argv[2])));
        std::puts("owned");
        std::fflush(stdout);
        return application.exec();
    }
    QCoreApplication application(argc, argv);
    gx5::TX11SelectionTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "X11Selection_test.moc"
