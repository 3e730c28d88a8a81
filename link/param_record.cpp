/*
 * Builds, from one field-list macro, a static table of field facts and a parallel static table of
 * member pointers, and uses them to look up, read and write the parameter image by field index.
 * Both tables come from the same expansion of PARAM_IMAGE_FIELDS, so index i names the same field
 * in each, and validIndex checks against the fact table alone. Writes to integer fields go through
 * vbCInt or vbCLng and fail when those give no value. A small helper also maps decimal codes to
 * division factors.
 */
#include "link/param_record.h"

#include "platform/vb_number.h"

#include <cstring>
#include <limits>

// Example: code 2 gives 100, so a raw level of 1234 passed through divideByFactor reads 12.34.
double fnkPointFactor(int32_t decimalCode)
{
    switch (decimalCode) {
    case 0: return 10000.0;
    case 1: return 1000.0;
    case 2: return 100.0;
    case 3: return 10.0;
    case 4: return 1.0;
    default: return 0.0;
    }
}

double lnk::divideByFactor(double value, double factor)
{
    return factor == 0.0 ? value : value / factor;
}

namespace {

const std::vector<lnk::ParamFieldInfo>& table()
{
    // Built once, on the first call; its order is the macro's expansion order, which is also the
    // member order of typParamImage and the order of ParamId.
    static const std::vector<lnk::ParamFieldInfo> fields = {
#define PARAM_IMAGE_INFO(width, name, key, types, key2, types2) \
    {#name, lnk::ParamFieldWidth::width, key, types, key2, types2},
        PARAM_IMAGE_FIELDS(PARAM_IMAGE_INFO)
#undef PARAM_IMAGE_INFO
    };
    return fields;
}

bool holdsType(const char* types, int ampType)
{
    // The range test keeps '0' + ampType a digit: a value such as -48 would turn into '\0', which
    // strchr finds at the end of every string. Example: types "013" with ampType 3 matches.
    return ampType >= 0 && ampType <= 9 && std::strchr(types, '0' + ampType) != nullptr;
}

// Pointers to the fields, in the order of the table.
struct FieldRef {
    int16_t typParamImage::*i16 = nullptr;
    int32_t typParamImage::*i32 = nullptr;
    double typParamImage::*f64 = nullptr;
};

// Overload resolution picks the slot from the member's declared type, so each entry has exactly
// one non-null pointer.
FieldRef refOf(int16_t typParamImage::*p) { return {p, nullptr, nullptr}; }
FieldRef refOf(int32_t typParamImage::*p) { return {nullptr, p, nullptr}; }
FieldRef refOf(double typParamImage::*p) { return {nullptr, nullptr, p}; }

const std::vector<FieldRef>& refs()
{
    static const std::vector<FieldRef> r = {
#define PARAM_IMAGE_REF(width, name, key, types, key2, types2) refOf(&typParamImage::name),
        PARAM_IMAGE_FIELDS(PARAM_IMAGE_REF)
#undef PARAM_IMAGE_REF
    };
    return r;
}

bool validIndex(int i)
{
    return i >= 0 && i < static_cast<int>(table().size());
}

} // namespace

const std::vector<lnk::ParamFieldInfo>& lnk::paramImageFields()
{
    return table();
}

int lnk::paramImageFieldIndex(const char* name)
{
    const auto& t = table();
    // Linear search; the first field with the name wins.
    for (size_t i = 0; i < t.size(); ++i) {
        if (std::strcmp(t[i].name, name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QString lnk::paramImageKey(int fieldIndex, int ampType)
{
    if (!validIndex(fieldIndex))
        return {};
    const lnk::ParamFieldInfo& f = table()[static_cast<size_t>(fieldIndex)];
    // The first key list is tried first, so a type listed under both keys gets the first key.
    if (holdsType(f.keyTypes, ampType))
        return QString::fromLatin1(f.key);
    if (holdsType(f.key2Types, ampType))
        return QString::fromLatin1(f.key2);
    return {};
}

bool lnk::paramImageGet(const typParamImage& image, int fieldIndex, double& value)
{
    if (!validIndex(fieldIndex))
        return false;
    const FieldRef& r = refs()[static_cast<size_t>(fieldIndex)];
    // Integer fields widen to double without loss.
    if (r.i16)
        value = image.*r.i16;
    else if (r.i32)
        value = image.*r.i32;
    else
        value = image.*r.f64;
    return true;
}

bool lnk::paramImageSet(typParamImage& image, int fieldIndex, double value)
{
    if (!validIndex(fieldIndex))
        return false;
    const FieldRef& r = refs()[static_cast<size_t>(fieldIndex)];
    // Doubles are stored as given; a failed integer conversion below leaves the field unchanged.
    if (r.f64) {
        image.*r.f64 = value;
        return true;
    }
    if (r.i16) {
        const auto v = plat::vbCInt(value);
        if (!v)
            return false;
        image.*r.i16 = *v;
        return true;
    }
    // Neither the double nor the 16-bit pointer is set, so this entry holds the 32-bit pointer.
    const auto v = plat::vbCLng(value);
    if (!v)
        return false;
    image.*r.i32 = *v;
    return true;
}
