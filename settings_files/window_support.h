#pragma once
// Small pieces the settings-file windows share: the UI font, cell colours, and the
// geometry of rows and group boxes.
#include "platform/controls/control_array.h"
#include "platform/controls/label.h"
#include "settings_files/compare_rows.h"

class QWidget;

namespace sfile {

// Row pitch and label sizes in pixels (the design's 240 twips, widened for the UI fonts in use).
constexpr int kRowPitch = 19;
constexpr int kHeaderTop = 8;
constexpr int kFirstRowTop = 30;

// The UI font name (and size when asked) on a widget.
void applyUiFont(QWidget* widget, bool withSize);

// A cell's back colour, and its text colour (equal to the back colour on unreadable
// cells, black on white ones, the default otherwise).
ctl::VbColor backColorOf(CellColor color);
void paintCell(ctl::Label* label, CellColor color);

// Widens the item column of a row window to its longest item text instead of letting a
// language's wording lose its end. The window's controls lie in columns columnWidth
// apart from x = 8, the item labels boxWidth into their column: each item label grows,
// what lies right of the item column moves right by its column's growth and that of the
// columns before it, and the window widens with them.
void widenItemColumn(QWidget* form, const ctl::ControlArray<ctl::Label>& items, int boxWidth, int columnWidth);

// The column headers of the header row ("Item", "Setting" in the design), in the
// language of the run.
void setHeaderRowCaptions(ctl::Label* item, ctl::Label* setting);

// A bordered row label.
ctl::Label* rowLabel(const QString& name, QWidget* parent, int x, int y, int width, int alignment = 0);

} // namespace sfile
