// The clipboard reader a paste uses, on a real X server (run under Xvfb by e2e/under_xvfb.sh):
// the text comes, one read at a time, and a read after one that ended is answered again.
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <optional>

namespace gx5 {

class TClipboardTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    void readsOneAtATimeAndAgainAfterwards() {
        QObject context;
        TClipboardReader reader(&context);
        QGuiApplication::clipboard()->setText(QStringLiteral("O-O-\n"));
        std::optional<TClipboardContent> first;
        std::optional<TClipboardContent> second;
        reader.Read([&](const TClipboardContent& content) { first = content; });
        reader.Read([&](const TClipboardContent& content) { second = content; });
        QVERIFY(second); // answered at once: the first is still waiting
        QCOMPARE(int(second->status), int(TClipboardContent::TStatus::Busy));
        QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 10000);
        QCOMPARE(int(first->status), int(TClipboardContent::TStatus::Text));
        QCOMPARE(first->text, QStringLiteral("O-O-\n"));

        // The next read, after the first ended, reads again.
        std::optional<TClipboardContent> third;
        QGuiApplication::clipboard()->setText(QStringLiteral("$8000"));
        reader.Read([&](const TClipboardContent& content) { third = content; });
        QTRY_VERIFY_WITH_TIMEOUT(third.has_value(), 10000);
        QCOMPARE(int(third->status), int(TClipboardContent::TStatus::Text));
        QCOMPARE(third->text, QStringLiteral("$8000"));
    }

    void emptyClipboardIsNoText() {
        QObject context;
        TClipboardReader reader(&context);
        QGuiApplication::clipboard()->clear();
        std::optional<TClipboardContent> answer;
        reader.Read([&](const TClipboardContent& content) { answer = content; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(int(answer->status), int(TClipboardContent::TStatus::NoText));
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TClipboardTextTest)
#include "ClipboardText_test.moc"
