#pragma once
// The parameter image: the settings of the amplifier on the current channel, in the form
// the screens show them. The amplifier's state holds one (lnk::SystemImage,
// system_image.h); the read-all and the group readers fill it online, the default set of
// the amplifier type offline.
//
// Levels are held as the amplifier's integer divided by the field's factor (as a rule
// dblPointFactor); selections, counts and times as the amplifier gives them. A decimal
// code c (0..4) stands for 4 - c decimal places.
#include "link/param_image_fields.h"

#include <QString>
#include <cstdint>
#include <vector>

struct typParamImage {
#define PARAM_IMAGE_MEMBER(width, name, key, types, key2, types2) width name = 0;
    using I16 = int16_t;
    using I32 = int32_t;
    using F64 = double;
    PARAM_IMAGE_FIELDS(PARAM_IMAGE_MEMBER)
#undef PARAM_IMAGE_MEMBER
};

// Factor of a decimal code: 10000, 1000, 100, 10, 1 for the codes 0..4, 0 for any other.
// A factor of 0 means "no valid code": callers that divide by a factor use
// lnk::divideByFactor, which treats 0 as no scaling.
double fnkPointFactor(int32_t decimalCode);

namespace lnk {
// value / factor, or value unchanged when the factor is 0 (no valid decimal code, or the
// air-particle amplifier, whose image keeps no measured-value factor).
double divideByFactor(double value, double factor);

// Value limits of the graph and logging offsets and scales.
constexpr double kParamValueMin = -9999999.0;
constexpr double kParamValueMax = 9999999.0;

// One field of the image as the settings files and lists see it.
enum class ParamFieldWidth { I16, I32, F64 };
struct ParamFieldInfo {
    const char* name;        // field name
    ParamFieldWidth width;
    const char* key;         // settings-file key ("" when the files hold none)
    const char* keyTypes;    // amplifier types whose files hold the key, as digits
    const char* key2;        // a second key used by other types ("" when none)
    const char* key2Types;
};

// Every field in storage order.
const std::vector<ParamFieldInfo>& paramImageFields();
// The field's index, -1 for an unknown name.
int paramImageFieldIndex(const char* name);
// The settings-file key of a field for an amplifier type; "" when that type's files
// hold no such key.
QString paramImageKey(int fieldIndex, int ampType);
// Reads or writes a field by index as a double (integers are rounded half to even on
// write and must fit the field's width; false when they do not or the index is unknown).
bool paramImageGet(const typParamImage& image, int fieldIndex, double& value);
bool paramImageSet(typParamImage& image, int fieldIndex, double value);

} // namespace lnk
