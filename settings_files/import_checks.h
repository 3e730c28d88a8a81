#pragma once
// Load Settings' look at a file before it is shown: the whole-file validation and the
// plausibility checks of each amplifier type, in their order.
#include "link/system_image.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/settings_text.h"

#include <QString>

namespace sfile {

// The values the checks take from the file: each the last matching line, 0 when absent,
// rounded to a whole number (halves to the even neighbour) as the fields they are
// compared with hold them.
struct FileFacts {
    double ampType = 0;
    double lo = 0;
    double lw = 0;
    double decimalPoint = 0;
    double calculationFunction = 0;
    double intensityMode = 0;
};
FileFacts scanFileFacts(const ImportLines& lines);

// Every line that carries a key the type reads must hold a number that its field, and
// the byte or word form it is written in, can carry; DECIMAL POINT and CALCULATION THICK
// DECIMAL must be 0..4. Empty when the file passes, else a description of the first
// line that does not (the file is then refused whole).
QString validateImportLines(int ampType, const ImportLines& lines, const typParamImage& image);

// True when the path's last extension is "txt" (any case).
bool hasSettingsExtension(const QString& path);

struct CheckContext {
    int channel = 1;              // the current channel
    int channelAmpType = 0;       // the current channel's amplifier type
    bool online = false;
};

// The checks of a type in their order, their messages through `messages`;
// the type-match check sets gIntImportTypeMatch. True when the comparison window may be
// shown; false after the failing check's message (or Cancel on the type-0 LO/LW
// question).
bool runImportChecks(int ampType, const FileFacts& facts, const typParamImage& image, const CheckContext& context,
                     FileMessages& messages);

} // namespace sfile
