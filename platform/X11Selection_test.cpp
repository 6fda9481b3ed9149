// The X11 clipboard read for a paste, against a real clipboard owner on a real X server (run
// under Xvfb by ui/e2e/under_xvfb.sh). The owner is this program again, started with --own.
#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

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

    void emptyClipboardHasNoText() {
        const std::atomic<bool> running{false};
        QCOMPARE(int(ReadX11Clipboard(kBound, 3000, running).result),
                 int(TSelectionText::TResult::NoText));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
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
