#pragma once
// Spreadsheet grid with typed cells, in the manner of the bought sheet control of the
// original forms. Data cells are addressed (col, row), both from 1; row 0 is the
// column header row and column 0 the row header column (setHeaderText).
// Cell types: static text, edit text (with a maximum length), check box (with a
// caption; value "1"/"0"), drop-down list (value = entry index, -1 none).
// Locked cells (setLocked, setRowLocked) cannot be changed by the user; code still
// changes them; screen readers are told a locked cell is disabled. Colours are kept per
// cell as Long values.
// Events, from the user's actions only: ButtonClicked(col, row, buttonDown) when a
// check-box cell is toggled (click anywhere in the cell, or Space), Change(col, row)
// when an edit cell's text is typed, ComboSelChange(col, row) when a list entry is
// chosen, Click(col, row) for any press on a data cell.
#include "platform/controls/event.h"
#include "platform/controls/vb_color.h"

#include <QStringList>
#include <QTableWidget>

namespace ctl {

class Sheet : public QTableWidget {
    Q_OBJECT

public:
    enum CellType { StaticText, EditText, CheckBoxCell, ComboListCell };

    Sheet(const QString& name, QWidget* parent);

    int maxRows() const { return rowCount(); }
    void setMaxRows(int rows);
    int maxCols() const { return columnCount(); }
    void setMaxCols(int cols);

    QString headerText(int col, int row) const;   // (col, 0) or (0, row)
    // The name a cell's editor is spoken by: its column's and its row's headers.
    QString cellName(int col, int row) const;
    void setHeaderText(int col, int row, const QString& text);

    CellType cellType(int col, int row) const;
    void setStaticCell(int col, int row, const QString& text = {});
    void setEditCell(int col, int row, int maxLength);          // 0 = no limit
    void setCheckCell(int col, int row, const QString& caption);
    void setComboCell(int col, int row, const QStringList& entries);

    // Value as text: the text, "1"/"0" of a check box, the entry index of a list.
    QString value(int col, int row) const;
    void setValue(int col, int row, const QString& value);
    bool checked(int col, int row) const;
    void setChecked(int col, int row, bool on);
    int comboIndex(int col, int row) const;
    void setComboIndex(int col, int row, int index);
    QStringList comboEntries(int col, int row) const;
    void setComboEntries(int col, int row, const QStringList& entries);
    // The entries as one text, separated by tab characters (the original's list text):
    // "" is no entry, and appending "\tCH1" to it gives an empty entry and "CH1".
    QString comboListText(int col, int row) const;
    void setComboListText(int col, int row, const QString& text);
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);

    bool locked(int col, int row) const;
    void setLocked(int col, int row, bool on);
    void setRowLocked(int row, bool on);
    VbColor backColor(int col, int row) const;
    void setBackColor(int col, int row, VbColor color);
    void setRowBackColor(int row, VbColor color);

    int activeCol() const { return activeCol_; }
    int activeRow() const { return activeRow_; }
    void setActiveCell(int col, int row);

    int rowHeightTwips(int row) const;         // row 0: the header row
    void setRowHeightTwips(int row, double twips);
    int colWidthTwips(int col) const;          // col 0: the row header column
    void setColWidthTwips(int col, double twips);

    // Toggles a check-box cell as the user's click does (ButtonClicked follows); a locked
    // cell refuses it. Screen readers and automation toggle through it.
    void userToggle(int col, int row);

    Event<void(int col, int row, int buttonDown)> onButtonClicked;
    Event<void(int col, int row)> onChange;
    Event<void(int col, int row)> onComboSelChange;
    Event<void(int col, int row)> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidgetItem* item0(int col, int row) const;   // the item of a data cell
    void check(int col, int row) const;
    void applyCell(int col, int row);

    int activeCol_ = 1;
    int activeRow_ = 1;
};

} // namespace ctl
