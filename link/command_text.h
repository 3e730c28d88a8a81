#pragma once
// The command texts of every command shape (without the frame). Values are rounded to
// whole numbers (halves to the even neighbour) and cut to their field; these raise
// plat::VbError for a value that cannot be converted.
#include <QString>

// "0100" + hex4(|value|) for a negative value, else "0000" + hex4(value).
QString signedValueText(double value);
// hex2(value) + "00".
QString byteValueText(double value);

QString paramReadCommand(const QString& code, int channel);
QString paramWriteCommand(const QString& code, int channel, const QString& valueText);
QString operationCommand(const QString& op, int channel, const QString& info);
QString operationValueCommand(const QString& op, int channel, double value);
QString unitOperationCommand(const QString& op, double argument);
QString areaReadCommand(const QString& area, int channelOrAddress, long count);
// Slot entries: family letter + hex3(number), then hex2(slot) and the unit number as two
// decimal digits.
QString slotNumberText(const QString& family, double number);
QString slotParamReadCommand(const QString& numberText, int slot, int unit);
QString slotParamWriteCommand(const QString& numberText, int slot, int unit, const QString& valueText);
QString slotItemReadCommand(int slot, int unit);
QString slotItemWriteCommand(int slot, int unit, const QString& valueText);
// The value text of a slot parameter write: family "A" and format 0 as a parameter write
// of that format, other families hex8 in any format but 0.
QString slotParamValueText(const QString& family, double value, int format);
QString processTimeReadCommand(int unit);
QString sysParamReadCommand(double number, int unit);
