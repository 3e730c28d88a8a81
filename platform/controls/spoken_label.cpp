/*
 * Keeps a process-wide table from each named control to its label widget or fixed text and an
 * optional telling-apart widget, and writes the name composed from their shown captions onto the
 * control. nameByLabel and nameByText fill the table and apply the name at once. followLabel
 * applies it again for each control that a changed widget takes part in. An entry leaves the table
 * when its control is destroyed, and guarded pointers make a deleted label or apart widget count
 * as absent.
 */
#include "platform/controls/spoken_label.h"

#include "platform/controls/combo_accessible.h"
#include "platform/controls/control_util.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace ctl {

namespace {

// label and text are alternatives: nameByLabel sets label with an empty text, nameByText sets text
// with no label.
struct LabelLink {
    QPointer<QWidget> label;
    QPointer<QWidget> apart;
    QString text;   // spoken in place of a label's caption
};

QHash<const QWidget*, LabelLink>& links()
{
    // A function-local static, created on first use and shared by every call.
    static QHash<const QWidget*, LabelLink> table;
    return table;
}

// A control without a link, or whose label shows no text, keeps whatever name it had.
void applyName(QWidget* control)
{
    const QString name = labelledName(control);
    if (name.isEmpty())
        return;
    // A window keeps its title as its name where it has one.
    if (control->isWindow() && !control->windowTitle().trimmed().isEmpty())
        return;
    // An unchanged name is not set again.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

} // namespace

QString shownCaption(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
        text = frame->title();
    else if (w->isWindow())
        text = w->windowTitle();
    return stripAccessKey(text).simplified();
}

void nameByLabel(QWidget* control, QWidget* label, QWidget* apart)
{
    installComboAccessibility();
    // The destroyed connection is made only on the first link, so relinking a control replaces its
    // entry without adding a second removal.
    const bool known = links().contains(control);
    links().insert(control, LabelLink{label, apart, QString()});
    if (!known)
        QObject::connect(control, &QObject::destroyed, [control] { links().remove(control); });
    // Only a QLabel other than the control becomes its buddy, and a window gets no buddy.
    if (auto* text = qobject_cast<QLabel*>(label); text && label != control && !control->isWindow())
        text->setBuddy(control);
    applyName(control);
}

void nameByText(QWidget* control, const QString& text, QWidget* apart)
{
    installComboAccessibility();
    const bool known = links().contains(control);
    links().insert(control, LabelLink{nullptr, apart, text});
    if (!known)
        QObject::connect(control, &QObject::destroyed, [control] { links().remove(control); });
    applyName(control);
}

bool hasLabelLink(const QWidget* control)
{
    return links().contains(control);
}

QString labelledName(const QWidget* control)
{
    const auto it = links().constFind(control);
    if (it == links().constEnd() || (!it->label && it->text.isEmpty()))
        return {};
    const QString label = it->label ? shownCaption(it->label) : it->text;
    if (label.isEmpty())
        return {};
    const QString apart = it->apart ? shownCaption(it->apart) : QString();
    // With label "Cut" and an apart widget that shows nothing, the name is just "Cut". A label
    // that shows nothing gives an empty name, whatever the apart widget shows.
    return apart.isEmpty() ? label : label + QStringLiteral(" (") + apart + QLatin1Char(')');
}

void followLabel(QWidget* changed)
{
    if (links().isEmpty())
        return;
    // Collects every control whose own, label or apart widget is the changed one, then renames
    // each.
    QList<QWidget*> named;
    for (auto it = links().constBegin(); it != links().constEnd(); ++it)
        if (it.key() == changed || it->label == changed || it->apart == changed)
            named << const_cast<QWidget*>(it.key());
    for (QWidget* control : named)
        applyName(control);
}

} // namespace ctl
