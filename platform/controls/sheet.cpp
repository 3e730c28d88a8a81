/*
 * Presents a QTableWidget as a grid addressed from 1, with (col, row) turned into Qt's zero-based
 * (row, column) on every call. Each cell's type, lock and colour live in custom data roles of its
 * item, created on demand by item0(). Edit and list cells also carry a cell widget that mirrors
 * the item. applyCell() pushes lock and colour onto both the item and the widget and runs after
 * every change to them. User actions reach the events through signal lambdas and keyPressEvent;
 * code-side setters avoid the user-only signals, so they raise no events.
 */
#include "platform/controls/sheet.h"

#include "platform/controls/control_util.h"
#include "platform/controls/sheet_accessible.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace ctl {

namespace {
// Roles above Qt::UserRole, so they never clash with Qt's own item data.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kLockedRole = Qt::UserRole + 2;
constexpr int kBackRole = Qt::UserRole + 3;

// Enter in an edit cell ends the cell's edit, as in a spreadsheet: the focus goes back
// to the sheet and the key goes no further (it never presses the window's default
// button and so never closes the window holding the sheet).
class EndEditOnEnter : public QObject {
public:
    // Installed on each edit cell's line edit and parented to it, so it is deleted with the
    // editor.
    EndEditOnEnter(QTableWidget* sheet, QObject* parent) : QObject(parent), sheet_(sheet) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShortcutOverride is filtered as well, because a shortcut could otherwise take Enter
        // before the KeyPress reaches the editor.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();   // no shortcut takes the key either
            return true;
        }
        sheet_->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QTableWidget* sheet_;
};
} // namespace

Sheet::Sheet(const QString& name, QWidget* parent) : QTableWidget(parent)
{
    // A function-local static runs the installer once, at the first Sheet built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&sheetAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setControlName(this, name);
    nameByContainer(this);
    // Items are never edited in place; text changes go through the edit cells' QLineEdit widgets.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets rows be as low as the one pixel setRowHeightTwips keeps as its lower bound.
    verticalHeader()->setMinimumSectionSize(1);
    // Qt reports zero-based indices: a click on the top-left data cell gives (0, 0), stored as
    // active cell (1, 1). A check cell toggles before Click runs, so the Click handler sees the
    // new state.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        activeRow_ = r + 1;
        activeCol_ = c + 1;
        if (cellType(c + 1, r + 1) == CheckBoxCell)
            userToggle(c + 1, r + 1);
        onClick(c + 1, r + 1);
    });
}

void Sheet::check(int col, int row) const
{
    // With 5 columns, col 0 or col 6 raises subscript out of range.
    if (col < 1 || col > columnCount() || row < 1 || row > rowCount())
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"), objectName());
}

QTableWidgetItem* Sheet::item0(int col, int row) const
{
    check(col, row);
    // Cells that were never set have no item.
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it) {
        // New items are static text, enabled and selectable but never editable.
        it = new QTableWidgetItem;
        it->setData(kTypeRole, int(StaticText));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const_cast<Sheet*>(this)->setItem(row - 1, col - 1, it);
    }
    return it;
}

void Sheet::setMaxRows(int rows)
{
    // Negative counts become 0; the active row is clamped to 1..rows, staying 1 even with no rows,
    // so active row 8 becomes 5 after setMaxRows(5).
    setRowCount(std::max(0, rows));
    activeRow_ = std::clamp(activeRow_, 1, std::max(1, rows));
}

void Sheet::setMaxCols(int cols)
{
    setColumnCount(std::max(0, cols));
    activeCol_ = std::clamp(activeCol_, 1, std::max(1, cols));
}

QString Sheet::headerText(int col, int row) const
{
    // Row 0 reads the column header; any other row reads that row's header and ignores col.
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col - 1) : verticalHeaderItem(row - 1);
    return it ? it->text() : QString();
}

void Sheet::setHeaderText(int col, int row, const QString& text)
{
    // (0, 0) and indices beyond the grid are rejected.
    if (row == 0 && col >= 1 && col <= columnCount())
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    else if (col == 0 && row >= 1 && row <= rowCount())
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    else
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"), objectName());
}

Sheet::CellType Sheet::cellType(int col, int row) const
{
    // Out of range yields StaticText rather than an error, so value() and setValue() leave the
    // range error to text() and setText().
    if (col < 1 || col > columnCount() || row < 1 || row > rowCount())
        return StaticText;
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? CellType(it->data(kTypeRole).toInt()) : StaticText;
}

void Sheet::setStaticCell(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item0(col, row);
    // Turning a cell static drops any editor or list and the check mark.
    removeCellWidget(row - 1, col - 1);
    it->setData(kTypeRole, int(StaticText));
    it->setData(Qt::CheckStateRole, QVariant());
    it->setText(text);
    applyCell(col, row);
}

void Sheet::setEditCell(int col, int row, int maxLength)
{
    QTableWidgetItem* it = item0(col, row);
    it->setData(kTypeRole, int(EditText));
    it->setData(Qt::CheckStateRole, QVariant());
    // The editor starts from the item's text, and typing copies back into the item, so text()
    // stays current.
    auto* edit = new QLineEdit(it->text());
    edit->setFrame(false);
    // A limit of 0 or below becomes 32767.
    edit->setMaxLength(maxLength <= 0 ? 32767 : maxLength);
    edit->setAccessibleName(cellName(col, row));
    edit->installEventFilter(new EndEditOnEnter(this, edit));
    // textEdited fires only on typing, not on setText(), so Change comes from the user alone.
    connect(edit, &QLineEdit::textEdited, this, [this, col, row](const QString& text) {
        if (QTableWidgetItem* cell = item(row - 1, col - 1))
            cell->setText(text);
        onChange(col, row);
    });
    setCellWidget(row - 1, col - 1, edit);
    applyCell(col, row);
}

void Sheet::setCheckCell(int col, int row, const QString& caption)
{
    QTableWidgetItem* it = item0(col, row);
    removeCellWidget(row - 1, col - 1);
    it->setData(kTypeRole, int(CheckBoxCell));
    it->setText(caption);
    // An existing check state survives when a cell is made a check cell again.
    if (!it->data(Qt::CheckStateRole).isValid())
        it->setCheckState(Qt::Unchecked);
    applyCell(col, row);
}

void Sheet::setComboCell(int col, int row, const QStringList& entries)
{
    QTableWidgetItem* it = item0(col, row);
    it->setData(kTypeRole, int(ComboListCell));
    it->setData(Qt::CheckStateRole, QVariant());
    auto* combo = new QComboBox;
    combo->addItems(entries);
    // A new list starts with no entry chosen, index -1.
    combo->setCurrentIndex(-1);
    combo->setAccessibleName(cellName(col, row));
    // activated fires only on a user choice, never on setCurrentIndex().
    connect(combo, &QComboBox::activated, this, [this, col, row](int) {
        onComboSelChange(col, row);
    });
    setCellWidget(row - 1, col - 1, combo);
    applyCell(col, row);
}

QString Sheet::value(int col, int row) const
{
    switch (cellType(col, row)) {
    // A ticked check cell gives "1"; a list cell with its third entry chosen gives "2".
    case CheckBoxCell: return checked(col, row) ? QStringLiteral("1") : QStringLiteral("0");
    case ComboListCell: return plat::vbStr(int64_t(comboIndex(col, row)));
    default: return text(col, row);
    }
}

void Sheet::setValue(int col, int row, const QString& value)
{
    switch (cellType(col, row)) {
    case CheckBoxCell: setChecked(col, row, value.trimmed() == QStringLiteral("1")); break;
    case ComboListCell:
        // Blank text means no entry; other text is parsed as a number and truncated, and
        // setComboIndex turns unknown indices into -1.
        setComboIndex(col, row, value.trimmed().isEmpty() ? -1 : int(plat::vbVal(value)));
        break;
    default: setText(col, row, value); break;
    }
}

bool Sheet::checked(int col, int row) const
{
    check(col, row);
    const QTableWidgetItem* it = item(row - 1, col - 1);
    // Reading does not create an item; a missing one counts as unchecked.
    return it && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Sheet::setChecked(int col, int row, bool on)
{
    item0(col, row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

int Sheet::comboIndex(int col, int row) const
{
    check(col, row);
    // Cells without a list answer -1.
    auto* combo = qobject_cast<QComboBox*>(cellWidget(row - 1, col - 1));
    return combo ? combo->currentIndex() : -1;
}

void Sheet::setComboIndex(int col, int row, int index)
{
    check(col, row);
    if (auto* combo = qobject_cast<QComboBox*>(cellWidget(row - 1, col - 1)))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QStringList Sheet::comboEntries(int col, int row) const
{
    check(col, row);
    QStringList out;
    if (auto* combo = qobject_cast<QComboBox*>(cellWidget(row - 1, col - 1)))
        for (int i = 0; i < combo->count(); ++i)
            out.append(combo->itemText(i));
    return out;
}

void Sheet::setComboEntries(int col, int row, const QStringList& entries)
{
    check(col, row);
    if (auto* combo = qobject_cast<QComboBox*>(cellWidget(row - 1, col - 1))) {
        // The chosen index survives only if the new list still has it: index 3 with two new
        // entries becomes -1.
        const int kept = combo->currentIndex();
        combo->clear();
        combo->addItems(entries);
        combo->setCurrentIndex(kept < combo->count() ? kept : -1);
    }
}

QString Sheet::comboListText(int col, int row) const
{
    // Entries "A" and "B" give "A\tB".
    return comboEntries(col, row).join(QLatin1Char('\t'));
}

void Sheet::setComboListText(int col, int row, const QString& text)
{
    // Empty text gives no entries, where splitting it would give one empty entry.
    setComboEntries(col, row, text.isEmpty() ? QStringList() : text.split(QLatin1Char('\t')));
}

QString Sheet::text(int col, int row) const
{
    check(col, row);
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void Sheet::setText(int col, int row, const QString& text)
{
    // Both the item and any editor are set; QLineEdit::setText does not emit textEdited, so no
    // Change follows.
    item0(col, row)->setText(text);
    if (auto* edit = qobject_cast<QLineEdit*>(cellWidget(row - 1, col - 1)))
        edit->setText(text);
}

bool Sheet::locked(int col, int row) const
{
    check(col, row);
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it && it->data(kLockedRole).toBool();
}

void Sheet::setLocked(int col, int row, bool on)
{
    item0(col, row)->setData(kLockedRole, on);
    applyCell(col, row);
}

void Sheet::setRowLocked(int row, bool on)
{
    for (int c = 1; c <= columnCount(); ++c)
        setLocked(c, row, on);
}

VbColor Sheet::backColor(int col, int row) const
{
    check(col, row);
    const QTableWidgetItem* it = item(row - 1, col - 1);
    // The same default colour value as applyCell() uses when none is stored.
    return it && it->data(kBackRole).isValid() ? it->data(kBackRole).toUInt() : 0x80000005u;
}

void Sheet::setBackColor(int col, int row, VbColor color)
{
    item0(col, row)->setData(kBackRole, color);
    applyCell(col, row);
}

void Sheet::setRowBackColor(int row, VbColor color)
{
    for (int c = 1; c <= columnCount(); ++c)
        setBackColor(c, row, color);
}

void Sheet::applyCell(int col, int row)
{
    QTableWidgetItem* it = item0(col, row);
    // Every cell setter calls this after its change, so the look always matches the stored lock
    // and colour.
    const bool isLocked = it->data(kLockedRole).toBool();
    const VbColor back = it->data(kBackRole).isValid() ? it->data(kBackRole).toUInt() : 0x80000005u;
    it->setBackground(toQColor(back));
    // A locked check box cannot be ticked: it looks so.
    if (it->data(kTypeRole).toInt() == int(CheckBoxCell))
        it->setFlags(isLocked ? it->flags() & ~Qt::ItemIsEnabled : it->flags() | Qt::ItemIsEnabled);
    if (QWidget* w = cellWidget(row - 1, col - 1)) {
        applyBackColor(w, back);
        // A locked editor is made read-only; other widgets are disabled.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setReadOnly(isLocked);
        else
            w->setEnabled(!isLocked);
    }
}

void Sheet::setActiveCell(int col, int row)
{
    check(col, row);
    activeCol_ = col;
    activeRow_ = row;
    // Moves Qt's current cell as well, though the stored active cell is what activeCol() and
    // activeRow() return.
    setCurrentCell(row - 1, col - 1);
}

void Sheet::userToggle(int col, int row)
{
    // A locked cell neither changes nor raises ButtonClicked.
    if (locked(col, row))
        return;
    const bool on = !checked(col, row);
    setChecked(col, row, on);
    onButtonClicked(col, row, on ? 1 : 0);
}

QString Sheet::cellName(int col, int row) const
{
    QStringList parts;
    // Column header "Name" and row header "3" give "Name, 3"; blank headers are left out.
    for (const QString& head : {headerText(col, 0), headerText(0, row)})
        if (!head.trimmed().isEmpty())
            parts << head.trimmed();
    return parts.join(QStringLiteral(", "));
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    // Space toggles only a check cell; every other key keeps the table's own handling.
    if (event->key() == Qt::Key_Space && currentRow() >= 0 && currentColumn() >= 0
        && cellType(currentColumn() + 1, currentRow() + 1) == CheckBoxCell) {
        userToggle(currentColumn() + 1, currentRow() + 1);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

int Sheet::rowHeightTwips(int row) const
{
    // Row 0 stands for the column header's height.
    if (row == 0)
        return twipsFromPixels(horizontalHeader()->height());
    check(1, row);
    return twipsFromPixels(rowHeight(row - 1));
}

void Sheet::setRowHeightTwips(int row, double twips)
{
    if (row == 0) {
        horizontalHeader()->setFixedHeight(std::max(1, pixelsFromTwips(twips)));
        return;
    }
    check(1, row);
    // Rows keep at least one pixel, while columns may go down to zero width.
    setRowHeight(row - 1, std::max(1, pixelsFromTwips(twips)));
}

int Sheet::colWidthTwips(int col) const
{
    if (col == 0)
        return twipsFromPixels(verticalHeader()->width());
    check(col, 1);
    return twipsFromPixels(columnWidth(col - 1));
}

void Sheet::setColWidthTwips(int col, double twips)
{
    if (col == 0) {
        verticalHeader()->setFixedWidth(std::max(1, pixelsFromTwips(twips)));
        return;
    }
    check(col, 1);
    setColumnWidth(col - 1, std::max(0, pixelsFromTwips(twips)));
}

} // namespace ctl
