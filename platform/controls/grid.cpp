/*
 * Shows the grid through a QTableWidget whose items are made lazily: reads of an untouched cell
 * give empty text or colour 0 without making an item, while writes go through cell(), which makes
 * and styles it. refreshCell derives each item's colours, alignment and selectability from the
 * fixed counts, grid colours and column alignments, so each setter of these restyles afterwards.
 * Indices pass through checkCell, which throws error 381.
 */
#include "platform/controls/grid.h"

#include "platform/controls/control_util.h"
#include "platform/vb_error.h"

#include <QEvent>
#include <QHeaderView>

namespace ctl {

namespace {
// Roles of the painted colours (0 = not painted).
constexpr int kBackRole = Qt::UserRole + 1;
constexpr int kForeRole = Qt::UserRole + 2;

// The quotient by 3 picks the horizontal part and the remainder the vertical one; e.g. 7 gives h 2
// and v 1, right and vertically centred.
Qt::Alignment alignmentFromFlex(int a)
{
    const int h = a / 3;
    const int v = a % 3;
    const Qt::Alignment ha = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment va = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return ha | va;
}
} // namespace

Grid::Grid(const QString& name, QWidget* parent) : QTableWidget(parent)
{
    setControlName(this, name);
    nameByContainer(this);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    // Rows as tall as a line of text, as the original grid's.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // fixedRows_ and fixedCols_ start at 1, so this gives a 2x2 grid with one header row and
    // column; setCols also fills colAlignments_ with code 1.
    setRows(2);
    setCols(2);
    connect(this, &QTableWidget::cellPressed, this, [this](int r, int c) {
        // A press on a header cell leaves the current cell unchanged, though Click still fires;
        // RowColChange fires only when the pressed cell differs from the stored one.
        if (r < fixedRows_ || c < fixedCols_)
            return;
        const bool moved = r != row_ || c != col_;
        row_ = r;
        col_ = c;
        if (moved)
            onRowColChange();
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) {
        onClick();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        onDblClick();
    });
}

void Grid::setRows(int rows)
{
    // Negative counts become 0; fixedRows_ and row_ are pulled back into range, row_ being 0 when
    // no rows remain.
    rows = std::max(rows, 0);
    setRowCount(rows);
    if (fixedRows_ > rows)
        fixedRows_ = rows;
    if (row_ >= rows)
        row_ = std::max(0, rows - 1);
    refreshAll();
}

void Grid::setCols(int cols)
{
    cols = std::max(cols, 0);
    setColumnCount(cols);
    // colAlignments_ grows but never shrinks, so a column removed and added again keeps its
    // earlier alignment.
    while (colAlignments_.size() < cols)
        colAlignments_.append(1);   // left, centred vertically
    if (fixedCols_ > cols)
        fixedCols_ = cols;
    if (col_ >= cols)
        col_ = std::max(0, cols - 1);
    refreshAll();
}

void Grid::setFixedRows(int n)
{
    // Clamped to the current row count, so Rows must be set before FixedRows.
    fixedRows_ = std::clamp(n, 0, rowCount());
    refreshAll();
}

void Grid::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, columnCount());
    refreshAll();
}

void Grid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        throw plat::VbError(381, QStringLiteral("Subscript out of range"), objectName());
}

void Grid::setRow(int row)
{
    if (row < 0 || row >= rowCount())
        throw plat::VbError(30009, QStringLiteral("Invalid Row value"), objectName());
    row_ = row;
}

void Grid::setCol(int col)
{
    if (col < 0 || col >= columnCount())
        throw plat::VbError(30010, QStringLiteral("Invalid Col value"), objectName());
    col_ = col;
}

QTableWidgetItem* Grid::cell(int row, int col) const
{
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    // A const call that must return an item creates it here, hence the const_cast; refreshCell
    // styles it at once so it matches the grid.
    if (!it) {
        it = new QTableWidgetItem;
        const_cast<Grid*>(this)->setItem(row, col, it);
        refreshCell(row, col);
    }
    return it;
}

QString Grid::textMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    cell(row, col)->setText(text);
}

VbColor Grid::cellBackColorAt(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(kBackRole).toUInt() : 0;
}

void Grid::setCellBackColorAt(int row, int col, VbColor color)
{
    cell(row, col)->setData(kBackRole, color);
    refreshCell(row, col);
}

VbColor Grid::cellForeColorAt(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(kForeRole).toUInt() : 0;
}

void Grid::setCellForeColorAt(int row, int col, VbColor color)
{
    cell(row, col)->setData(kForeRole, color);
    refreshCell(row, col);
}

void Grid::setBackColor(VbColor color)
{
    backColor_ = color;
    refreshAll();
}

void Grid::setBackColorFixed(VbColor color)
{
    backColorFixed_ = color;
    refreshAll();
}

void Grid::setForeColor(VbColor color)
{
    foreColor_ = color;
    refreshAll();
}

void Grid::refreshCell(int row, int col) const
{
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    // An explicit cell colour wins; otherwise cells in a fixed row or fixed column take
    // backColorFixed_ and the rest backColor_. With FixedRows 1, cell (0,3) is a header cell and
    // (2,3) is not.
    const VbColor back = it->data(kBackRole).isValid() ? it->data(kBackRole).toUInt()
        : fixed                                        ? backColorFixed_
                                                       : backColor_;
    const VbColor fore = it->data(kForeRole).isValid() ? it->data(kForeRole).toUInt() : foreColor_;
    it->setBackground(toQColor(back));
    it->setForeground(toQColor(fore));
    it->setTextAlignment(alignmentFromFlex(col < colAlignments_.size() ? colAlignments_[col] : 1));
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // Header cells lack ItemIsSelectable, so the user cannot select them, while code still writes
    // them.
    if (!fixed)
        flags |= Qt::ItemIsSelectable;
    it->setFlags(flags);
}

void Grid::refreshAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            refreshCell(r, c);
}

int Grid::rowHeightTwips(int row) const
{
    // Column 0 makes checkCell validate only the row, but it also throws 381 when the grid has no
    // columns.
    checkCell(row, 0);
    return twipsFromPixels(rowHeight(row));
}

void Grid::setRowHeightTwips(int row, double twips)
{
    checkCell(row, 0);
    // Held at least 1 pixel, matching the minimum section size set in the constructor; columns may
    // be 0 pixels wide.
    setRowHeight(row, std::max(1, pixelsFromTwips(twips)));
}

int Grid::colWidthTwips(int col) const
{
    checkCell(0, col);
    return twipsFromPixels(columnWidth(col));
}

void Grid::setColWidthTwips(int col, double twips)
{
    checkCell(0, col);
    setColumnWidth(col, std::max(0, pixelsFromTwips(twips)));
}

int Grid::colAlignment(int col) const
{
    checkCell(0, col);
    return colAlignments_[col];
}

void Grid::setColAlignment(int col, int alignment)
{
    checkCell(0, col);
    // Codes outside 0..8 are clamped, and only this column's cells are restyled.
    colAlignments_[col] = std::clamp(alignment, 0, 8);
    for (int r = 0; r < rowCount(); ++r)
        refreshCell(r, col);
}

void Grid::clearTexts()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
}

} // namespace ctl
