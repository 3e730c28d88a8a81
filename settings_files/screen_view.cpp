/*
 * FormScreenView answers the Setting List's questions about the settings screen by finding
 * controls by name in two windows: cfg_, the settings window, and sensor_, its Current Settings
 * panel. Every query goes through control(), which splits an indexed name such as "optmm(2)" into
 * a base name and an index before calling core::findControl. A missing window or control, or one
 * of another type, gives false, an empty string or no action instead of an error. Where the caller
 * needs to tell "not set" from "not there", the exists flag reports whether the control was found.
 */
#include "settings_files/screen_view.h"

#include "frame/core/control_text.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_util.h"
#include "platform/controls/grid.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/option_array.h"
#include "platform/controls/text_box.h"

#include <QRegularExpression>
#include <QWidget>

namespace sfile {

namespace {

// A control of the window by name; "name(i)" finds the element i of an array, whether
// the element carries its index as a property or in its name ("optHold(3)").
QWidget* control(QWidget* window, const QString& name)
{
    // A null window gives no control, so every query against a window that does not exist reports
    // the control as missing.
    if (!window)
        return nullptr;
    // The name must be a word followed by decimal digits in parentheses, and nothing else:
    // "optmm(2)" gives "optmm" and 2. The pattern is static, so it is compiled once.
    static const QRegularExpression element(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    const auto m = element.match(name);
    if (!m.hasMatch())
        return qobject_cast<QWidget*>(core::findControl(window, name));
    return qobject_cast<QWidget*>(core::findControl(window, m.captured(1), m.captured(2).toInt()));
}

} // namespace

bool FormScreenView::optionSelected(const QString& array, int index, bool& exists) const
{
    // Builds the indexed name, for example "optMeasure(0)".
    auto* button = qobject_cast<ctl::OptionButton*>(control(cfg_, QStringLiteral("%1(%2)").arg(array).arg(index)));
    // A control of another type counts as missing, just like an absent one.
    exists = button != nullptr;
    return button && button->value();
}

QString FormScreenView::text(const QString& box) const
{
    QWidget* w = control(cfg_, box);
    // A single-line box is tried first, then a multi-line one; any other control gives an empty
    // string.
    if (auto* t = qobject_cast<ctl::TextBox*>(w))
        return t->text();
    if (auto* m = qobject_cast<ctl::MultiLineTextBox*>(w))
        return m->text();
    return {};
}

bool FormScreenView::enabled(const QString& box) const
{
    QWidget* w = control(cfg_, box);
    // A control that is not found counts as disabled.
    return w && ctl::ownEnabled(w);
}

QString FormScreenView::comboText() const
{
    // The combo box name is fixed here, as spelled.
    auto* combo = qobject_cast<ctl::ComboBox*>(control(cfg_, QStringLiteral("cmbResponce")));
    return combo ? combo->text() : QString();
}

int FormScreenView::measureFromScreen() const
{
    // The range is the highest index among optmm(0..3) whose button is selected; it stays 0 when
    // none is selected or the buttons are missing.
    int range = 0;
    for (int i = 0; i <= 3; ++i) {
        bool exists = false;
        if (optionSelected(QStringLiteral("optmm"), i, exists))
            range = i;
    }
    bool exists = false;
    const bool first = optionSelected(QStringLiteral("optMeasure"), 0, exists);
    // The result is twice the range, plus 1 unless optMeasure(0) is selected. For example,
    // optmm(2) selected and optMeasure(0) clear gives 2*2+1 = 5. The result lies in 0..7.
    return range * 2 + (first ? 0 : 1);
}

bool FormScreenView::currentRowYellow(int row, bool& exists) const
{
    // The grid is looked up in the Current Settings panel, not in the settings window.
    auto* grid = qobject_cast<ctl::Grid*>(control(sensor_, QStringLiteral("grdSettei")));
    // exists is true only when the grid is found and the row lies within its rows, so out-of-range
    // rows never reach cellBackColorAt.
    exists = grid && row >= 0 && row < grid->rows();
    // Reads the back colour of column 1 in that row; the result is true only when it equals
    // 0xFFFF.
    return exists && grid->cellBackColorAt(row, 1) == 0xFFFFu;
}

void FormScreenView::resetCurrentColumn() const
{
    // When there is no panel or no grid, nothing happens.
    if (auto* grid = qobject_cast<ctl::Grid*>(control(sensor_, QStringLiteral("grdSettei"))))
        grid->setCol(0);
}

} // namespace sfile
