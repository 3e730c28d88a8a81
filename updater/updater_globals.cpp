/*
 * Defines the updater's module-wide state and its start values. subResetUpdaterGlobals puts each
 * variable back to the value given in its definition. Both image buffers start as kImageSize zero
 * bytes and are reassigned to that size, not emptied, so indexing by file offset stays within
 * bounds. gBytPacket, by contrast, is emptied.
 */
#include "updater/updater_globals.h"

#include "updater/unit_table.h"

long gLngLangIndex = 0;
long gLngTextOffset = 0;
int16_t gIntPortNo = 1;
QString gStrBaud;
QString gStrIniPath;
int16_t gIntTargetUnit = 1;
QString gStrFontFace;
QString gStrAmpModel;
QString gStrAmpVersion;
QString gStrIfuName;
QString gStrIfuVersion;

std::vector<uint8_t> gBytImage(upd::units::kImageSize, 0);
std::vector<uint8_t> gBytReadBack(upd::units::kImageSize, 0);
bool gBlnImageLoaded = false;
QString gStrImageName;
QString gStrImageVersion;
QString gStrLoadFile;
QString gStrSaveFile;
QStringList gAryListItems;

// 0 is StDone.
long gLngState = 0;
bool gBlnStepBusy = false;
long gLngReadPos = 0;
std::vector<uint8_t> gBytPacket;

void subResetUpdaterGlobals()
{
    gLngLangIndex = 0;
    gLngTextOffset = 0;
    gIntPortNo = 1;
    gStrBaud.clear();
    gStrIniPath.clear();
    gIntTargetUnit = 1;
    gStrFontFace.clear();
    gStrAmpModel.clear();
    gStrAmpVersion.clear();
    gStrIfuName.clear();
    gStrIfuVersion.clear();
    gBytImage.assign(upd::units::kImageSize, 0);
    gBytReadBack.assign(upd::units::kImageSize, 0);
    gBlnImageLoaded = false;
    gStrImageName.clear();
    gStrImageVersion.clear();
    gStrLoadFile.clear();
    gStrSaveFile.clear();
    gAryListItems.clear();
    gLngState = 0;
    gBlnStepBusy = false;
    gLngReadPos = 0;
    gBytPacket.clear();
}
