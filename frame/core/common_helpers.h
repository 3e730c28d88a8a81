#pragma once
// Small stateless helpers shared by the whole main program: values by decimal-point
// code, rounding of numeric texts, stepping a value by its last decimal, bit arrays,
// time-of-day records, fields of delimited texts, file names and folders.
//
// A decimal-point code c (0 to 4) means 4 - c decimals. Texts typed by the user are
// searched for the configured decimal character gStrDecimal; texts these helpers format
// use ".", except the stepped values, which go straight into a box and carry the user's
// decimal character (core::shownText).
#include "frame/core/system_time.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

// "#0.0000" … "#0" for codes 0 to 4 (at least one whole digit, exactly 4 - code
// decimals); "" for any other code.
QString fnkFormatByPoint(double value, long code);
// "0.0000", "00.000", "000.00", "0000.0", "00000": five digits in all; "" for any other
// code.
QString fnkFormatByPointFixed(double value, long code);

// A number typed into a five-digit field: numeric, 5 digits with an optional decimal
// character and an optional sign. The position of the decimal character gives code and
// factor (10000 … 1); a position that gives none leaves both and still returns true.
// False (both unchanged) for any other text.
bool fnkParseTypedNumber(const QString& text, long& code, double& factor);

// Rounds the text of value at its n-th decimal (mode 0 cut, 1 away from zero unless
// that digit is 0, 2 away from zero from 5 on). A cut result is the cut text (QString),
// a moved result a number (double); a value without the decimal character or with
// fewer than n decimals comes back unchanged; a non-numeric value, a mode outside 0..2
// or n below 1 give an empty (invalid) QVariant. value is a number or a text.
QVariant fnkRoundDecimalText(const QVariant& value, int mode, int n);
// The number that fnkRoundDecimalText gives for a number (0 for an empty result).
namespace core {
double roundDecimalNumber(double value, int mode, int n);
} // namespace core

// value moved by one unit of the last decimal of the code (0.0001 … 1), up (direction
// 0) unless it would pass the upper limit, down (any other direction) unless it would
// pass the lower limit; a step that would pass the limit leaves the value as it was.
// The result has at most 4 - code decimals without trailing zeros ("#0.####" … "#0"),
// with the user's decimal character.
QString fnkStepValueText(int direction, double limit, double value, long code);
// The same stepping, the result in the fixed five-digit masks of fnkFormatByPointFixed.
QString fnkStepValueTextFixed(int direction, double limit, double value, long code);

// 0 → 5, 1 → 4, … 5 → 0; any other code leaves result as it was.
void subReverseIndex(long code, int& result);
// 1 when the intensity mode is 1 or 2, else 0.
long fnkIsIntensityMode(long mode);

// The bits of value, element 0 the highest; all zeros for a value of 0 or below. The
// argument is shifted right by 16 (32) places on the way.
std::array<uint8_t, 16> fnkToBits16(long& value);
std::array<uint8_t, 32> fnkToBits32(long& value);
// Sum of digit i (1-based, taken as a number) × 2 to the power 16 - i (32 - i).
double fnkFromBits16(const QString& text);
double fnkFromBits32(const QString& text);

// Time-of-day records (date fields 0).
SYSTEMTIME fnkZeroTime();
// The local time of day, daylight saving included.
SYSTEMTIME fnkLocalTime();
// end - start field by field with borrows; an end hour below the start hour adds 24.
SYSTEMTIME fnkTimeDiff(const SYSTEMTIME& start, const SYSTEMTIME& end);
long fnkElapsedMs(const SYSTEMTIME& start, const SYSTEMTIME& end);
long fnkElapsedSec(const SYSTEMTIME& start, const SYSTEMTIME& end);
// time + ms (ms >= 0), carried into seconds, minutes and hours; hours wrap at 24.
SYSTEMTIME fnkAddMs(const SYSTEMTIME& time, long ms);
// "h:m:s.ms" or "h:m:s:ms"; the zero record (error reported) for anything else.
SYSTEMTIME fnkParseTime(const QString& text);
// "h:m:s:ms" only.
SYSTEMTIME fnkParseTimeColons(const QString& text);
// "h:m:s.mmm" (no leading zeros, milliseconds with three digits), without ".mmm" when
// noMs is set; a negative field puts "-" in front, with the rest in double quotes when
// quote is set.
QString fnkFormatTime(const SYSTEMTIME& time, bool quote, bool noMs);

// Fields from..to (1-based) of text split at a one-character delimiter, with the
// delimiters between them; from below 1 counts as 1, to below from gives "".
QString fnkGetFields(const QString& text, const QString& delimiter, long from, long to);

// Cuts text (in place) to the part after its last "/"; an empty name shows message 480,
// a name holding one of \ / : * ? " < > | message 482; then 0, else -1.
int fnkCheckFileName(QString& text);
// Creates the folder and every missing parent; true when it exists afterwards.
bool fnkMakeFolder(const QString& path);
// True when a file or folder is at path.
bool fnkPathExists(const QString& path);

namespace core {
// Spaces removed at both ends (tabs and other blanks stay), as the original runtime's
// Trim.
QString trimSpaces(const QString& text);
} // namespace core
