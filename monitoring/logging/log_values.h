#pragma once
// The texts of a logging row: measured values with their special codes, the sampling
// and scale texts of the logging screen, and the DAY and TIME columns.
#include <QChar>
#include <QDate>
#include <QString>
#include <cstdint>

namespace logvalues {

constexpr int64_t kValueError = 2147483646;    // the amplifier reports an error: "E"
constexpr int64_t kValueNoData = 2147483647;   // no data: "-"

// "E" for kValueError, "-" for kValueNoData, else value / factor with the pattern of the
// decimal code (0 "#0.0000" .. 4 "#0") and the given decimal character.
QString valueText(int64_t value, double factor, long point, QChar decimal);

// The decimal character of the values in a row: the configured one, unless it equals
// the field delimiter; then "." (or "," when the delimiter is ".").
QChar rowDecimalChar(const QString& configuredDecimal, const QString& delimiter);

// Seconds of an entry text of the logging screen: a number followed by "sec", "min",
// "hour" or "day"; 0 for a text without one of these words.
long secondsOfText(const QString& text);
// The number and the unit word of such a text ("10sec" gives 10 and "sec").
void splitScaleText(const QString& text, double& number, QString& unit);

// DAY column: "yyyy/m/d" without leading zeros.
QString dayText(const QDate& date);
// TIME column: "h:m:s" without leading zeros.
QString clockText(int hour, int minute, int second);
// Elapsed milliseconds as "h:m:s"; the hours wrap after 23.
QString elapsedText(int64_t elapsedMs);

} // namespace logvalues
