#pragma once
// Numbers as the windows show them and as the user types them: with the decimal
// character chosen in Configuration (gStrDecimal; "." while none is set). Every text
// box, label, list and message insertion that shows a number, and every check and
// reader of a typed number, goes through here, so that what a window shows it takes
// back unchanged. Files keep their own rules (most write "."), and so do the texts the
// amplifiers exchange.
#include <QString>

namespace core {

// The decimal character of shown and typed numbers.
QChar userDecimal();

// A number text made with "." (plat::vbStr, plat::vbFormat, fnkFormatByPoint, …) as a
// window shows it.
QString shownText(QString pointText);
// A text that holds numbers among words (a language text such as "0.5 /div" or
// "Example: 12.345"): each "." that stands between two digits becomes the user's decimal
// character.
QString shownNumbersIn(QString text);
// The general text of a value (at most 15 significant digits) as a window shows it.
QString shownNumber(double value);

// A typed text: optional sign, digits, at most one user decimal character.
bool isTypedNumber(const QString& text);
// The value of a typed text; VbError 13 (type mismatch) for a text that is no number.
double typedNumber(const QString& text);
// The typed text with "." in place of the user's decimal character, for readers that
// take the leading number of a text.
QString pointText(QString typedText);

} // namespace core
