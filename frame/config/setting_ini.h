#pragma once
// Setting.INI in the program folder: the serial settings, the data folders, three
// values of the previous run and the language. Read once at start-up, written at exit.
#include <QString>
#include <functional>

namespace lnk {
struct SystemImage;
}

extern QString gStrBaudRate;       // [IFU] BPS
extern int gIntComPort;            // [IFU] COM, 1..16
extern QString gStrLogFolder;      // [FOLDER] LogingData
extern QString gStrSettingFolder;  // [FOLDER] SettingData
extern QString gStrGraphFolder;    // [FOLDER] GraphData
extern QString gStrIfuFolder;      // [FOLDER] IFUData
extern QString gStrOneShotFolder;  // [FOLDER] OneShotData (written only)
extern QString gStrBankFolder;     // [FOLDER] BankData (written only)
extern long gLngIntensity;         // [MAIN] Intensity: 0 or 1
extern int gIntSubDigital;         // [MAIN] SubDigital
extern int gIntLastAmp;            // [MAIN] LASTAMP
extern bool gBlnLastAmpGiven;      // LASTAMP held a type (0..6); the offline start offers it
extern int gIntSubDigitalIndex;    // written back as SubDigital (gIntSubDigitalAtExit, gIntSubDigitalSave)
extern int gIntTwipsX;             // twips per pixel
extern int gIntTwipsY;

// Program folder + "/" + "Setting.INI".
namespace cfg {
QString settingIniPath();
// The base of the default data folders: <documents>/Tavik/QelMonitor.
QString defaultDataBaseFolder();
// The default folder of data folder index (0 logging, 1 settings, 2 graph, 3 interface
// unit): the base followed by Log_Data, Setting_Data, Graph_Data or IFU_Data.
QString defaultDataFolder(int index);
// Whether folder is the default folder of that index.
bool isDefaultDataFolder(int index, const QString& folder);
} // namespace cfg

// Reads every key (missing keys get their defaults, default folders are created when
// the key is missing). Values that do not fit are taken as missing; nothing here ends
// the program. The amplifier system's state starts over at one channel of type 0, the
// first current. -1 when every step ran, 0 after a reported run-time error.
int fnkReadSettingIni(lnk::SystemImage& image);

// The values written at exit.
struct SettingIniValues {
    QString baudRate;
    int comPort = 1;
    QString logFolder, settingFolder, graphFolder, ifuFolder, oneShotFolder, bankFolder;
    long intensity = 0;
    int subDigital = 0;
    int lastAmp = 0;
    bool english = false;
};
// The values of the running program (the current channel's intensity mode and type, from
// the amplifier system's state).
namespace cfg {
SettingIniValues currentSettingIniValues(const lnk::SystemImage& image);
// The sub-display value kept for the program's end after the intensity mode changed
// from oldMode to newMode: one lower (not below 0) on entering mode 1, one higher on
// leaving it, unchanged otherwise.
int subDigitalAfterModeChange(int subDigital, long oldMode, long newMode);
} // namespace cfg

// Writes the twelve keys in order; at the first key that fails, message 434 names its
// section and key and the rest is not written. Returns 0.
int fnkWriteSettingIni(const SettingIniValues& values);
int fnkWriteSettingIni(const lnk::SystemImage& image);

// Tests replace the key writer (nullptr restores the profile writer).
using SettingIniKeyWriter =
    std::function<bool(const QString& section, const QString& key, const QString& value, const QString& path)>;
void setSettingIniKeyWriter(SettingIniKeyWriter writer);

namespace cfg {
// Every global of this file back to its value at program start (tests).
void resetSettingIniGlobals();
} // namespace cfg
