#pragma once
// The number conversions of the original runtime. Every value that a user or a file
// sees goes through these; nobody else rounds or formats numbers for display.
#include <QString>
#include <cstdint>
#include <optional>

namespace plat {

// Val: leading-number parse. Blanks skipped, "&H"/"&O" prefixes, "." as the decimal
// character, an exponent; stops at the first other character; no number gives 0. A
// number beyond the range of a Double gives the largest Double of its sign (tiny ones
// 0) instead of an overflow error, so that a damaged file cannot stop its reader.
double vbVal(const QString& text);

// Whole-number rounding, halves to the even neighbour (CInt/CLng/CByte). An empty
// optional means overflow (the caller raises error 6).
std::optional<int64_t> vbRoundHalfEven(double value);
std::optional<int32_t> vbCLng(double value);   // -2147483648..2147483647
std::optional<int16_t> vbCInt(double value);   // -32768..32767
std::optional<uint8_t> vbCByte(double value);  // 0..255
// The same, raising VbError(kErrOverflow) instead of returning an empty optional.
int32_t vbCLngOrThrow(double value);
int16_t vbCIntOrThrow(double value);

// Strict numeric test: optional sign, digits, at most one decimal character
// (decimalChar), at least one digit; no blanks, exponent or thousands separators.
bool vbIsNumeric(const QString& text, QChar decimalChar = QLatin1Char('.'));

// Format with a mask such as "#0.0000", "0.0000", "00000", "#0.####", "#0". Rounds half
// away from zero on the decimal value. A value whose optional decimals are all zero
// gives no trailing decimal character ("1", not "1."); a negative value that rounds to
// zero carries no "-". The decimal character of the result is ".".
// Rounding works on the 15-significant-digit decimal text of the value (as the runtime
// shows a Double), not on its binary fraction: 1.005 with "#0.00" gives "1.01".
QString vbFormat(double value, const QString& mask);

// General text of a Double (CStr/Str$ without the leading blank): 15 significant
// digits, no trailing zeros, exponent form ("1E+16", "1E-05") where the runtime uses it.
QString vbStr(double value);
QString vbStr(int64_t value);

// Currency rounding: to 4 decimals, halves to even, on the decimal text of the value
// (0.00015 gives 0.0002). Beyond the currency range: VbError(kErrOverflow).
double vbCCur(double value);

} // namespace plat
