#pragma once
// Grid of text cells in the manner of the original flex grid: Rows x Cols cells, the
// first FixedRows rows and FixedCols columns being header cells (button face, not
// selectable by the user, but written like any cell). Row/Col name the current cell;
// Text, CellBackColor and CellForeColor act on it, TextMatrix on any cell. Row heights
// and column widths are in twips. Nothing is edited in the grid.
// CellBackColor/CellForeColor of a cell never painted read 0 (the cell uses the
// grid's BackColor/ForeColor, or BackColorFixed for header cells).
#include "platform/controls/event.h"
#include "platform/controls/vb_color.h"

#include <QTableWidget>

namespace ctl {

class Grid : public QTableWidget {
    Q_OBJECT

public:
    Grid(const QString& name, QWidget* parent);

    int rows() const { return rowCount(); }
    void setRows(int rows);
    int cols() const { return columnCount(); }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    int row() const { return row_; }
    void setRow(int row);   // raises error 30009 outside 0..Rows-1
    int col() const { return col_; }
    void setCol(int col);   // raises error 30010 outside 0..Cols-1
    // Cell accessors raise error 381 for a cell outside the grid.

    QString text() const { return textMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    VbColor cellBackColor() const { return cellBackColorAt(row_, col_); }
    void setCellBackColor(VbColor color) { setCellBackColorAt(row_, col_, color); }
    VbColor cellForeColor() const { return cellForeColorAt(row_, col_); }
    void setCellForeColor(VbColor color) { setCellForeColorAt(row_, col_, color); }
    VbColor cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, VbColor color);
    VbColor cellForeColorAt(int row, int col) const;
    void setCellForeColorAt(int row, int col, VbColor color);

    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);
    VbColor backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(VbColor color);
    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor color);

    int rowHeightTwips(int row) const;
    void setRowHeightTwips(int row, double twips);
    int colWidthTwips(int col) const;
    void setColWidthTwips(int col, double twips);
    // Column alignment 0..8: left/centre/right (0-2, 3-5, 6-8) by top/centre/bottom.
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Removes every text (keeps the size, the colours and the headers' look).
    void clearTexts();

    Event<void()> onClick;
    Event<void()> onDblClick;
    Event<void()> onRowColChange;

private:
    QTableWidgetItem* cell(int row, int col) const;   // created on demand
    void checkCell(int row, int col) const;
    void refreshCell(int row, int col) const;
    void refreshAll();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    VbColor backColor_ = 0x80000005u;
    VbColor backColorFixed_ = 0x8000000Fu;
    VbColor foreColor_ = 0x80000008u;
    QList<int> colAlignments_;
};

} // namespace ctl
