// The program as a screen reader drives it, through Qt's accessibility interfaces: every kind
// of control makes the same edit through its accessible action as by mouse, the Set
// Overview's sequences can be read, found by a point and chosen, the lamps say lit or dark,
// and the menus filled when opened can be read before.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

#include "overview/SetOverview.h"
#include "TestSupport.h"
#include "Unit1.h"

namespace gx5 {

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

bool DoAction(QAccessibleInterface* interface, const QString& name) {
    QAccessibleActionInterface* actions = interface ? interface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(name))
        return false;
    actions->doAction(name);
    // A push button's Press is an animated click: it clicks once it has been seen down.
    if (auto* button = qobject_cast<QAbstractButton*>(interface->object()))
        return QTest::qWaitFor([button] { return !button->isDown(); });
    return true;
}

// The menu entry with the given object name, as a screen reader reaches it: through the
// accessible children of its menu.
QAccessibleInterface* MenuItem(QMenu* menu, const QString& actionName) {
    QAccessibleInterface* list = Accessible(menu);
    for (int index = 0; list && index < list->childCount(); ++index) {
        QAccessibleInterface* item = list->child(index);
        if (item && item->object() && item->object()->objectName() == actionName)
            return item;
    }
    return nullptr;
}

// What a user would notice of an edit: the rows and the Set, the undo step, Apply's emphasis
// and the caption's mark.
struct TMarks {
    TEditorState state;
    std::size_t undoSteps = 0;
    std::string undoName;
    bool applyEmphasised = false;
    bool captionMarked = false;
    friend bool operator==(const TMarks&, const TMarks&) = default;
};

TMarks MarksOf(const TForm1& form, const TControls& controls) {
    return {form.Editor().State(), form.History().Count(), form.History().UndoName(),
            controls.apply->isDefault(), form.isWindowModified()};
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // Each kind of control, once by mouse or key and once through its accessible action on a
    // fresh window: the two windows must end alike, step for step.
    void everyControlActsTheSameThroughItsAccessibleAction() {
        using TDo = std::function<bool(TForm1&, const TControls&)>;
        struct TCase {
            const char* what;
            TDo byHand;
            TDo byScreenReader;
        };
        const TCase cases[] = {
            {"a step box ticked",
             [](TForm1&, const TControls& c) {
                 QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
                 return true;
             },
             [](TForm1&, const TControls& c) {
                 return DoAction(Accessible(c.StepBox(2)),
                                 QAccessibleActionInterface::toggleAction());
             }},
            {"a step box ticked, then Apply pressed",
             [](TForm1&, const TControls& c) {
                 QTest::mouseClick(c.StepBox(20), Qt::LeftButton);
                 QTest::mouseClick(c.apply, Qt::LeftButton);
                 return true;
             },
             [](TForm1&, const TControls& c) {
                 return DoAction(Accessible(c.StepBox(20)),
                                 QAccessibleActionInterface::toggleAction()) &&
                        DoAction(Accessible(c.apply), QAccessibleActionInterface::pressAction());
             }},
            {"a sequence chosen",
             [](TForm1&, const TControls& c) {
                 c.ClickItem(5);
                 return true;
             },
             [](TForm1&, const TControls& c) {
                 return DoAction(Accessible(c.items[5]),
                                 QAccessibleActionInterface::toggleAction());
             }},
            {"a menu entry triggered",
             [](TForm1& form, const TControls&) {
                 Trigger(form, TCommand::SwapRows);
                 return true;
             },
             [](TForm1& form, const TControls&) {
                 QMenu* steps = form.findChild<QMenu*>(QStringLiteral("StepsMenu"));
                 return steps && DoAction(MenuItem(steps, QStringLiteral("SwapRowsAction")),
                                          QAccessibleActionInterface::pressAction());
             }},
        };
        for (const TCase& test : cases) {
            auto byHand = NewShownForm(m_dialogs);
            FIND_CONTROLS(hand, *byHand);
            auto byScreenReader = NewShownForm(m_dialogs);
            FIND_CONTROLS(reader, *byScreenReader);
            const TMarks before = MarksOf(*byHand, hand);
            QVERIFY(test.byHand(*byHand, hand));
            QVERIFY2(test.byScreenReader(*byScreenReader, reader), test.what);
            const TMarks after = MarksOf(*byHand, hand);
            QVERIFY2(!(after == before), test.what); // the case changes something at all
            QVERIFY2(MarksOf(*byScreenReader, reader) == after, test.what);
        }
    }

    void aTickThroughToggleIsStoredByApply() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        const QString before = c.FieldText(0);
        QVERIFY(DoAction(Accessible(c.StepBox(16)), QAccessibleActionInterface::toggleAction()));
        QVERIFY(c.apply->isDefault());
        QVERIFY(DoAction(Accessible(c.apply), QAccessibleActionInterface::pressAction()));
        QVERIFY(!c.apply->isDefault());
        QVERIFY(c.FieldText(0) != before);
        QVERIFY(form->Editor().Set().Text(0, TChannel::Flash1) != before.toStdString());
        QCOMPARE(form->Editor().Row(TChannel::Flash1)[15], true);
    }

    void theOverviewsSequencesAreItemsToReadFindAndChoose() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QAccessibleInterface* list = Accessible(overview);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        const int first = list->childCount() - kSequenceCount;
        QVERIFY(first >= 1); // the rule chooser comes first
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            QAccessibleInterface* item = list->child(first + sequence);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Sequence %1").arg(sequence));
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), first + sequence);
            const QString description = item->text(QAccessible::Description);
            // Its rows as steps, and its figures as the row's lines show them.
            QVERIFY2(description.contains(overview->FiguresLine(sequence, TChannel::Flash1)) &&
                         description.contains(overview->FiguresLine(sequence, TChannel::Flash2)) &&
                         description.contains(overview->NoteLine(sequence)),
                     qPrintable(description));
            QString steps;
            for (bool lit : form->Editor().Row(TChannel::Flash1))
                steps += lit ? QLatin1Char('O') : QLatin1Char('-');
            if (sequence == 0)
                QVERIFY2(description.contains(QLatin1Char('(') + steps + QLatin1Char(')')),
                         qPrintable(description));
            QCOMPARE(item->state().selected, sequence == 0);
            // Found by a point inside its row, as a screen reader's mouse review finds it.
            const QPoint inside = overview->mapToGlobal(TSetOverview::RowRect(sequence).center());
            QCOMPARE(list->childAt(inside.x(), inside.y()), item);
            QCOMPARE(item->rect(),
                     QRect(overview->mapToGlobal(TSetOverview::RowRect(sequence).topLeft()),
                           TSetOverview::RowRect(sequence).size()));
        }
        // Chosen through its action, as a click chooses it: the same undo step.
        QVERIFY(DoAction(list->child(first + 6), QAccessibleActionInterface::pressAction()));
        QCOMPARE(form->Editor().Selection(), 6);
        QCOMPARE(form->History().UndoName(), std::string("Select Sequence"));
        QVERIFY(list->child(first + 6)->state().selected);
        QVERIFY(!list->child(first)->state().selected);
    }

    void lampsSayLitOrDark() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        Trigger(*form, TCommand::Hold);
        // Sequence 0 of the built-in Set: Flash 1 lit on step 1, Flash 2 dark there.
        Trigger(*form, TCommand::StepForward);
        const bool flash1 = form->Player().IsFlash1Lit();
        const bool flash2 = form->Player().IsFlash2Lit();
        QVERIFY(flash1 != flash2);
        const auto said = [](bool lit) {
            return lit ? QStringLiteral("lit") : QStringLiteral("dark");
        };
        for (const auto& [name, lit] : {std::pair{"Image5", flash1}, std::pair{"Image9", flash1},
                                        std::pair{"Image1", flash2}}) {
            QAccessibleInterface* lamp = Accessible(c.Picture(name));
            QVERIFY(lamp);
            QCOMPARE(lamp->text(QAccessible::Value), said(lit));
            QVERIFY(!lamp->state().invisible); // a dark lamp is still there to be read
        }
    }

    void theMenusFilledWhenOpenedCanBeReadBefore() {
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "recent.txt", "OO--\r\n")};
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TCommand::LoadSet);
        QMenu* patterns = form->findChild<QMenu*>(QStringLiteral("PatternsMenu"));
        QMenu* recent = form->findChild<QMenu*>(QStringLiteral("RecentMenu"));
        QVERIFY(patterns && recent);
        QVERIFY(patterns->isEmpty()); // no screen reader: filled only when opened
        QAccessible::setActive(true);
        QVERIFY(!patterns->isEmpty());
        QVERIFY(MenuItem(recent, QStringLiteral("Recent1Action")));
        QVERIFY(MenuItem(recent, QStringLiteral("Recent1Action"))
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("recent.txt")));
        // A later save or load is read at once too.
        m_dialogs.answers = {WriteFile(folder, "second.txt", "O\r\n")};
        Trigger(*form, TCommand::LoadSet);
        QVERIFY(MenuItem(recent, QStringLiteral("Recent1Action"))
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("second.txt")));
        QAccessible::setActive(false);
    }

    void accessibleTextsAreTheUsersLanguageWhileTooltipsStayTheUnits() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        // The unit's own tooltip stays; a screen reader reads an English description, not it.
        QVERIFY(c.load->toolTip().startsWith(QStringLiteral("Přečte")));
        QCOMPARE(Accessible(c.load)->text(QAccessible::Description),
                 QStringLiteral("Reads a Set of 8 flash sequences from a file"));
        QCOMPARE(Accessible(c.apply)->text(QAccessible::Description),
                 QStringLiteral("Stores the current flash sequence in the Set"));
        QCOMPARE(Accessible(c.StepBox(17))->text(QAccessible::Name),
                 QStringLiteral("Flash 2, step 1"));
    }

    // The program's keys work where its windows are: Ctrl+T closes the overview from itself.
    void programKeysWorkFromTheOverview() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        overview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QTest::keyClick(overview, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!OverviewShown(*form));
        ShowOverview(*form);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QTest::keyClick(overview, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible()); // nothing to lose: closed without a question
    }

private:
    TScriptedDialogs m_dialogs;
};

} // namespace gx5

QTEST_MAIN(gx5::TAccessibilityTest)
#include "Accessibility_test.moc"
