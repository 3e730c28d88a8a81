#pragma once
// Small pieces the settings-file windows share: the UI font, cell colours, and the
// geometry of rows and group boxes.
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "settings_files/compare_rows.h"
#include "settings_files/window_layout.h"

#include <QList>
#include <QSize>
#include <utility>
#include <vector>

class QWidget;

namespace sfile {

// Row pitch and label sizes in pixels (the design's 240 twips, widened for the UI fonts in use).
constexpr int kRowPitch = 19;
constexpr int kHeaderTop = 8;
constexpr int kFirstRowTop = 30;
// The group boxes' column, left of the rows they hold.
constexpr int kBoxWidth = 110;

// The UI font name (and size when asked) on a widget.
void applyUiFont(QWidget* widget, bool withSize);

// A cell's back colour, and its text colour (equal to the back colour on unreadable
// cells, black on white ones, the default otherwise).
ctl::VbColor backColorOf(CellColor color);
void paintCell(ctl::Label* label, CellColor color);
// A comparison cell: its back colour, and text that stays in the back colour of its
// sub-type (unreadable) even when the comparison paints the cell yellow.
void paintCell(ctl::Label* label, const CompareCell& cell);

// The width a column of labels needs for the widest caption it shows (a hidden label
// counts for nothing), at least least.
int captionColumnWidth(const QList<const ctl::Label*>& labels, int least);

// A window's design size: the outer frame in twips.
struct DesignSize {
    double width;
    double height;
};

// The window at its design size, grown where its contents need more room (the client
// area in pixels).
void sizeToDesign(ctl::Form* form, DesignSize design, QSize content);

// The column headers of the header row ("Item", "Setting" in the design), in the
// language of the run.
void setHeaderRowCaptions(ctl::Label* item, ctl::Label* setting);

// The group boxes of a comparison (list false) or Setting List window (list true), column
// by column from kFirstRowTop: each box as tall as its rows, cyan or green behind them,
// the caption label on its top edge (the type-0 windows' own design labels). The boxes go
// into boxArray (lblDisp1 / lbl001), the numbered captions into captionArray (lblDisp). A
// group without rows gets no box.
struct GroupBoxLayout {
    struct Row {
        int row;
        int column;
        int y;
    };
    std::vector<Row> rows;                               // where each grouped row stands
    std::vector<std::pair<ctl::Label*, int>> boxes;      // group box, column
    std::vector<std::pair<ctl::Label*, int>> captions;   // group caption, column
    int rowsBottom = 0;                                  // below the lowest row
};
GroupBoxLayout layOutGroupBoxes(QWidget* window, int ampType, bool list, const std::vector<RowGroup>& groups,
                                int columns, ctl::ControlArray<ctl::Label>& boxArray,
                                ctl::ControlArray<ctl::Label>& captionArray);

// A bordered row label.
ctl::Label* rowLabel(const QString& name, QWidget* parent, int x, int y, int width, int alignment = 0);

} // namespace sfile
