/*
 * Implements the integer array and the automation variant. A SafeArray keeps its elements in one
 * flat vector, and both get and put map their indices to a position through offset, which checks
 * each dimension against its lower bound and count. A Variant is a type tag with separate fields
 * for integers, reals, text, error code and array; each factory sets the tag and one field. toI4,
 * toUI4 and toI2 all go through toInteger, which brings a numeric, empty or text value to a 64-bit
 * whole number and then checks the target range. toBool reads True or False texts itself and
 * otherwise relies on toR8.
 */
#include "platform/com/variant.h"

#include <cmath>
#include <limits>

namespace qcom {

SafeArray::SafeArray(std::vector<Bound> bounds) : bounds_(std::move(bounds))
{
    // Zero dimensions give no elements; otherwise the size is the product of the counts, with
    // negative counts clamped to 0, so {-3,4},{0,2} holds 8 values and any zero count holds none.
    size_t total = bounds_.empty() ? 0 : 1;
    for (auto& b : bounds_) {
        if (b.count < 0) b.count = 0;
        total *= static_cast<size_t>(b.count);
    }
    data_.assign(total, 0);
}

HResult SafeArray::lbound(int dim, int32_t* out) const
{
    if (!out) return E_POINTER;
    if (dim < 1 || dim > dims()) return DISP_E_BADINDEX;
    *out = bounds_[dim - 1].lower;
    return S_OK;
}

HResult SafeArray::ubound(int dim, int32_t* out) const
{
    if (!out) return E_POINTER;
    if (dim < 1 || dim > dims()) return DISP_E_BADINDEX;
    const Bound& b = bounds_[dim - 1];
    *out = static_cast<int32_t>(static_cast<int64_t>(b.lower) + b.count - 1);
    return S_OK;
}

std::optional<size_t> SafeArray::offset(const std::vector<int32_t>& indices) const
{
    if (indices.size() != bounds_.size()) return std::nullopt;
    // The first dimension varies fastest, as in automation arrays.
    size_t off = 0;
    size_t stride = 1;
    // For bounds {-3,4},{0,2} and indices {0,1}: dimension 1 gives 3 at stride 1, dimension 2
    // gives 1 at stride 4, so the offset is 7.
    for (size_t d = 0; d < bounds_.size(); ++d) {
        int64_t rel = static_cast<int64_t>(indices[d]) - bounds_[d].lower;
        if (rel < 0 || rel >= bounds_[d].count) return std::nullopt;
        off += static_cast<size_t>(rel) * stride;
        stride *= static_cast<size_t>(bounds_[d].count);
    }
    return off;
}

HResult SafeArray::get(const std::vector<int32_t>& indices, int32_t* out) const
{
    if (!out) return E_POINTER;
    auto off = offset(indices);
    if (!off) return DISP_E_BADINDEX;
    *out = data_[*off];
    return S_OK;
}

HResult SafeArray::put(const std::vector<int32_t>& indices, int32_t value)
{
    auto off = offset(indices);
    if (!off) return DISP_E_BADINDEX;
    data_[*off] = value;
    return S_OK;
}

Variant Variant::fromI2(int16_t v) { Variant r; r.vt_ = VT_I2; r.i64_ = v; return r; }
Variant Variant::fromI4(int32_t v) { Variant r; r.vt_ = VT_I4; r.i64_ = v; return r; }
Variant Variant::fromUI4(uint32_t v) { Variant r; r.vt_ = VT_UI4; r.i64_ = v; return r; }
Variant Variant::fromR8(double v) { Variant r; r.vt_ = VT_R8; r.dbl_ = v; return r; }
Variant Variant::fromBool(bool v) { return fromVariantBool(v ? VARIANT_TRUE : VARIANT_FALSE); }
Variant Variant::fromVariantBool(VariantBool v) { Variant r; r.vt_ = VT_BOOL; r.i64_ = v; return r; }
Variant Variant::fromString(const QString& v) { Variant r; r.vt_ = VT_BSTR; r.str_ = v; return r; }
Variant Variant::fromArray(std::shared_ptr<SafeArray> array)
{
    Variant r;
    r.vt_ = VT_ARRAY | VT_I4;
    r.array_ = std::move(array);
    return r;
}
Variant Variant::missing() { Variant r; r.vt_ = VT_ERROR; r.err_ = DISP_E_PARAMNOTFOUND; return r; }

namespace {

// VT_BOOL counts as an integer type, so True (-1) converts to -1 rather than 1.
bool isIntegerType(VarType vt)
{
    switch (vt) {
    case VT_I1: case VT_I2: case VT_I4: case VT_INT:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_UINT: case VT_BOOL:
        return true;
    default:
        return false;
    }
}

// Half-to-even rounding of a real to a whole number, as automation coercion does.
std::optional<int64_t> roundReal(double v)
{
    // Values at or beyond about 9.2e18, and NaN or infinities, cannot fit an int64, and callers
    // report them as an overflow.
    if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18) return std::nullopt;
    double r = std::nearbyint(v);   // the default rounding mode rounds halves to even
    return static_cast<int64_t>(r);
}

} // namespace

static HResult toInteger(const Variant& v, int64_t lo, int64_t hi, int64_t* out)
{
    int64_t value = 0;
    if (isIntegerType(v.vt())) {
        value = v.integer();
    } else if (v.vt() == VT_R8 || v.vt() == VT_R4) {
        auto r = roundReal(v.real());
        if (!r) return DISP_E_OVERFLOW;
        value = *r;
    } else if (v.vt() == VT_EMPTY) {
        value = 0;
    } else if (v.vt() == VT_BSTR) {
        bool ok = false;
        // Text is trimmed and parsed as a real, then rounded like one, so " 42 " gives 42, "2.5"
        // gives 2 and "4x" is a type mismatch.
        double d = v.string().trimmed().toDouble(&ok);
        if (!ok) return DISP_E_TYPEMISMATCH;
        auto r = roundReal(d);
        if (!r) return DISP_E_OVERFLOW;
        value = *r;
    } else {
        return DISP_E_TYPEMISMATCH;
    }
    // The range is checked after rounding: 3e9 rounds without trouble but exceeds the Long
    // maximum, so it is an overflow, and out stays untouched.
    if (value < lo || value > hi) return DISP_E_OVERFLOW;
    *out = value;
    return S_OK;
}

HResult Variant::toI4(int32_t* out) const
{
    if (!out) return E_POINTER;
    int64_t v = 0;
    HResult r = toInteger(*this, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), &v);
    if (succeeded(r)) *out = static_cast<int32_t>(v);
    return r;
}

HResult Variant::toUI4(uint32_t* out) const
{
    if (!out) return E_POINTER;
    int64_t v = 0;
    // A negative 32-bit value keeps its bits: colours are often passed as signed Longs.
    HResult r = toInteger(*this, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max(), &v);
    // Because the range starts at the Long minimum, -1 passes and the cast gives 0xFFFFFFFF.
    if (succeeded(r)) *out = static_cast<uint32_t>(v);
    return r;
}

HResult Variant::toI2(int16_t* out) const
{
    if (!out) return E_POINTER;
    int64_t v = 0;
    HResult r = toInteger(*this, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), &v);
    if (succeeded(r)) *out = static_cast<int16_t>(v);
    return r;
}

HResult Variant::toR8(double* out) const
{
    if (!out) return E_POINTER;
    if (isIntegerType(vt_)) { *out = static_cast<double>(i64_); return S_OK; }
    if (vt_ == VT_R8 || vt_ == VT_R4) { *out = dbl_; return S_OK; }
    if (vt_ == VT_EMPTY) { *out = 0.0; return S_OK; }
    if (vt_ == VT_BSTR) {
        bool ok = false;
        double d = str_.trimmed().toDouble(&ok);
        if (!ok) return DISP_E_TYPEMISMATCH;
        *out = d;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

HResult Variant::toBool(VariantBool* out) const
{
    if (!out) return E_POINTER;
    // True and False are recognised without regard to case before any number parsing; any other
    // text goes through toR8, so "0" is False and "x" a mismatch.
    if (vt_ == VT_BSTR) {
        QString s = str_.trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) { *out = VARIANT_TRUE; return S_OK; }
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) { *out = VARIANT_FALSE; return S_OK; }
    }
    double d = 0.0;
    HResult r = toR8(&d);
    if (failed(r)) return r;
    *out = d != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

bool operator==(const Variant& a, const Variant& b)
{
    // Every field takes part, and arrays compare by pointer, so two arrays with the same elements
    // in different objects are unequal.
    return a.vt_ == b.vt_ && a.i64_ == b.i64_ && a.dbl_ == b.dbl_ && a.err_ == b.err_
        && a.str_ == b.str_ && a.array_ == b.array_;
}

} // namespace qcom
