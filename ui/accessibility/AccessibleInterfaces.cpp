/*
 * Answers Qt's requests for accessible interfaces by class name: a factory gives a list interface
 * to the painted overview, a lamp interface to labels that carry the strobe lamp property, and
 * null for any other object. The list makes one item per sequence, registers it with Qt's
 * accessibility cache and keeps only its id, which it looks up whenever a child is asked for. An
 * item stores just its number and a reference to the list, through which it reads the overview
 * afresh for each answer. Items must therefore not outlive the list, whose destructor deletes
 * them.
 */
#include "AccessibleInterfaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include <array>

#include "client/ClientArea.h"
#include "overview/SetOverview.h"

namespace gx5 {

namespace {

class TOverviewAccessible;

// One sequence of the overview: read as its number, its rows and figures; its action chooses
// it, as a click on its row does.
class TSequenceItemAccessible final : public QAccessibleInterface,
                                      public QAccessibleActionInterface {
public:
    TSequenceItemAccessible(TOverviewAccessible& list, int sequence)
        : m_list(list), m_sequence(sequence) {}

    bool isValid() const override;
    // No QObject stands behind a painted row, so the item is found through its registered id
    // instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    // The cast matters: the action interface is a second base with its own address inside the
    // object, and the caller reads the void pointer back as that base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TSetOverview* Overview() const;
    TOverviewAccessible& m_list;
    int m_sequence;
};

// The overview window: its rule chooser, then the eight sequences.
class TOverviewAccessible final : public QAccessibleWidget {
public:
    explicit TOverviewAccessible(TSetOverview* overview)
        : QAccessibleWidget(overview, QAccessible::List) {
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            auto* item = new TSequenceItemAccessible(*this, sequence);
            // Registered, so the accessibility cache owns it and gives it its id.
            m_itemIds[static_cast<std::size_t>(sequence)] =
                QAccessible::registerAccessibleInterface(item);
        }
    }
    // Deleting by id also takes the item out of the cache, so a later lookup cannot return one
    // whose m_list is gone.
    ~TOverviewAccessible() override {
        for (QAccessible::Id id : m_itemIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because AccessibleFor makes this interface only for the overview's class
    // name. Null once the widget is destroyed.
    TSetOverview* Overview() const { return static_cast<TSetOverview*>(widget()); }

    int childCount() const override { return QAccessibleWidget::childCount() + kSequenceCount; }
    // Child widgets come first, then the sequences: with one child widget, index 0 is that widget
    // and index 1 is sequence 0. An index past the end reaches Item out of range and gives null.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return Item(index - widgets);
    }
    // Comparing pointers works because the cache returns the same object for an id each time.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            if (Item(sequence) == child)
                return QAccessibleWidget::childCount() + sequence;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // Qt passes screen coordinates, while RowRect is in the overview's own, so the point is mapped
    // first.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Overview()->mapFromGlobal(QPoint(x, y));
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            if (TSetOverview::RowRect(sequence).contains(at))
                return Item(sequence);
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* Item(int sequence) const {
        if (sequence < 0 || sequence >= kSequenceCount)
            return nullptr;
        return QAccessible::accessibleInterface(m_itemIds[static_cast<std::size_t>(sequence)]);
    }

private:
    std::array<QAccessible::Id, kSequenceCount> m_itemIds{};
};

// The description, rect, state and doAction use the overview without testing it, so they rely on
// this being true.
bool TSequenceItemAccessible::isValid() const {
    return Overview() != nullptr;
}

TSetOverview* TSequenceItemAccessible::Overview() const {
    return m_list.Overview();
}

QWindow* TSequenceItemAccessible::window() const {
    return m_list.window();
}

QAccessibleInterface* TSequenceItemAccessible::parent() const {
    return &m_list;
}

QString TSequenceItemAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return QCoreApplication::translate("gx5::TClientArea", "Sequence %1").arg(m_sequence);
    case QAccessible::Description:
        return Overview()->SequenceDescription(m_sequence);
    default:
        return {};
    }
}

QRect TSequenceItemAccessible::rect() const {
    const QRect row = TSetOverview::RowRect(m_sequence);
    return QRect(Overview()->mapToGlobal(row.topLeft()), row.size());
}

// The widget takes the keyboard focus as a whole, so the chosen row reports it: with Selection()
// at 3, item 3 is selected, and focused too if the overview has the focus.
QAccessible::State TSequenceItemAccessible::state() const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const bool chosen = Overview()->Selection() == m_sequence;
    state.selected = chosen;
    state.focused = chosen && Overview()->hasFocus();
    state.invisible = !Overview()->isVisible();
    return state;
}

void TSequenceItemAccessible::doAction(const QString& name) {
    if (name == pressAction() || name == setFocusAction())
        Overview()->Choose(m_sequence);
}

// A strobe lamp: dark is the picture hidden, but the lamp is still there to be read.
class TLampAccessible final : public QAccessibleWidget {
public:
    explicit TLampAccessible(QWidget* lamp) : QAccessibleWidget(lamp, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        // isHidden() tells of the lamp itself, so a lit lamp still reads as lit when only its
        // window is hidden.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return widget()->isHidden() ? QCoreApplication::translate("gx5::TClientArea", "dark")
                                        : QCoreApplication::translate("gx5::TClientArea", "lit");
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The base class would report a dark lamp as invisible; the window's visibility replaces
        // that.
        state.invisible = !widget()->window()->isVisible();
        return state;
    }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("gx5::TSetOverview"))
        return new TOverviewAccessible(static_cast<TSetOverview*>(object));
    // Qt caches an object's interface once made, so the property must be set before the label is
    // first queried.
    if (className == QLatin1String("QLabel") && object->property(kStrobeLampProperty).toBool())
        return new TLampAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    // The initializer runs on the first call alone, which is what makes later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace gx5
