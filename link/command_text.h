#pragma once
// The command texts of every command shape (without the frame). Values are rounded to
// whole numbers (halves to the even neighbour) and cut to their field; these raise
// plat::VbError for a value that cannot be converted.
#include <QString>

namespace lnk {

struct SystemImage;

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

// The graph's output selection ("A010" of the unit): the wave in hex2, then the judgement
// unit it follows in hex without leading zeros (a negative unit as its 32 bits).
QString graphOutputCommand(int unit, int wave, int judgeUnit);
// The graph's wave count ("A011" of the unit): hex4 of the count with its two bytes
// swapped (3 waves: "0300").
QString graphWaveCountCommand(int unit, int waveCount);

// The variable-area read prefix of the live-value timers for the amplifier on a channel:
// "0101" + the live area of its type.
QString liveReadPrefix(const SystemImage& image, int channel);
// The scaling windows' live read of one element of a channel: area "C0" for the types
// that read it wide, else the live-value timers' prefix (gStrVarReadCmd).
QString scalingLiveCommand(int ampType, int channel, const QString& livePrefix);

} // namespace lnk
