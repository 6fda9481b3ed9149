#pragma once

#include <QStringList>

#include <vector>

// Helpers shared by the window tests.

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "overview/SetOverview.h"
#include "Unit1.h"

namespace gx5 {

// A command as the menus, the context menus and the keys give it: through its action.
inline void Trigger(const TForm1& form, TCommand action) {
    form.Actions()[action]->trigger();
}

inline void UseRowTool(const TForm1& form, TChannel channel, TRowTool tool) {
    form.Actions().Row(channel, tool)->trigger();
}

inline void UseRow(const TForm1& form, TChannel channel, std::string_view action) {
    form.Actions().Row(channel, action)->trigger();
}

// Edit > Paste with the selector focused: both texts of the chosen sequence.
inline void PasteSequence(TForm1& form) {
    auto* item = form.findChild<QRadioButton*>(
        QStringLiteral("RadioGroup1Item%1").arg(form.Editor().Selection()));
    item->setFocus();
    QApplication::setActiveWindow(&form); // focus counts only in the active window
    Trigger(form, TCommand::Paste);
}

inline bool OverviewShown(const TForm1& form) {
    return form.Overview() && form.Overview()->isVisible();
}

// View > Set Overview, shown or hidden as asked.
inline void ShowOverview(const TForm1& form, bool shown = true) {
    if (form.Actions()[TCommand::SetOverview]->isChecked() != shown)
        Trigger(form, TCommand::SetOverview);
}

// Answers the load and save dialogs from a queue and counts the error messages.
class TScriptedDialogs final : public TSetFileDialogs {
public:
    std::optional<QString> ChooseFile(TFileDialogKind, const TFileDialogRequest& request) override {
        requests.append(request);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.takeFirst();
        return answer;
    }
    void ShowIoError(const QString&, const QString&) override { ++errors; }
    bool ConfirmReplace(const QString& path) override {
        replaceQuestions.append(path);
        return replace;
    }
    void ShowNotSetFile(const QString&, const QString& sentence) override {
        notSetFiles.append(sentence);
    }
    QStringList notSetFiles;            // each "no set file" said after a load

    QStringList answers;                // every answer past the last one cancels
    bool replace = true;                // the answer to "Replace File"
    QStringList replaceQuestions;       // each file asked about
    QList<TFileDialogRequest> requests; // every dialog shown, in order
    int errors = 0;
};

inline QString WriteFile(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

inline const char* const kDefaultTexts[] = {
    "O---------------", "--O-------------", "O-O-------------", "------O---------",
    "O-O-------------", "----O-----O-----", "O-------O-------", "--------O-O-----",
    "O-O-O-----------", "------O---O-----", "O---------------", "----O-O-O-------",
    "OOOOOO----------", "--------OOOOOO--", "OOO-----OOO-----", "----OOO-----OOO-",
};

inline QString SlotFieldName(int slot) {
    return QStringLiteral("Edit%1%2").arg(slot / 2).arg(QLatin1Char(slot % 2 == 0 ? 'A' : 'B'));
}

// Every control the tests touch, found once by name. A missing control fails the test that
// looks for it, with the control's name, and never hands a null pointer on.
struct TControls {
    std::array<QCheckBox*, 32> stepBoxes{};
    std::array<QLineEdit*, 16> fields{};
    std::array<QRadioButton*, 8> items{};
    QPushButton* apply = nullptr;
    QPushButton* load = nullptr;
    QPushButton* save = nullptr;
    QMap<QString, QLabel*> pictures;
    QString missing;

    bool Find(TForm1& form) {
        auto find = [&](auto*& control, const QString& name) {
            control = form.findChild<std::remove_reference_t<decltype(*control)>*>(name);
            if (!control && missing.isEmpty())
                missing = name;
        };
        for (int number = 1; number <= 32; ++number)
            find(stepBoxes[number - 1], QStringLiteral("CheckBox%1").arg(number));
        for (int slot = 0; slot < 16; ++slot)
            find(fields[slot], SlotFieldName(slot));
        for (int item = 0; item < 8; ++item)
            find(items[item], QStringLiteral("RadioGroup1Item%1").arg(item));
        find(apply, QStringLiteral("ApplyBtn"));
        find(load, QStringLiteral("LoadBtn"));
        find(save, QStringLiteral("SaveBtn"));
        for (const char* name : {"Image1", "Image3", "Image4", "Image5", "Image7", "Image9"})
            find(pictures[QString::fromLatin1(name)], QString::fromLatin1(name));
        return missing.isEmpty();
    }

    QCheckBox* StepBox(int number) const { return stepBoxes[number - 1]; }
    QString FieldText(int slot) const { return fields[slot]->text(); }
    QLabel* Picture(const char* name) const { return pictures.value(QString::fromLatin1(name)); }
    // Clicks an item's radio button, left of the slot fields that cover the rest of its row.
    void ClickItem(int item) const {
        QTest::mouseClick(items[item], Qt::LeftButton, {}, QPoint(10, 21));
    }
};

// A window shown and made active, so that its keys reach it, answering its dialogs from
// the given script.
inline std::unique_ptr<TForm1> NewShownForm(TScriptedDialogs& dialogs) {
    auto form = std::make_unique<TForm1>(&dialogs);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window did not become active");
    return form;
}

#define FIND_CONTROLS(controls, form)                                                              \
    TControls controls;                                                                            \
    QVERIFY2(controls.Find(form), qPrintable(QStringLiteral("no control ") + controls.missing))

// Answers the first modal widget of type T that appears. It looks every 10 ms from inside
// whatever event loop runs then, a modal box's own included, so it never misses a box that
// takes a while to open. Past its deadline it gives up and closes whatever modal dialog is
// open, so a test that waits in a dialog's exec() fails instead of hanging.
template <typename T> class TModalWatch {
public:
    explicit TModalWatch(std::function<void(T*)> answer, int deadlineMs = 10000)
        : m_answer(std::move(answer)), m_deadline(deadlineMs) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* widget = qobject_cast<T*>(modal)) {
                m_timer.stop();
                m_seen = true;
                m_answer(widget);
            } else if (m_deadline.hasExpired()) {
                m_timer.stop();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        m_timer.start();
    }

    bool Seen() const { return m_seen; }

private:
    std::function<void(T*)> m_answer;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_seen = false;
};

// The keys users are told of (the README's table), the first of each the one its menu shows:
// the one list the tests hold the commands' keys against. A command with none has none.
struct TDocumentedKeys {
    const char* action;
    QStringList keys;
};

inline const std::vector<TDocumentedKeys>& DocumentedKeys() {
    static const std::vector<TDocumentedKeys> keys = {
        {"LoadSetAction", {QStringLiteral("Ctrl+O")}},
        {"SaveSetAction", {QStringLiteral("Ctrl+S")}},
        {"SaveAsAction", {QStringLiteral("Ctrl+Shift+S")}},
        {"PrintAction", {QStringLiteral("Ctrl+P")}},
        {"QuitAction", {QStringLiteral("Ctrl+Q")}},
        {"UndoAction", {QStringLiteral("Ctrl+Z")}},
        {"RedoAction", {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")}},
        {"CopyAction", {QStringLiteral("Ctrl+C")}},
        {"PasteAction", {QStringLiteral("Ctrl+V")}},
        {"SetOverviewAction", {QStringLiteral("Ctrl+T")}},
        {"ApplyAction", {QStringLiteral("Ctrl+Return"), QStringLiteral("Ctrl+Enter")}},
        {"NormalSpeedAction", {QStringLiteral("Ctrl+1")}},
        {"HalfSpeedAction", {QStringLiteral("Ctrl+2")}},
        {"QuarterSpeedAction", {QStringLiteral("Ctrl+4")}},
        {"EighthSpeedAction", {QStringLiteral("Ctrl+8")}},
        {"HoldAction", {QStringLiteral("Ctrl+H"), QStringLiteral("Pause")}},
        {"StepForwardAction", {QStringLiteral("Ctrl+.")}},
        {"StepBackAction", {QStringLiteral("Ctrl+,")}},
        {"SwapRowsAction", {}},
        {"CompareWithAction", {}},
        {"ExportAnimationAction", {}},
        {"ExportSheetAction", {}},
        {"ExportPageAction", {}},
        {"ExportSiteAction", {}},
        {"AboutAction", {}},
        {"AboutQtAction", {}},
    };
    return keys;
}

// The documented keys of one command.
inline QStringList DocumentedKeysOf(const QString& action) {
    for (const TDocumentedKeys& entry : DocumentedKeys()) {
        if (action == QLatin1String(entry.action))
            return entry.keys;
    }
    return {};
}

} // namespace gx5
