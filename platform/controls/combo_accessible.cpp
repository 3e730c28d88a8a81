#include "platform/controls/combo_accessible.h"
#include "platform/controls/read_only_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace ctl {

namespace {

// The entry chosen in a list stands selected in its drop-down view too, whether the list
// is open or not, so that a screen reader finds it there as the selected item. Only the
// selection: the view's current item would be announced as the focus, though the list's
// view has none.
void showChosenInView(QComboBox* box)
{
    QAbstractItemView* view = box->view();
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection)
        return;
    const QModelIndex chosen = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    if (chosen.isValid())
        selection->select(chosen, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

// Once per list: its view follows the entry chosen, and screen readers hear the new entry
// as the list's value and text.
void followChosenEntry(QComboBox* box)
{
    if (box->property("ctlFollowsChosen").toBool())
        return;
    box->setProperty("ctlFollowsChosen", true);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        showChosenInView(box);
        const QString now = box->isEditable() && box->lineEdit() ? box->lineEdit()->text() : box->currentText();
        const QString before = box->property("ctlChosenText").toString();
        box->setProperty("ctlChosenText", now);
        if (now != before && QAccessible::isActive()) {
            QAccessibleTextUpdateEvent text(box, 0, before, now);
            QAccessible::updateAccessibility(&text);
        }
    });
    box->setProperty("ctlChosenText", box->isEditable() && box->lineEdit() ? box->lineEdit()->text() : box->currentText());
    showChosenInView(box);
}

// A list as screen readers meet it: named by its label, valued by its entry (as its
// value, as its text and as the selected item of its view).
// Its text is read only (an editable list's field offers its own).
class ComboAccessible : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) { followChosenEntry(box); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // Its own name, else its buddy label's text; a list nobody named is spoken
            // by its entry, as before.
            const QString named = QAccessibleWidget::text(t);
            return named.isEmpty() ? value() : named;
        }
        case QAccessible::Value: return value();
        default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (box()->view()->isVisible())
            return child(0);
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()};
    }

    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString value() const
    {
        return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
    }
    QString readText() const override { return value(); }
};

QAccessibleInterface* comboAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    return box ? new ComboAccessible(box) : nullptr;
}

} // namespace

void installComboAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&comboAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace ctl
