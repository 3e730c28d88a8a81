/*
 * Binds each program-wide link name to a member of the one lnk::programImage, so reading or
 * writing either name reaches the same storage. ampTypeOf and ampTypeRowOf forward to that image.
 * resetLinkState returns everything to its defaults except the parameter image and its companions,
 * which survive and are reset by resetParamImageGlobals.
 */
#include "link/link_state.h"

lnk::SystemImage lnk::programImage;

int32_t& gLngOnline = lnk::programImage.gLngOnline;
int32_t& gLngCommLog = lnk::programImage.gLngCommLog;
int16_t& gIntStartupConnecting = lnk::programImage.gIntStartupConnecting;
int16_t& gIntSilentRetry = lnk::programImage.gIntSilentRetry;
int16_t& gIntApplyRunning = lnk::programImage.gIntApplyRunning;
int16_t& gIntUnitError = lnk::programImage.gIntUnitError;
int16_t& gIntGrpCommState = lnk::programImage.gIntGrpCommState;
int16_t& gIntUnitNo = lnk::programImage.gIntUnitNo;
int16_t& gIntCmdRetry = lnk::programImage.gIntCmdRetry;
QString& gStrUnitStatus = lnk::programImage.gStrUnitStatus;
int32_t& gLngStatusChCount = lnk::programImage.gLngStatusChCount;
QString& gStrUnitVersion = lnk::programImage.gStrUnitVersion;
QString& gStrUnitVersionB = lnk::programImage.gStrUnitVersionB;
QString& gStrUnitVersionA = lnk::programImage.gStrUnitVersionA;
QString& gStrModelSuffix = lnk::programImage.gStrModelSuffix;
std::vector<int16_t>& gAryAmpType = lnk::programImage.gAryAmpType;
int16_t& gIntCurCh = lnk::programImage.gIntCurCh;
int16_t& gIntNewCmdSupport = lnk::programImage.gIntNewCmdSupport;
QStringList& gAryTypeIniEntry = lnk::programImage.gAryTypeIniEntry;
QStringList& gAryAmpModelList = lnk::programImage.gAryAmpModelList;

int lnk::ampTypeOf(int channel)
{
    return programImage.ampTypeOf(channel);
}

const lnk::AmpTypeRow& lnk::ampTypeRowOf(int channel)
{
    return ampTypeRowOf(programImage, channel);
}

void lnk::resetLinkState()
{
    // fresh starts with every default; the swaps below hand it the live values that must survive.
    SystemImage fresh;
    // The parameter image and its companions have a reset of their own.
    std::swap(fresh.gTypParamImage, programImage.gTypParamImage);
    std::swap(fresh.gAryAmpVersion, programImage.gAryAmpVersion);
    std::swap(fresh.gAryAmpBaseVersion, programImage.gAryAmpBaseVersion);
    std::swap(fresh.gAryFirmFileName, programImage.gAryFirmFileName);
    std::swap(fresh.gAryFirmFileVersion, programImage.gAryFirmFileVersion);
    std::swap(fresh.gDblChCount, programImage.gDblChCount);
    std::swap(fresh.gIntDisplayRangeTenths, programImage.gIntDisplayRangeTenths);
    // displayRangeKnown travels with gIntDisplayRangeTenths so the flag and the range it describes
    // stay paired.
    std::swap(fresh.displayRangeKnown, programImage.displayRangeKnown);
    // Move-assigning keeps programImage at its address, so every reference above still names the
    // same member, now holding the default or the swapped-back value.
    programImage = std::move(fresh);
}
