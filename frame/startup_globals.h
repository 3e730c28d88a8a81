#pragma once
// Globals of the program's start: the language and its file names, the start-up state
// and the open-dialog counter.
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
extern long gLngPlatform;             // platform code of the pauses between read blocks
extern unsigned char gBytScreenMode;  // enmScreenMode (0 before the connection)
extern int gIntOpenDialogs;           // open modal dialogs (and the progress window)
extern int gIntReopening;             // -1 while the previous run's screens reopen

// Per-channel amplifier sub-type (element 0: the offline amplifier); the types
// themselves (gAryAmpType) and the current channel (gIntCurCh) are the link's.
extern std::vector<int16_t> gAryAmpSubType;

// Raises / lowers the open-dialog counter (never below 0).
void subOpenDialogRaise();
void subOpenDialogLower();
