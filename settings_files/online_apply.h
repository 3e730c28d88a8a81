#pragma once
// The online apply of a loaded settings file: the file's settings written to the
// amplifier on one channel in the order and with the rules of its amplifier type, then
// the channel read back into the parameter image with progress.
#include "link/system_image.h"
#include "link/settings_access.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/settings_text.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace sfile {

// What a run reads besides the file.
struct OnlineContext {
    int channel = 1;                       // the channel every command goes to
    double channelCount = 1;
    bool typeMatch = true;                 // gIntImportTypeMatch
    int32_t imageIntensityMode = 0;        // lngIntensityMode before the run
    double spanFactor = 10;                // dblSpanFactor of the image
};

// The wire form of a key of the online key table: its code and byte/word form; false
// for a key no online apply writes.
bool onlineKeyCode(const QString& key, QString& code, bool& byteForm);

// The writes of one run (no re-read). True when every command that counts answered
// "0000"; false at the first that did not (nothing more is sent) or at a value that is
// no number (reported).
// Values that are no number go to `messages`, an intensity-mode change to `screens`.
// The parameter writes, operations and reads go through `settings` to the context's
// channel, each giving its response code.
bool writeSettingsOnline(int ampType, const ImportLines& lines, const OnlineContext& context,
                         lnk::SettingsAccess& settings, FileMessages& messages, MainScreens& screens);

// The progress of a re-read in percent.
using ApplyProgress = std::function<void(int percent)>;

// The re-read of the current channel, group by group, with the progress after each
// (50, 55, 60, 65, 70, 78, 83, 88, 93, 100). False at the first reader that fails.
bool rereadAfterApply(lnk::SettingsAccess& settings, int ampType, const ApplyProgress& progress);

// The online applies of amplifier types 0..6 on the context's channel: the writes, then,
// when every write went through and the program goes on, the re-read with its progress.
// True when both completed.
bool subApplySettingsOnlineType0(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType1(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType2(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType3(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType4(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType5(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
bool subApplySettingsOnlineType6(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                                 FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);

// The online apply of an amplifier type by its number; nullptr outside 0..6.
using OnlineApply = bool (*)(const ImportLines& lines, const OnlineContext& context, lnk::SettingsAccess& settings,
                             FileMessages& messages, MainScreens& screens, const ApplyProgress& progress);
OnlineApply onlineApplyOf(int ampType);

// The new value of the sub-display setting kept for the program's end after an
// intensity-mode write from oldMode to newMode.
int16_t subDigitalSaveAfter(int16_t save, int32_t oldMode, int32_t newMode);

} // namespace sfile
