// The menus and keys: every command where users are told it is, with its keys.
#include "Unit1.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QRegularExpression>
#include <QImageReader>
#include <QMenu>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QToolTip>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "application/Application.h"
#include "cli/Commands.h"
#include "painting/RawPicture.h"
#include "exports/OutputNames.h"
#include "painting/UnitLamps.h"
#include "overview/SetOverview.h"
#include "painting/ShownFigures.h"
#include "model/SequenceFigures.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "TestSupport.h"

namespace gx5 {

class TMenusTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // The keys the README promises, written out here rather than read from the table the
    // menus are built from, so a wrong or lost key in that table fails.
    void everyCommandHasTheKeysUsersAreToldOf_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("keys"); // the first is the one the menu shows
        for (const TDocumentedKeys& entry : DocumentedKeys())
            QTest::newRow(entry.action) << QString::fromLatin1(entry.action) << entry.keys;
    }

    void everyCommandHasTheKeysUsersAreToldOf() {
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        TForm1 form(&m_dialogs);
        const auto* found = form.findChild<QAction*>(action);
        QVERIFY(found);
        QVERIFY2(!found->associatedObjects().isEmpty(), "in no menu");
        QStringList shortcuts;
        for (const QKeySequence& key : found->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
        if (keys.isEmpty())
            QVERIFY2(shortcuts.isEmpty(), qPrintable(shortcuts.join(u' ')));
        else
            QCOMPARE(shortcuts.value(0), keys.constFirst());
        for (const QString& key : keys)
            QVERIFY2(shortcuts.contains(key), qPrintable(key + u' ' + shortcuts.join(u' ')));
    }

    // Within each menu every entry has its own access key, so Alt and a letter is never
    // ambiguous (File > Export once held two S's).
    void accessKeysAreUniqueInEachMenu() {
        TForm1 form(&m_dialogs);
        for (QMenu* menu : form.findChildren<QMenu*>()) {
            emit menu->aboutToShow(); // the menus filled when opened
            QStringList seen;
            for (QAction* action : menu->actions()) {
                const QString text = action->text();
                const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (action->isSeparator() || at < 0)
                    continue;
                const QString key = text.mid(at + 1, 1).toLower();
                QVERIFY2(!seen.contains(key), qPrintable(menu->objectName() + QStringLiteral(": ") + text));
                seen << key;
            }
        }
    }

    // The speeds are one choice: a single exclusive group, exactly one of them checked.
    void theSpeedsAreOneExclusiveChoice() {
        TForm1 form(&m_dialogs);
        QActionGroup* group = nullptr;
        int checked = 0;
        for (TCommand speed : {TCommand::NormalSpeed, TCommand::HalfSpeed, TCommand::QuarterSpeed,
                               TCommand::EighthSpeed}) {
            QAction* action = form.Actions()[speed];
            QVERIFY2(action->actionGroup(), qPrintable(action->objectName()));
            if (!group)
                group = action->actionGroup();
            QCOMPARE(action->actionGroup(), group);
            checked += action->isChecked();
        }
        QVERIFY(group->isExclusive());
        QCOMPARE(checked, 1);
    }

    // Every action of the table is in the window's menus, under its own name and text.
    void menusHoldEveryActionOfTheTable() {
        TForm1 form(&m_dialogs);
        int actions = 0;
        for (const TCommandEntry& entry : CommandEntries()) {
            if (!entry.command || !(entry.frontEnds & kDesktop))
                continue;
            ++actions;
            QAction* action = form.Actions()[*entry.command];
            QCOMPARE(action->objectName(), QLatin1String(entry.name));
            QVERIFY2(action->text().startsWith(MenuText(entry.text)), entry.name);
            QVERIFY2(!action->associatedObjects().isEmpty(), entry.name);
        }
        QCOMPARE(actions, 29); // every desktop command but Clear Menu, which Open Recent holds
    }

    // A screen reader speaks a row tool's name alone; its key is the action's own, shown by
    // the menu beside it.
    void rowMenuItemsHaveCleanNamesAndTheirOwnKeys() {
        TForm1 form(&m_dialogs);
        for (int number : {1, 2}) {
            auto* menu = form.findChild<QMenu*>(QStringLiteral("Flash%1Menu").arg(number));
            QVERIFY(menu);
            QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(accessibleMenu);
            QStringList names;
            for (int i = 0; i < accessibleMenu->childCount(); ++i)
                names << accessibleMenu->child(i)->text(QAccessible::Name);
            QVERIFY2(names.contains(QStringLiteral("Rotate Left")), qPrintable(names.join(u'|')));
            QVERIFY(names.contains(QStringLiteral("Rotate Right")));
            for (const QString& name : names)
                QVERIFY2(!name.contains(u'\t'), qPrintable(name));
            auto* rotateLeft =
                form.findChild<QAction*>(QStringLiteral("Flash%1RotateLeftAction").arg(number));
            QCOMPARE(rotateLeft->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Left));
            QCOMPARE(rotateLeft->shortcutContext(), Qt::WidgetShortcut);
        }
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TMenusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Menus_test.moc"
