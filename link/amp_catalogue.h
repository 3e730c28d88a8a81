#pragma once
// The amplifier-type catalogue: one row per amplifier type holding every fact that
// differs by type — its model text and firmware image, how the detection and the
// transaction treat it, which parameters the type block and the group readers read and
// where they store them, and the values of its default set. Code that differs by type reads the row;
// a switch on the type stays only where the rule itself differs (and then names the
// rows it serves).
//
// Adding a column
// ---------------
// A fact the link itself needs is a member of AmpTypeRow, filled for every row in
// amp_catalogue.cpp. A floor above the link (settings pages, settings files, the
// comparison and Setting List windows) keeps its own per-type facts in an
// AmpTypeColumn<T> of its own, beside its code:
//
//     const lnk::AmpTypeColumn<PageLayout> kPageLayouts{layout0, layout1, ..., layout6};
//     for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
//         use(row.modelText, kPageLayouts[row.type]);
//
// The column takes exactly one value per type (a missing or extra one does not compile)
// and is indexed by the row's type, so it can never fall out of step with the rows.
#include "link/param_record.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Amplifier type of a channel, as held per channel in gAryAmpType.
enum enmAmpType : int16_t {
    KQ_MV1 = 0,
    KQ_MV2 = 1,
    KQ_MV1_R = 2,
    KQ_MV3 = 3,
    KR_MV5 = 4,
    KQ_MV4 = 5,
    KS_MV6 = 6,   // the air-particle amplifier
};

namespace lnk {

struct SystemImage;
constexpr int kAmpTypeCount = 7;

// --- Parameter reads as data -------------------------------------------------------

// How a read parameter lands in the image.
enum class Store {
    Long,         // rounded into a 32-bit field
    Int,          // rounded into a 16-bit field
    Raw,          // the value as read
    Level,        // divided by the measured value's factor (dblPointFactor)
    Hundredths,   // divided by 100
    Tenths,       // divided by 10
    Ignore,       // read, not kept
    // Rules of their own, carried out by the group readers (the field named is the one
    // the rule fills):
    ClampLevel,        // 55555 stays; else less 105 while output 1 of the focus is 100..110
    ThickPoint,        // decimal code of the thickness, with its factor (dblThickFactor)
    CalculationThick,  // divided by the thickness factor
    Span,              // (value - 32768) / dblSpanFactor; its reset sets that divisor to 10
    HoldCode,          // hold codes 6 and 7 are held as 5 and 6
    Subdisplay,        // translated by the row's sub-display map
};

// One parameter read ("8xxx" or "Cxxx" of the current channel), where it lands, and the
// value its group resets the field to before any read of the group: a group resets the
// fields of every type's reads, so that a field the current type does not read comes
// back with its start value. A read without a start value leaves its field as it was
// until the read itself fills it.
struct ParamRead {
    const char* code = "";
    Store store = Store::Ignore;
    int32_t typParamImage::*i32 = nullptr;
    int16_t typParamImage::*i16 = nullptr;
    double typParamImage::*f64 = nullptr;
    std::optional<double> start = 0.0;
};
using ReadList = std::vector<ParamRead>;

inline ParamRead asLong(const char* code, int32_t typParamImage::*field)
{
    return {code, Store::Long, field, nullptr, nullptr};
}
inline ParamRead asInt(const char* code, int16_t typParamImage::*field)
{
    return {code, Store::Int, nullptr, field, nullptr};
}
inline ParamRead asDouble(const char* code, double typParamImage::*field, Store store = Store::Raw)
{
    return {code, store, nullptr, nullptr, field};
}
inline ParamRead ignored(const char* code)
{
    return {code, Store::Ignore, nullptr, nullptr, nullptr, std::nullopt};
}
inline ParamRead special(const char* code, Store store, int32_t typParamImage::*field)
{
    return {code, store, field, nullptr, nullptr};
}
inline ParamRead special(const char* code, Store store, double typParamImage::*field)
{
    return {code, store, nullptr, nullptr, field};
}
// The read with another start value, or with none (its group does not reset the field).
inline ParamRead startingAt(ParamRead read, double start)
{
    read.start = start;
    return read;
}
inline ParamRead kept(ParamRead read)
{
    read.start.reset();
    return read;
}

// One value of a default set: a field of the image and the value it starts with.
struct ImageValue {
    ImageValue(int32_t typParamImage::*field, double v) : i32(field), value(v) {}
    ImageValue(int16_t typParamImage::*field, double v) : i16(field), value(v) {}
    ImageValue(double typParamImage::*field, double v) : f64(field), value(v) {}
    void applyTo(typParamImage& image) const;

    int32_t typParamImage::*i32 = nullptr;
    int16_t typParamImage::*i16 = nullptr;
    double typParamImage::*f64 = nullptr;
    double value = 0;
};
using ImageValues = std::vector<ImageValue>;

// The sub-display code as the amplifier gives it, translated into the code the image
// holds. identity: held as given; else the listed codes, any other gives fallback.
struct SubdisplayMap {
    bool identity = true;
    std::vector<std::pair<int32_t, int32_t>> codes;
    int32_t fallback = 0;
    int32_t held(int32_t given) const;
};

// Where the display range comes from while the intensity mode is 0.
enum class DisplayRangeRule {
    Pair,           // the two codes rangeUpper / rangeLower
    FromLoLw,       // LO ("C091") +/- LW ("C092"), in tenths
    BySecondMode,   // "8017" non-zero: "C0B8"/"C0B9", else "C093"/"C094"
};

// Where the scaling wizards' decimal code comes from.
enum class ScalingCodeRule {
    Param,          // parameter scalingCode
    Area,           // variable area scalingCode
    BySecondMode,   // "8017" = 1: "C0BA", else "C095"
};
// The limits the scaling wizards offer.
enum class ScalingLimitRule {
    DisplayRange,   // the display range as read
    ByCalculation,  // from the display range by the calculation function
    Fixed,          // 59999 .. -19999
};

// --- The row -------------------------------------------------------------------------

struct AmpTypeRow {
    enmAmpType type = KQ_MV1;

    // Identity.
    const char* modelText = "";   // model text of the type table
    const char* firmImage = "";   // firmware image file in the program folder

    // Detection and firmware.
    // The newer command form needs firmware at least this many thousandths above the base
    // version; 0: always known; -1: never.
    int newCommandFormFrom = 0;
    // Bits of the firmware number that count as the version (the rest carry flags).
    int64_t firmNumberMask = -1;
    // The sub-type of the channel is bit 0 of the type code.
    bool typeCodeCarriesSubType = false;
    // The live values are read from this variable area.
    const char* liveArea = "E1";
    // A single live value is read from area "C0" of the channel and comes as a sign byte
    // and three value bytes; else it comes from the live area as two value bytes and the
    // status bits.
    bool wideLiveReply = true;

    // Transaction: "2203" to a read of the self-trigger level ("C00C") is an answer (the
    // type has no such level), not an error to show.
    bool refusesSelfTriggerLevel = false;
    // The type has an intensity mode (lngIntensityMode, the intensity hysteresis).
    bool intensityMode = false;
    // The calculation mode is not written to channels of this type.
    bool skipsCalculationMode = false;

    // Type block of the read-all.
    bool airParticle = false;         // the block without decimal codes (type 6)
    double blockPointFactor = 1;      // the measured value's factor before "D3" is read
    bool readsDirectPoint = false;    // area "C7" after the first "D3"
    bool spanFromDirectPoint = false; // the span's divisor follows the direct code
    // After its display range the block reads the hysteresis, the zero-reset offset and
    // the gain; the read-all reports the two levels through its hook.
    bool levelsAfterRange = false;
    // Whether the read-all runs the scaling group for this type.
    bool readAllScalingGroup = true;

    // Group readers.
    ReadList measureReads;            // after the averaging and calculation reads
    bool measureThickness = false;    // "C008" .. "C007" on channels other than 1
    bool measureFailGivesFalse = false;
    ReadList timerReads;
    bool timerFailReported = false;   // message 432 instead of the program's end
    ReadList triggerReads;
    ReadList scalingReads;            // empty: the type block holds the scaling
    ReadList focusReads;              // empty: the type has no monitor focus
    SubdisplayMap subdisplay;
    bool readsSensitivity = false;    // "801F" after the sub-display
    ReadList zeroResetReads;
    bool zeroResetFailReported = false;
    bool forfendOnChannelOne = false; // "8014" and "C03F" of channel 1 when current
    bool warningLevel = false;        // area "C7" and "C04F" after the zero-reset reads
    ReadList distanceReads;
    // The wind group of page 8: read by the distance group after distanceReads, reset
    // by the timer group.
    ReadList windReads;
    bool hasBankNumber = false;       // "C013"
    DisplayRangeRule displayRange = DisplayRangeRule::Pair;
    const char* rangeUpper = "C076";
    const char* rangeLower = "C077";
    // While the intensity mode is not 0 the range is fixed (9999, or 10000 for mode 2)
    // instead of "C023"/"C024".
    bool fixedIntensityRange = false;
    ScalingCodeRule scalingCodeRule = ScalingCodeRule::Param;
    const char* scalingCode = "C078";
    ScalingLimitRule scalingLimits = ScalingLimitRule::DisplayRange;
    bool displayRangeInTenths = false; // the LO/LW range is rescaled once by the wizard
    bool probesChannel = false;       // "8004" of the channel before a channel change
    bool rearmsAfterThreshold = false; // 1045 to "C050" after a threshold write
    bool pointFromLoLw = false;       // the decimal code follows LO + LW in displacement mode

    // The default set: its values in order; whether loading it first clears the channel
    // count and the graph's wave factors; whether the graph then shows a single wave.
    ImageValues defaults;
    bool defaultsClearChannels = false;
    bool defaultsSingleWave = false;
};

// Whether a number is one of the types 0..6.
constexpr bool isAmpType(int type)
{
    return type >= 0 && type < kAmpTypeCount;
}

// The rows of the types 0..6, in type order.
const std::array<AmpTypeRow, kAmpTypeCount>& ampTypeRows();
// The row of a type; any value outside 0..6 gives the row of type 0.
const AmpTypeRow& ampTypeRow(int type);
// The row of the amplifier on a channel of a system (gAryAmpType; type 0 for a channel
// it does not hold).
const AmpTypeRow& ampTypeRowOf(const SystemImage& image, int channel);

// The type of a model text; -1 for a text the program does not know.
int ampTypeOfModel(const QString& modelText);
// The firmware image file of a type ("" outside 0..6).
QString firmImageOfType(int type);

// One value per amplifier type, for the per-type facts of the floors above the link.
template <typename T>
class AmpTypeColumn {
public:
    template <typename... V>
        requires(sizeof...(V) == kAmpTypeCount)
    constexpr AmpTypeColumn(V&&... values) : values_{T(std::forward<V>(values))...}
    {
    }
    constexpr const T& operator[](enmAmpType type) const { return values_[static_cast<size_t>(type)]; }
    // The value of a type held as a number; any value outside 0..6 gives that of type 0,
    // as ampTypeRow does.
    constexpr const T& of(int type) const
    {
        return values_[type >= 0 && type < kAmpTypeCount ? static_cast<size_t>(type) : 0];
    }

private:
    std::array<T, kAmpTypeCount> values_;
};

} // namespace lnk
