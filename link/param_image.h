#pragma once
// The parameter image and its companions under their program-wide names: references into
// the state the program's amplifier holds (lnk::SystemImage, system_image.h). What still
// reads them by these names moves to the amplifier's state it is handed.
#include "link/param_record.h"
#include "link/system_image.h"

extern typParamImage& gTypParamImage;
extern std::vector<QString>& gAryAmpVersion;
extern std::vector<QString>& gAryAmpBaseVersion;
extern std::vector<QString>& gAryFirmFileName;
extern std::vector<QString>& gAryFirmFileVersion;
extern double& gDblChCount;
extern int16_t& gIntDisplayRangeTenths;

namespace lnk {
extern bool& displayRangeKnown;
// The image and its companion values back to their starting values.
void resetParamImageGlobals();
} // namespace lnk
