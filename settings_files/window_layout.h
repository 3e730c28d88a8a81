#pragma once
// Where the rows and group boxes of the comparison and Setting List windows stand: the
// groups of each window (box number, its rows top to bottom, its column), and the rows
// that lie outside the visible area.
#include <QList>
#include <QString>
#include <vector>

namespace sfile {

struct RowGroup {
    int box;            // the group box (lblDisp1 / lbl001 index)
    QList<int> rows;    // the rows in it, top to bottom
    int column = 0;     // 0 left, 1 right (two-column windows)
};

// The comparison and Setting List windows of the displacement amplifier keep a design
// of their own: numbered array names ("lbl001" ...) and captions on fixed labels.
bool fixedDesign(int ampType);
// The air-particle amplifier's windows: every caption label in narrow characters, the
// file name on label 11, a mark on row 0.
bool particleDesign(int ampType);

std::vector<RowGroup> compareGroups(int ampType);
std::vector<RowGroup> listGroups(int ampType);

// The caption label (lblDisp index) drawn on the top edge of a group box, -1 for none.
int groupCaptionIndex(int ampType, int box, bool list);

// The design's caption label on the top edge of a group box of the type-0 windows ("Label2"
// ...), empty for a box without one. The type-0 Setting List captions every box but the
// hold box; its comparison window only the measurement, judgement, display and special
// boxes.
QString typeZeroCaptionName(int box, bool list);

// Group boxes are cyan, the threshold group's green (the air-particle list's box 8 is
// cyan too).
bool isThresholdBox(int ampType, int box, bool list);

} // namespace sfile
