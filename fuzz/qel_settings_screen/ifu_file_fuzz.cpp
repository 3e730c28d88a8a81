// Feeds arbitrary bytes to the interface-unit file reader. A file that reads is written
// again; the written file must read back as it was, and, cut short where the input
// says, must be refused as damaged or read back as written: over two bases that differ
// in every field, so that no field the cut lost can hide behind a base value.
#include "fuzz/qel_frame_config/fuzz_support.h"
#include "platform/codec.h"
#include "settings_screen/ifu_settings.h"
#include "test_support/written_file_cuts.h"

namespace {

// The defaults, and a setting unlike them in every field.
std::array<typIfuSetting, 2> bases()
{
    typIfuSetting plain;
    ifu::applyDefaults(plain);
    typIfuSetting other = plain;
    other.lngWindControl = 1 - plain.lngWindControl;
    for (int a = 1; a <= ifu::kAreaCount; ++a) {
        typIfuArea& area = other.typArea[static_cast<size_t>(a)];
        for (size_t j = 1; j < area.intAps.size(); ++j)   // element 0 is no channel
            area.intAps[j] = static_cast<int16_t>(1 - area.intAps[j]);
        for (size_t k = 1; k < area.intAcu.size(); ++k)
            area.intAcu[k] = static_cast<int16_t>(1 - area.intAcu[k]);
        area.lngCalc += 1;
        area.lngFbType = 1 - area.lngFbType;
        area.intFbCycle = static_cast<int16_t>(area.intFbCycle + 1);
        area.lngClass += 1;
        area.intWindLow = static_cast<int16_t>(area.intWindLow + 1);
        area.intWindHigh = static_cast<int16_t>(area.intWindHigh - 1);
        area.intTimeHigh = static_cast<int16_t>(area.intTimeHigh + 1);
    }
    return {plain, other};
}

// Whether the bytes read as setting over both bases (fields left out show).
bool readsAs(const QByteArray& bytes, const typIfuSetting& setting)
{
    static const std::array<typIfuSetting, 2> twoBases = bases();
    for (const typIfuSetting& base : twoBases) {
        typIfuSetting out;
        if (ifu::parseText(plat::fromAnsi(bytes), base, out) != ifu::ParseResult::Ok || !(out == setting))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    typIfuSetting base;
    ifu::applyDefaults(base);
    typIfuSetting read;
    if (ifu::damageOf(bytes) || ifu::parseText(plat::fromAnsi(bytes), base, read) != ifu::ParseResult::Ok)
        return 0;
    const QString out = fuzzsupport::workFolder() + QStringLiteral("/ifu.txt");
    if (!ifu::writeFile(out, read))
        abort();
    const QByteArray whole = fuzzsupport::readBack(out);
    if (ifu::damageOf(whole) || !readsAs(whole, read))
        abort();
    const QByteArray cut = whole.left(cuts::cutPlace(bytes.constData(), bytes.size(), whole.size()));
    if (!ifu::damageOf(cut) && !readsAs(cut, read))
        abort();
    return 0;
}
