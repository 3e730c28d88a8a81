#pragma once
// The rows of the comparison window of each amplifier type: for every setting the
// channel's present value beside the value in the loaded file, both as display texts,
// and the colour of each cell (a file value that differs is yellow).
#include "link/system_image.h"
#include "settings_files/settings_text.h"

#include <QString>
#include <vector>

namespace sfile {

// Back colours of a cell.
enum class CellColor {
    Window,       // the window background
    Yellow,       // differs (&HFFFF)
    ButtonFace,   // not compared
    White,        // air-particle rows of the channel's sub-type
    Unreadable,   // air-particle rows of the other sub-type: text in the back colour
};

// Text colours of a cell: the default, black on the white rows of the channel's
// sub-type, or the unreadable colour of the other sub-type's rows, which the cell keeps
// when the comparison paints it yellow.
enum class CellInk { Default, Black, Hidden };

struct CompareCell {
    QString text;
    CellColor color = CellColor::Window;
    CellInk ink = CellInk::Default;
};

struct CompareRow {
    long itemId = 0;        // type 0: the item text id the load writes (0: empty)
    CompareCell current;
    CompareCell file;
};

// Rows 0..N of a window (row 0 is the header and stays empty).
struct CompareTable {
    int ampType = 0;
    std::vector<CompareRow> rows;
};

struct CompareContext {
    int channel = 1;            // the current channel
    double channelCount = 1;    // the unit's channels
    int subType = 0;            // the current channel's sub-type (gAryAmpSubType), air-particle type
    int channelType = 0;        // the current channel's amplifier type (the hold and trigger texts)
    QChar decimal = QLatin1Char('.');
};

// Number of rows of a type's window (23, 32, 32, 32, 36, 28, 23).
int compareRowCount(int ampType);

// Fills the rows of a type from the loaded lines and the parameter image. The lines are
// expected to have passed validateImportLines (a value that is no number counts as 0).
CompareTable fillCompareRows(int ampType, const ImportLines& lines, const typParamImage& image,
                             const CompareContext& context);

} // namespace sfile
