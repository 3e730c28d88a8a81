#pragma once
// The offline apply of a loaded settings file: its values go into the parameter image of
// the offline channel; nothing is sent.
#include "link/param_image.h"
#include "settings_files/settings_text.h"

namespace sfile {

struct OfflineContext {
    bool typeMatch = true;   // gIntImportTypeMatch (type 0 takes its scaling and focus only then)
};

// Applies the lines for an amplifier type 0..6 to gTypParamImage: types 1..6 start from
// their default set, type 0 from the image as it stands; each key the type takes is
// looked up (first line) and stored. False when a value is no number or does not fit its
// field (reported; the keys before it stay applied).
bool applySettingsOffline(int ampType, const ImportLines& lines, const OfflineContext& context);

} // namespace sfile
