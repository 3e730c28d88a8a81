/*
 * Builds what accessibility clients see of a Sheet: a table interface whose children are the
 * corner, the column heads, the row heads and the data cells, numbered row by row over the grid
 * that the shown headers and cells form. SheetAccessible turns a child index into a part, row and
 * column through Layout, and turns a part back into an index the same way. It hands out one
 * SheetCellAccessible per part from a cache keyed by those three values, registers each with
 * QAccessible and deletes them in its destructor. A cell holds only a guarded sheet pointer and
 * its coordinates, and reads text, geometry, state and action from the sheet on every call. The
 * factory at the end creates the table interface for Sheet objects only.
 */
#include "platform/controls/sheet_accessible.h"

#include "platform/controls/sheet.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

namespace ctl {

namespace {

// Corner is reached from child() only when the index lies both above the cells and left of them,
// so it exists only while both headers are shown.
enum class Part { Corner, ColumnHead, RowHead, Cell };

// Where the children of a sheet stand, as the table view counts them.
struct Layout {
    // headRow counts the horizontal header, the row of column heads above the cells; headCol
    // counts the vertical header, the column of row heads to their left.
    int rows, cols, headRow, headCol;   // headRow/headCol: 1 when that header is shown

    explicit Layout(const Sheet* s)
        : rows(s->rowCount()), cols(s->columnCount()), headRow(s->horizontalHeader()->isVisible() ? 1 : 0),
          headCol(s->verticalHeader()->isVisible() ? 1 : 0)
    {
    }
    // Children per grid row: for 3 columns with row heads shown, 3 + 1 = 4.
    int width() const { return cols + headCol; }
    // For 2 rows and 3 columns with both headers shown: (2 + 1) * 4 = 12 children.
    int count() const { return (rows + headRow) * width(); }
    // The child index of a part (row and column from 0; -1 for a head's other axis).
    int indexOf(Part part, int row, int col) const
    {
        switch (part) {
        case Part::Corner: return 0;
        case Part::ColumnHead: return col + headCol;
        // A row head takes the first slot of its grid row; its column argument is not used.
        case Part::RowHead: return (row + headRow) * width();
        // For row 1, column 2 with both headers: (1 + 1) * 4 + 2 + 1 = 11. child() inverts this:
        // 11 / 4 - 1 = 1 and 11 % 4 - 1 = 2.
        case Part::Cell: return (row + headRow) * width() + col + headCol;
        }
        // Reached only for a value outside the four enumerators.
        return -1;
    }
};

// The interface is not backed by a QObject, so object() is null and the part, row and column alone
// say which child it is. Coordinates are 0-based as in the view; calls into the sheet pass (column
// + 1, row + 1).
class SheetCellAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface {
public:
    SheetCellAccessible(Sheet* sheet, Part part, int row, int col) : sheet_(sheet), part_(part), row_(row), col_(col) {}

    // A head checks only its own axis, and the corner is valid for as long as the sheet exists.
    // After the sheet shrinks to 3 rows, a cached cell for row 4 reports itself invalid.
    bool isValid() const override
    {
        if (!sheet_)
            return false;
        const bool rowOk = part_ == Part::Corner || part_ == Part::ColumnHead || (row_ >= 0 && row_ < sheet_->rowCount());
        const bool colOk = part_ == Part::Corner || part_ == Part::RowHead || (col_ >= 0 && col_ < sheet_->columnCount());
        return rowOk && colOk;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return sheet_ ? sheet_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Resolves the sheet's own interface through QAccessible, which for a Sheet is the one the
    // factory below creates.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(sheet_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Answers only Name and Value; every other text is empty.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        switch (part_) {
        case Part::Corner: return {};
        // Header texts are addressed by row 0 for a column head and by column 0 for a row head,
        // with the other axis 1-based.
        case Part::ColumnHead: return t == QAccessible::Name ? sheet_->headerText(col_ + 1, 0) : QString();
        case Part::RowHead: return t == QAccessible::Name ? sheet_->headerText(0, row_ + 1) : QString();
        case Part::Cell: break;
        }
        const Sheet::CellType type = sheet_->cellType(col_ + 1, row_ + 1);
        // A combo cell reports its chosen entry as both Name and Value. An index outside the
        // entries, such as -1 with nothing chosen, gives an empty text.
        if (type == Sheet::ComboListCell) {
            const int index = sheet_->comboIndex(col_ + 1, row_ + 1);
            const QStringList entries = sheet_->comboEntries(col_ + 1, row_ + 1);
            return index >= 0 && index < entries.size() ? entries[index] : QString();
        }
        // A check-box cell keeps its text as Name but has no Value: whether it is checked is
        // reported through state().
        if (t == QAccessible::Value && type == Sheet::CheckBoxCell)
            return {};
        return sheet_->text(col_ + 1, row_ + 1);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Returns screen coordinates. Heads are measured on their header widget and cells on the
    // viewport, and each result is mapped from the widget it was measured on.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r;
        const QWidget* on = sheet_->viewport();
        switch (part_) {
        case Part::Corner: return {};
        case Part::ColumnHead:
            on = sheet_->horizontalHeader();
            // The x position inside the header follows horizontal scrolling; the height is the
            // whole header's.
            r = QRect(sheet_->horizontalHeader()->sectionViewportPosition(col_), 0,
                      sheet_->horizontalHeader()->sectionSize(col_), on->height());
            break;
        case Part::RowHead:
            on = sheet_->verticalHeader();
            r = QRect(0, sheet_->verticalHeader()->sectionViewportPosition(row_), on->width(),
                      sheet_->verticalHeader()->sectionSize(row_));
            break;
        case Part::Cell: r = sheet_->visualRect(sheet_->model()->index(row_, col_)); break;
        }
        // Only the top-left corner is mapped to global coordinates; the size carries over
        // unchanged.
        return QRect(on->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override
    {
        switch (part_) {
        case Part::Corner: return QAccessible::Pane;
        case Part::ColumnHead: return QAccessible::ColumnHeader;
        case Part::RowHead: return QAccessible::RowHeader;
        case Part::Cell: break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (part_ != Part::Cell)
            return s;
        const QModelIndex index = sheet_->model()->index(row_, col_);
        // A cell scrolled out of the viewport is marked invisible but stays a child.
        if (!sheet_->viewport()->rect().intersects(sheet_->visualRect(index)))
            s.invisible = true;
        s.selectable = true;
        s.focusable = true;
        s.selected = sheet_->selectionModel()->isSelected(index);
        s.focused = sheet_->currentIndex() == index;
        // A locked cell refuses the user: it is disabled, as it is drawn.
        s.disabled = !sheet_->isEnabled() || sheet_->locked(col_ + 1, row_ + 1);
        // Only check-box cells are checkable, and checked reflects the sheet's value.
        if (sheet_->cellType(col_ + 1, row_ + 1) == Sheet::CheckBoxCell) {
            s.checkable = true;
            s.checked = sheet_->checked(col_ + 1, row_ + 1);
        }
        return s;
    }

    // Every part offers the table-cell interface. Only data cells offer actions, so heads and the
    // corner never show a toggle.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface && part_ == Part::Cell)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // A row head has no column and a column head has no row; the corner reports -1 for both
    // because it was built with -1, -1.
    int columnIndex() const override { return part_ == Part::RowHead ? -1 : col_; }
    int rowIndex() const override { return part_ == Part::ColumnHead ? -1 : row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Actions: a check-box cell the user may change toggles as a click does.
    QStringList actionNames() const override
    {
        // The list stays empty for an invalid cell, a cell of another type, or a locked or
        // disabled cell.
        if (!isValid() || sheet_->cellType(col_ + 1, row_ + 1) != Sheet::CheckBoxCell || state().disabled)
            return {};
        return {toggleAction()};
    }
    void doAction(const QString& action) override
    {
        // Checking actionNames() again means a request naming the toggle still does nothing on a
        // cell that may not change.
        if (action == toggleAction() && !actionNames().isEmpty())
            sheet_->userToggle(col_ + 1, row_ + 1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // These accessors let indexOfChild recover the part's position without a cast to the sheet.
    Part part() const { return part_; }
    int row() const { return row_; }
    int col() const { return col_; }

private:
    // Becomes null when the sheet is destroyed; isValid() tests it before any other use.
    QPointer<Sheet> sheet_;
    Part part_;
    int row_;
    int col_;
};

// Exposes the sheet as a table and owns the cached interfaces of its children.
class SheetAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SheetAccessible(Sheet* sheet) : QAccessibleWidget(sheet, QAccessible::Table) {}
    // Deletes every cell interface this table registered, through its QAccessible id.
    ~SheetAccessible() override
    {
        for (QAccessible::Id id : std::as_const(children_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Counted again on every call, so it follows the sheet's current size and header visibility.
    int childCount() const override { return Layout(sheet()).count(); }
    // Inverts Layout::indexOf. With 2 rows, 3 columns and both headers, index 2 gives r = -1, c =
    // 1, a column head, and index 5 gives cell (0, 0). With row heads hidden, c is never negative.
    QAccessibleInterface* child(int index) const override
    {
        const Layout l(sheet());
        if (index < 0 || index >= l.count())
            return nullptr;
        const int r = index / l.width() - l.headRow;
        const int c = index % l.width() - l.headCol;
        if (r < 0 && c < 0)
            return part(Part::Corner, -1, -1);
        if (r < 0)
            return part(Part::ColumnHead, -1, c);
        if (c < 0)
            return part(Part::RowHead, r, -1);
        return part(Part::Cell, r, c);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface of any other type gives -1, as does a cell whose sheet is gone or whose
        // position lies beyond the current size.
        const auto* cell = dynamic_cast<const SheetCellAccessible*>(child);
        if (!cell || !cell->isValid())
            return -1;
        return Layout(sheet()).indexOf(cell->part(), cell->row(), cell->col());
    }
    // Only data cells are hit-tested here; a point on a header falls back to the widget's own
    // child lookup.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = sheet()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = sheet()->indexAt(p);
        if (index.isValid())
            return part(Part::Cell, index.row(), index.column());
        return QAccessibleWidget::childAt(x, y);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Table.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // An out-of-range request gives null rather than an invalid cached part.
        if (row < 0 || column < 0 || row >= sheet()->rowCount() || column >= sheet()->columnCount())
            return nullptr;
        return part(Part::Cell, row, column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Column numbers are 0-based here and 1-based in headerText, where header row 0 holds the
    // column captions.
    QString columnDescription(int column) const override { return sheet()->headerText(column + 1, 0); }
    QString rowDescription(int row) const override { return sheet()->headerText(0, row + 1); }
    int columnCount() const override { return sheet()->columnCount(); }
    int rowCount() const override { return sheet()->rowCount(); }
    // Counts the selected model indexes, so a selected column of 5 rows counts as 5.
    int selectedCellCount() const override { return static_cast<int>(sheet()->selectionModel()->selectedIndexes().size()); }
    // Whole rows and columns are not reported: these counts are 0, the lists below are empty and
    // the select calls refuse with false.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : sheet()->selectionModel()->selectedIndexes())
            cells << part(Part::Cell, index.row(), index.column());
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Change events need no handling because counts and children are derived from the sheet on
    // each query.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // widget() is the Sheet given to the constructor.
    Sheet* sheet() const { return static_cast<Sheet*>(widget()); }

    // One interface per part, kept for the sheet's life (a part beyond the sheet's size
    // reports itself invalid).
    QAccessibleInterface* part(Part p, int row, int col) const
    {
        // The part sits from bit 48, row + 1 in bits 24 to 47 and column + 1 in bits 0 to 23; the
        // + 1 turns -1 into 0. Keys stay distinct while row + 1 and column + 1 are below 2^24.
        // Example: cell (0, 2) gives (3 << 48) | (1 << 24) | 3.
        const quint64 key = (quint64(p) << 48) | (quint64(quint32(row + 1)) << 24) | quint64(quint32(col + 1));
        auto it = children_.constFind(key);
        if (it != children_.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* iface = new SheetCellAccessible(sheet(), p, row, col);
        // Registering gives the interface a QAccessible id, which is kept both for lookup and for
        // deletion in the destructor.
        children_.insert(key, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    // mutable because part() fills the cache from const queries.
    mutable QHash<quint64, QAccessible::Id> children_;
};

} // namespace

// Answers only when the requested class name is Sheet's and the object really is a Sheet; null
// lets QAccessible try other factories.
QAccessibleInterface* sheetAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String(Sheet::staticMetaObject.className()))
        if (auto* sheet = qobject_cast<Sheet*>(object))
            return new SheetAccessible(sheet);
    return nullptr;
}

} // namespace ctl
