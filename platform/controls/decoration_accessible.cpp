// Decorations kept off the accessibility tree: a container that holds one is given an
// accessible view of the same role that lists its children less the decorations.
#include "platform/controls/control_util.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ctl {

namespace {

const char* const kDecorativeProp = "ctlDecorative";
// Set on a container of decorations: the accessible role its own view had.
const char* const kFilteredRoleProp = "ctlFilteredRole";

class DecorationFilter : public QAccessibleWidget {
public:
    DecorationFilter(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return shownChildren().size(); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return shownChildren().indexOf(const_cast<QAccessibleInterface*>(child));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : shownChildren())
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> out;
        const int n = QAccessibleWidget::childCount();
        for (int i = 0; i < n; ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c && !(c->object() && c->object()->property(kDecorativeProp).toBool()))
                out << c;
        }
        return out;
    }
};

QAccessibleInterface* decorationFilter(const QString& key, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = w->property(kFilteredRoleProp);
    if (!role.isValid())
        return nullptr;
    return new DecorationFilter(w, static_cast<QAccessible::Role>(role.toInt()));
}

void filterDecorationsOf(QWidget* container)
{
    static const bool installed = [] {
        QAccessible::installFactory(&decorationFilter);
        return true;
    }();
    (void)installed;
    if (container->property(kFilteredRoleProp).isValid())
        return;
    // The container keeps the role its own view gives it; that view is replaced by the
    // filtering one the next time it is asked for.
    QAccessibleInterface* present = QAccessible::queryAccessibleInterface(container);
    container->setProperty(kFilteredRoleProp, present ? static_cast<int>(present->role())
                                                      : static_cast<int>(QAccessible::Client));
    if (present)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(present));
}

} // namespace

void setDecorative(QWidget* w)
{
    w->setProperty(kDecorativeProp, true);
    if (QWidget* container = w->parentWidget())
        filterDecorationsOf(container);
}

bool isDecorative(const QWidget* w)
{
    return w->property(kDecorativeProp).toBool();
}

} // namespace ctl
