#pragma once
// Numbers typed into the wizards' fields: the configured decimal character marks the
// decimals, and a value sent to the amplifier must fit its 16-bit magnitude.
#include <QString>

namespace wiz {

// The configured decimal character of typed values (gStrDecimal, else ".").
QChar typedDecimal();
// Strict numeric test with the configured decimal character.
bool isTypedNumber(const QString& text);
// The number of a text that passed isTypedNumber; 0 for any other text.
double typedNumber(const QString& text);
// True when the text holds the configured decimal character.
bool hasDecimalCharacter(const QString& text);

// The largest magnitude a parameter write carries (sign apart).
constexpr double kLargestMagnitude = 65535;
// True when the value, rounded to a whole number as the write rounds it, fits.
bool fitsMagnitude(double deviceValue);

} // namespace wiz
