// Feeds arbitrary bytes to the view file reader; then writes the values it read and
// checks that the written file reads back without a bad value.
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "app/view_file_wiring.h"
#include "fuzz/qel_frame_config/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static const bool registered = [] {
        startup::registerViewFileFields();   // every owner's keys, as the program reads them
        return true;
    }();
    (void)registered;
    const QString path = fuzzsupport::writeInput("view.ini", data, size);
    if (fnkLoadViewFile(path) != -1)
        return 0;
    const QString out = fuzzsupport::workFolder() + QStringLiteral("/written.ini");
    QFile::remove(out);
    fnkWriteViewFile(out);
    const int32_t lastMode = gLngLastMode;
    const auto top = gAryGrpTop;
    if (fnkLoadViewFile(out) != -1 || gLngLastMode != lastMode || gAryGrpTop != top)
        abort();
    return 0;
}
