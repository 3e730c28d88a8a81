#pragma once
// The text a number cell of the digital display shows: five digit places, as many of
// them decimals as the amplifiers show (the configuration's ShowDigit), and the
// overflow patterns "9999E" / "-1999E" for values the five places cannot hold.
#include <QString>

// Decimals shown for a ShowDigit value: 2 → 4, 3 → 3, 4 → 2, 5 → 1, 6 → 0; others 0.
int fnkShowDigitDecimals(int showDigit);

// The cell text of value with `decimals` (0..4) of the five places as decimals and
// decimalChar as the decimal character.
QString fnkFormatCellValue(double value, int decimals, const QString& decimalChar);
// The same with the decimals of configuration set 0 and the configured decimal character.
QString fnkFormatCellValue(double value);
