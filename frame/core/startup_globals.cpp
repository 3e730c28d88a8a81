/*
 * Defines the start-up globals with their program-start values, and resetStartupGlobals writes the
 * same values back, so a value changed in one list must change in the other. gAryAmpSubType starts
 * with two zeroed elements, element 0 being the offline amplifier.
 */
#include "frame/core/startup_globals.h"

long gLngEnglish = LangJapanese;
QString gStrLangCode = QStringLiteral("JPN");
QString gStrObjectInfoDefFile = QStringLiteral("ObjectInfoDefJPN.ini");
QString gStrObjectInfoLastFile = QStringLiteral("ObjectInfoLast.ini");
QString gStrLabelFile = QStringLiteral("LabelJPN.ini");
long gLngStartupRunning = 0;
int gIntStartupChoice = StartNone;
long gLngPlatform = 0;
int gIntReopening = 0;
std::vector<int16_t> gAryAmpSubType(2, 0);

void core::resetStartupGlobals()
{
    gLngEnglish = LangJapanese;
    gStrLangCode = QStringLiteral("JPN");
    gStrObjectInfoDefFile = QStringLiteral("ObjectInfoDefJPN.ini");
    gStrObjectInfoLastFile = QStringLiteral("ObjectInfoLast.ini");
    gStrLabelFile = QStringLiteral("LabelJPN.ini");
    gLngStartupRunning = 0;
    gIntStartupChoice = StartNone;
    gLngPlatform = 0;
    gIntReopening = 0;
    gAryAmpSubType.assign(2, 0);
}
