#pragma once
// frmGrpCursor and frmGrpScale: the cursor table (times of both cursors and each wave's
// value at them) and the wave table (output, trace colour and unit of each wave).
#include "platform/controls/form.h"

#include <cstdint>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}
namespace ctl {
class Grid;
class MdiMainForm;
}

class FrmGrpInfo : public ctl::Form {
public:
    FrmGrpInfo(const QString& name, const QString& gridName, ctl::MdiMainForm* mainWindow);
    ctl::Grid* grid = nullptr;
};

// The trace colour and its name of wave index i (black for an index outside 0..9).
int32_t fnkGetColor(int index, QString& name);

// subSetGrid of frmGrpCursor and of frmGrpScale (nothing while the window does not exist).
namespace mon {
void setCursorGrid(mon::GraphModel& model, const lnk::SystemImage& image);
void setWaveGrid(mon::GraphModel& model);
} // namespace mon

namespace mon {
FrmGrpInfo* createGrpCursor(ctl::MdiMainForm* mainWindow);
FrmGrpInfo* createGrpScale(ctl::MdiMainForm* mainWindow);
// frmGrpCursor and frmGrpScale once made, else nullptr.
FrmGrpInfo* grpCursor();
FrmGrpInfo* grpScale();
} // namespace mon
