/*
 * Binds the parameter image's program-wide names to members of lnk::programImage, the image that
 * link_state.cpp's names also use. resetParamImageGlobals copies each of these members from a
 * default SystemImage and leaves the link state alone, the exact set that resetLinkState
 * preserves.
 */
#include "link/param_image.h"

#include "link/link_state.h"

typParamImage& gTypParamImage = lnk::programImage.gTypParamImage;
std::vector<QString>& gAryAmpVersion = lnk::programImage.gAryAmpVersion;
std::vector<QString>& gAryAmpBaseVersion = lnk::programImage.gAryAmpBaseVersion;
std::vector<QString>& gAryFirmFileName = lnk::programImage.gAryFirmFileName;
std::vector<QString>& gAryFirmFileVersion = lnk::programImage.gAryFirmFileVersion;
double& gDblChCount = lnk::programImage.gDblChCount;
int16_t& gIntDisplayRangeTenths = lnk::programImage.gIntDisplayRangeTenths;

bool& lnk::displayRangeKnown = lnk::programImage.displayRangeKnown;

void lnk::resetParamImageGlobals()
{
    // Members are copied one by one, so programImage keeps its storage and every reference above
    // stays valid.
    const SystemImage fresh;
    programImage.gTypParamImage = fresh.gTypParamImage;
    programImage.displayRangeKnown = fresh.displayRangeKnown;
    programImage.gAryAmpVersion = fresh.gAryAmpVersion;
    programImage.gAryAmpBaseVersion = fresh.gAryAmpBaseVersion;
    programImage.gAryFirmFileName = fresh.gAryFirmFileName;
    programImage.gAryFirmFileVersion = fresh.gAryFirmFileVersion;
    programImage.gDblChCount = fresh.gDblChCount;
    programImage.gIntDisplayRangeTenths = fresh.gIntDisplayRangeTenths;
}
