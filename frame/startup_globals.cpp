/*
 * Defines the start-up globals, starting in Japanese with the Japanese file names, and keeps the
 * open-dialog count from going below zero.
 */
#include "frame/startup_globals.h"

long gLngEnglish = LangJapanese;
QString gStrLangCode = QStringLiteral("JPN");
QString gStrObjectInfoDefFile = QStringLiteral("ObjectInfoDefJPN.ini");
QString gStrObjectInfoLastFile = QStringLiteral("ObjectInfoLast.ini");
QString gStrLabelFile = QStringLiteral("LabelJPN.ini");
long gLngStartupRunning = 0;
int gIntStartupChoice = StartNone;
long gLngPlatform = 0;
unsigned char gBytScreenMode = 0;
int gIntOpenDialogs = 0;
int gIntReopening = 0;
std::vector<int16_t> gAryAmpSubType(2, 0);

void subOpenDialogRaise()
{
    ++gIntOpenDialogs;
}

void subOpenDialogLower()
{
    // An extra lower, as from a second close, leaves the count at 0 rather than -1.
    if (gIntOpenDialogs > 0)
        --gIntOpenDialogs;
}
