#pragma once
// The offline apply of a loaded settings file: its values go into the parameter image of
// the offline channel; nothing is sent.
#include "link/system_image.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/settings_text.h"

namespace lnk {
class ImageDefaults;
}

namespace sfile {

struct OfflineContext {
    bool typeMatch = true;   // gIntImportTypeMatch (type 0 takes its scaling and focus only then)
};

// The offline applies of amplifier types 0..6: the lines go into the amplifier's image. Types
// 1..6 start from their default set, type 0 from the image as it stands; each key the
// type takes is looked up (first line) and stored. False when a value is no number or
// does not fit its field (reported through `messages`; the keys before it stay applied).
// A changed decimal point clears the live graph through `screens`. The amplifier's settings
// role gives the defaults and the levels moved to a new decimal point (nothing is sent
// offline).
bool subApplySettingsOfflineType0(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType1(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType2(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType3(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType4(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType5(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);
bool subApplySettingsOfflineType6(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context,
                                  FileMessages& messages, MainScreens& screens);

// The offline apply of an amplifier type by its number; nullptr outside 0..6.
using OfflineApply = bool (*)(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                              MainScreens& screens);
OfflineApply offlineApplyOf(int ampType);

} // namespace sfile
