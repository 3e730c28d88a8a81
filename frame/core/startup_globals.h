#pragma once
// Globals of the program's start: the language and its file names and the start-up
// state. (The screen mode and the open-dialog counter are the interface state.)
#include "frame/core/interface_state.h"

#include <QString>
#include <cstdint>
#include <vector>

enum enmLanguage : long { LangJapanese = 0, LangEnglish = 1 };
enum enmStartupChoice : int { StartNone = 0, StartRetry = 1, StartOffline = 2, StartCommSetting = 3 };

extern long gLngEnglish;              // enmLanguage
extern QString gStrLangCode;          // "JPN" or "ENG"
extern QString gStrObjectInfoDefFile; // "ObjectInfoDef@@@.ini" with the language code
extern QString gStrObjectInfoLastFile;// "ObjectInfoLast.ini"
extern QString gStrLabelFile;         // "Label@@@.ini" with the language code
extern long gLngStartupRunning;       // 999 while no read-all is due at the next screen switch
extern int gIntStartupChoice;         // enmStartupChoice: answer of the start-up dialog
extern long gLngPlatform;             // platform code (enmPlatform) of the pauses between read blocks
extern int gIntReopening;             // -1 while the previous run's screens reopen

// Per-channel amplifier sub-type (element 0: the offline amplifier); the types
// themselves (gAryAmpType) and the current channel (gIntCurCh) belong to the amplifier
// system's state the amplifier holds (link/system_image.h).
extern std::vector<int16_t> gAryAmpSubType;

namespace core {
// Every global of this file back to its value at program start (tests).
void resetStartupGlobals();
} // namespace core
