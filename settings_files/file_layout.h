#pragma once
// The settings text file of one channel: which keys each amplifier type writes, in which
// order, and which field of the parameter image (with which factor) stands behind each.
// One table holds every key with its line number in the file of each type; a type's
// layout is that table read in line order.
#include "link/amp_catalogue.h"
#include "link/system_image.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace sfile {

constexpr int kTypeCount = lnk::kAmpTypeCount;

// A value per amplifier type, indexed by its enmAmpType.
template <typename T>
using PerType = lnk::AmpTypeColumn<T>;

inline enmAmpType ampType(int type)
{
    return static_cast<enmAmpType>(type);
}

// The factor a value is multiplied by in the file (the image holds it divided).
enum class Factor {
    None,
    Point,     // dblPointFactor (the air-particle type: none)
    Thick,     // dblThickFactor
    Warning,   // dblWarningFactor
    Hundred,   // 100
};

// Values that are not one field of the image as it stands.
enum class Special {
    None,
    Hysteresis,      // the intensity hysteresis while an intensity mode is on (types 0, 2, 5)
    ZeroResetLevel,  // read from the amplifier during the save
    AmpType,         // the amplifier type code of the channel
    SensorType,      // intSensorType; type 5: lngSensorForm
};

// One field of the image, by member.
struct FieldRef {
    int16_t typParamImage::*i16 = nullptr;
    int32_t typParamImage::*i32 = nullptr;
    double typParamImage::*f64 = nullptr;

    bool isWhole() const { return i16 || i32; }
    bool isSet() const { return i16 || i32 || f64; }
    double get(const typParamImage& image) const;
    // Stores a value: whole fields take it rounded half to even; false when it does not
    // fit the field.
    bool set(typParamImage& image, double value) const;
};

struct FileKey {
    const char* key;
    FieldRef field;
    Factor factor;
    Special special;
    PerType<int8_t> line;   // line number in the type's file, 0 = none
};

// Every key of every type.
const std::vector<FileKey>& fileKeys();
// The keys of a type's file in file order (empty for a type outside 0..6).
const std::vector<const FileKey*>& fileLayout(int ampType);
// The key entry of a key text, or null.
const FileKey* findFileKey(const QString& key);
// Number of parameter lines of a type's file.
int fileLineCount(int ampType);
// Whether a type's file holds a line of the special value.
bool layoutHolds(int ampType, Special special);

// The factor of a key for a type, as the image holds it now.
double factorOf(const FileKey& key, int ampType, const typParamImage& image);

} // namespace sfile
