#include "link/link_state.h"

int32_t gLngOnline = 0;
int32_t gLngCommLog = 0;
int16_t gIntStartupConnecting = 0;
int16_t gIntSilentRetry = 0;
int16_t gIntApplyRunning = 0;
int16_t gIntUnitError = 0;
int16_t gIntGrpCommState = 0;
int16_t gIntUnitNo = 0;
int16_t gIntCmdRetry = 0;

QString gStrUnitStatus;
int32_t gLngStatusChCount = 0;
QString gStrUnitVersion;
QString gStrUnitVersionB;
QString gStrUnitVersionA;
QString gStrModelSuffix;

std::vector<int16_t> gAryAmpType(2, 0);
int16_t gIntCurCh = 1;
int16_t gIntNewCmdSupport = 0;

QStringList gAryTypeIniEntry;
QStringList gAryAmpModelList;

int lnk::ampTypeOf(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(gAryAmpType.size()))
        return 0;
    return gAryAmpType[static_cast<size_t>(channel)];
}

void lnk::resetLinkState()
{
    gLngOnline = 0;
    gLngCommLog = 0;
    gIntStartupConnecting = 0;
    gIntSilentRetry = 0;
    gIntApplyRunning = 0;
    gIntUnitError = 0;
    gIntGrpCommState = 0;
    gIntUnitNo = 0;
    gIntCmdRetry = 0;

    gStrUnitStatus.clear();
    gLngStatusChCount = 0;
    gStrUnitVersion.clear();
    gStrUnitVersionB.clear();
    gStrUnitVersionA.clear();
    gStrModelSuffix.clear();

    gAryAmpType.assign(2, 0);
    gIntCurCh = 1;
    gIntNewCmdSupport = 0;

    gAryTypeIniEntry.clear();
    gAryAmpModelList.clear();
}
