#pragma once
// Automation values: the variant, the array of 32-bit integers that the graph control
// draws from, and the conversions that the dispatch layer applies to arguments.
#include "platform/com/com_base.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qcom {

using VarType = uint16_t;
constexpr VarType VT_EMPTY = 0;
constexpr VarType VT_NULL = 1;
constexpr VarType VT_I2 = 2;
constexpr VarType VT_I4 = 3;
constexpr VarType VT_R4 = 4;
constexpr VarType VT_R8 = 5;
constexpr VarType VT_BSTR = 8;
constexpr VarType VT_ERROR = 10;
constexpr VarType VT_BOOL = 11;
constexpr VarType VT_I1 = 16;
constexpr VarType VT_UI1 = 17;
constexpr VarType VT_UI2 = 18;
constexpr VarType VT_UI4 = 19;
constexpr VarType VT_INT = 22;
constexpr VarType VT_UINT = 23;
constexpr VarType VT_ARRAY = 0x2000;
constexpr VarType VT_BYREF = 0x4000;

// Automation Booleans: True is -1.
using VariantBool = int16_t;
constexpr VariantBool VARIANT_TRUE = -1;
constexpr VariantBool VARIANT_FALSE = 0;
// A colour as automation passes it: 00BBGGRR, or a system colour with the high bit set.
using OleColor = uint32_t;

// An array of 32-bit signed integers with one to two dimensions, each with its own
// lower bound. Indices are given first dimension first.
class SafeArray {
public:
    struct Bound {
        int32_t lower = 0;
        int32_t count = 0;
    };
    explicit SafeArray(std::vector<Bound> bounds);

    int dims() const { return static_cast<int>(bounds_.size()); }
    // Bounds of dimension dim (1-based); E_INVALIDARG for a dimension it does not have.
    HResult lbound(int dim, int32_t* out) const;
    HResult ubound(int dim, int32_t* out) const;
    // DISP_E_BADINDEX when an index lies outside its dimension.
    HResult get(const std::vector<int32_t>& indices, int32_t* out) const;
    HResult put(const std::vector<int32_t>& indices, int32_t value);

private:
    std::optional<size_t> offset(const std::vector<int32_t>& indices) const;
    std::vector<Bound> bounds_;
    std::vector<int32_t> data_;
};

class Variant {
public:
    Variant() = default;
    static Variant fromI2(int16_t v);
    static Variant fromI4(int32_t v);
    static Variant fromUI4(uint32_t v);
    static Variant fromR8(double v);
    static Variant fromBool(bool v);
    static Variant fromVariantBool(VariantBool v);
    static Variant fromString(const QString& v);
    static Variant fromArray(std::shared_ptr<SafeArray> array);
    // An optional argument the caller left out.
    static Variant missing();

    VarType vt() const { return vt_; }
    bool isArray() const { return (vt_ & VT_ARRAY) != 0; }
    bool isEmpty() const { return vt_ == VT_EMPTY; }
    bool isMissing() const { return vt_ == VT_ERROR && err_ == hr(0x80020004u); }

    // Raw values; valid only for the matching type.
    int64_t integer() const { return i64_; }
    double real() const { return dbl_; }
    const QString& string() const { return str_; }
    const std::shared_ptr<SafeArray>& array() const { return array_; }

    // Conversions in the manner of automation coercion. Numbers convert among
    // themselves (reals to integers round half to even; out of range is an overflow),
    // Booleans count as -1 and 0, texts are parsed as numbers.
    HResult toI4(int32_t* out) const;
    HResult toUI4(uint32_t* out) const;
    HResult toI2(int16_t* out) const;
    HResult toR8(double* out) const;
    HResult toBool(VariantBool* out) const;

    friend bool operator==(const Variant& a, const Variant& b);

private:
    VarType vt_ = VT_EMPTY;
    int64_t i64_ = 0;
    double dbl_ = 0.0;
    HResult err_ = 0;
    QString str_;
    std::shared_ptr<SafeArray> array_;
};

} // namespace qcom
