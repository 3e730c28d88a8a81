#pragma once
// The interface unit's settings: the wind control and nine areas, their defaults, the
// range of every field, and the settings text file (255 CR LF lines, 15-character keys).
#include "frame/core/file_damage.h"
#include "platform/atomic_write.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// One area of the interface unit. Arrays are indexed from 1 as the channels and units
// are numbered; element 0 is not used.
struct typIfuArea {
    std::array<int16_t, 11> intAps{};   // 1..10: channel j belongs to the area (0/1)
    std::array<int16_t, 10> intAcu{};   // 1..9: ACU unit k belongs to the area (0/1)
    int32_t lngCalc = 0;                // calculation kind 0..2
    int32_t lngFbType = 0;              // feedback type 0..1
    int16_t intFbCycle = 0;             // feedback cycle 1..599 s
    int32_t lngClass = 0;               // target class 0..2 (class 100, 1000, 10000)
    int16_t intWindLow = 0;             // low-power wind level 0..4
    int16_t intWindHigh = 0;            // high-power wind level 0..4
    int16_t intTimeHigh = 0;            // high-power time 0..999 s
    bool operator==(const typIfuArea&) const = default;
};

struct typIfuSetting {
    int32_t lngWindControl = 0;         // A006: 0 automatic, 1 manual
    std::array<typIfuArea, 10> typArea; // 1..9
    bool operator==(const typIfuSetting&) const = default;
};

namespace ifu {

constexpr int kAreaCount = 9;
constexpr int kApsRows = 10;
constexpr int kAcuRows = 9;
constexpr int kFileLines = 255;

// Ranges of the fields.
constexpr int kFbCycleMin = 1, kFbCycleMax = 599;
constexpr int kTimeHighMin = 0, kTimeHighMax = 999;

// The defaults applied to an edit copy: wind control manual; every area calculation 0,
// feedback 0 with cycle 1, class 0, wind levels 1 and 5, high-power time 60. The APS and
// ACU flags are not touched.
// subSetIfuDefaults.
void applyDefaults(typIfuSetting& setting);

// True when every field lies in its range.
bool inRange(const typIfuSetting& setting);

// The lines of the settings file, without line ends.
QStringList fileLines(const typIfuSetting& setting);

// Writes the file through a temporary file renamed over the target, so that a failure
// leaves any previous file as it was. On failure the result says why.
plat::WriteResult writeFile(const QString& path, const typIfuSetting& setting);

// The signs of damage in the file's bytes: NUL characters; a file laid out as the save
// writes one that stops before its end, at a line end or inside a line (a key, a value,
// a section header); a file that ends without a line end inside an area before all of
// that area's keys, as a file cut short does.
core::FileDamage damageOf(const QByteArray& bytes);

// A value the reader (or the save) refuses: its line, with the area it stands in, and why.
struct ValueRefused {
    enum Why { NotANumber, TooLarge, OutsideRange };
    QString line;        // "[Area3] FB Cycle   =   0", or "WindControl=   2"
    Why why = NotANumber;
    int64_t lo = 0;      // OutsideRange: the range the field takes
    int64_t hi = 0;
};

// The first value of the setting, in the file's order, that lies outside its field's
// range, with its line as the save writes it; nothing when every value is in range.
std::optional<ValueRefused> firstValueOutOfRange(const typIfuSetting& setting);

enum class ParseResult {
    Ok,          // read to its end, every value in range
    BadSpecial,  // the file-kind marker is not 1
    BadValue,    // a value is not a number, too large, or out of its range
    NoKey,       // not one key of the file was found: not a settings file of the unit
    Unreadable,  // the file could not be opened
    TooLarge,    // far larger than any settings file of the unit: not read
    NotAFile,    // a device, a pipe or a socket: not read
    Damaged,     // plainly damaged (damageOf): nothing taken
};

// Reads the file over a copy of base (fields the file does not mention keep base's
// values). The result is in out only when it is Ok.
// The first value refused goes to refused (BadValue, BadSpecial): a value of the file, or
// one the file leaves as base holds it that lies outside its range.
ParseResult readFile(const QString& path, const typIfuSetting& base, typIfuSetting& out,
                     core::FileDamage* damage = nullptr, ValueRefused* refused = nullptr);
// The same on the file's text.
ParseResult parseText(const QString& text, const typIfuSetting& base, typIfuSetting& out,
                      ValueRefused* refused = nullptr);

} // namespace ifu
