/*
 * Composes the text of each command shape by joining fixed prefixes, the caller's codes and hex or
 * decimal fields from hexN, hexRounded and vbFormat; no frame bytes are added here. The parameter
 * shapes share the "8001" tail, and the slot shapes put hex2 of the slot and a two-digit decimal
 * unit in front of it. slotParamValueText picks the value text (signed, byte or hex8) by format
 * and family, and that text is appended to write commands. The graph and live-read helpers at the
 * end build on these shapes together with the amplifier catalogue.
 */
#include "link/command_text.h"

#include "link/amp_catalogue.h"
#include "link/hex_text.h"
#include "link/link_types.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <cmath>

namespace {

const QString kParamTail = QStringLiteral("8001");

// The unit number as a fixed count of decimal digits.
QString decimalDigits(int value, int digits)
{
    // The pattern of `digits` zeros pads on the left, so unit 3 with two digits gives "03".
    return plat::vbFormat(static_cast<double>(value), QString(digits, QLatin1Char('0')));
}

} // namespace

QString lnk::signedValueText(double value)
{
    // The sign has its own four-character field, with the magnitude after it; -5 gives "0100"
    // followed by hex4(5), so "01000005".
    const QString sign = value < 0 ? QStringLiteral("0100") : QStringLiteral("0000");
    return sign + lnk::hexRounded(std::fabs(value), 4);
}

QString lnk::byteValueText(double value)
{
    // The value fills the first two hex digits, then "00" follows; 5 gives "0500".
    return lnk::hexRounded(value, 2) + QStringLiteral("00");
}

QString lnk::paramReadCommand(const QString& code, int channel)
{
    // Code "8002" on channel 1 gives "0201" + "8002" + "0001" + "8001".
    return QStringLiteral("0201") + code + lnk::hexN(int64_t{channel}, 4) + kParamTail;
}

QString lnk::paramWriteCommand(const QString& code, int channel, const QString& valueText)
{
    return QStringLiteral("0202") + code + lnk::hexN(int64_t{channel}, 4) + kParamTail + valueText;
}

QString lnk::operationCommand(const QString& op, int channel, const QString& info)
{
    return QStringLiteral("3005") + op + lnk::hexN(int64_t{channel}, 2) + info;
}

QString lnk::operationValueCommand(const QString& op, int channel, double value)
{
    // Only the magnitude is sent; the sign of value is lost, unlike signedValueText.
    return QStringLiteral("3005") + op + lnk::hexN(int64_t{channel}, 2) + lnk::hexRounded(std::fabs(value), 4);
}

QString lnk::unitOperationCommand(const QString& op, double argument)
{
    // The channel field is fixed at "00".
    return QStringLiteral("3005") + op + QStringLiteral("00") + lnk::hexRounded(argument, 4);
}

QString lnk::areaReadCommand(const QString& area, int channelOrAddress, long count)
{
    return QStringLiteral("0101") + area + lnk::hexN(int64_t{channelOrAddress}, 4) + QStringLiteral("00")
           + lnk::hexN(int64_t{count}, 4);
}

QString lnk::slotNumberText(const QString& family, double number)
{
    return family + lnk::hexRounded(number, 3);
}

QString lnk::slotParamReadCommand(const QString& numberText, int slot, int unit)
{
    return QStringLiteral("0201") + numberText + lnk::hexN(int64_t{slot}, 2) + decimalDigits(unit, 2)
           + kParamTail;
}

QString lnk::slotParamWriteCommand(const QString& numberText, int slot, int unit, const QString& valueText)
{
    return QStringLiteral("0202") + numberText + lnk::hexN(int64_t{slot}, 2) + decimalDigits(unit, 2)
           + kParamTail + valueText;
}

QString lnk::slotItemReadCommand(int slot, int unit)
{
    // Slot items use "8001" both as the parameter code and as the tail.
    return QStringLiteral("0201") + kParamTail + lnk::hexN(int64_t{slot}, 2) + decimalDigits(unit, 2)
           + kParamTail;
}

QString lnk::slotItemWriteCommand(int slot, int unit, const QString& valueText)
{
    return QStringLiteral("0202") + kParamTail + lnk::hexN(int64_t{slot}, 2) + decimalDigits(unit, 2)
           + kParamTail + valueText;
}

QString lnk::slotParamValueText(const QString& family, double value, int format)
{
    // FormatSigned is tested first, so family "A" also gets the signed text in that format.
    if (format == FormatSigned)
        return lnk::signedValueText(value);
    if (family == QLatin1String("A"))
        return lnk::byteValueText(value);
    // Every other family and format takes eight hex digits with no separate sign field.
    return lnk::hexRounded(value, 8);
}

QString lnk::processTimeReadCommand(int unit)
{
    // Has the same shape as areaReadCommand with area "81", the unit as the address and a count of
    // 1.
    return QStringLiteral("010181") + lnk::hexN(int64_t{unit}, 4) + QStringLiteral("000001");
}

QString lnk::sysParamReadCommand(double number, int unit)
{
    // Unlike the slot commands, the unit here takes four decimal digits.
    return QStringLiteral("0201A") + lnk::hexRounded(number, 3) + decimalDigits(unit, 4) + kParamTail;
}

namespace lnk {

namespace {
// Hexadecimal text without leading zeros ("4", "2F"; a negative value as its 32 bits).
QString hexPlain(int value)
{
    // A negative value is written with all eight digits of its 32 bits.
    if (value < 0)
        return lnk::hexN(value, 8);
    int digits = 1;
    // Adds a digit while bits remain above those counted. For 0x2F, 0x2F >> 4 = 2 gives two
    // digits, then 0x2F >> 8 = 0 stops, giving "2F"; 0 gives "0".
    while (digits < 8 && (value >> (4 * digits)) != 0)
        ++digits;
    return lnk::hexN(value, digits);
}
} // namespace

QString graphOutputCommand(int unit, int wave, int judgeUnit)
{
    return lnk::paramWriteCommand(QStringLiteral("A010"), unit, lnk::hexN(wave, 2) + hexPlain(judgeUnit));
}

QString graphWaveCountCommand(int unit, int waveCount)
{
    const QString count = lnk::hexN(waveCount, 4);
    // The two bytes are swapped: count 3 gives "0003", then "03" + "00" = "0300".
    return lnk::paramWriteCommand(QStringLiteral("A011"), unit, count.mid(2, 2) + count.left(2));
}

QString liveReadPrefix(const SystemImage& image, int channel)
{
    return QStringLiteral("0101") + QLatin1String(ampTypeRowOf(image, channel).liveArea);
}

QString scalingLiveCommand(int ampType, int channel, const QString& livePrefix)
{
    // Wide types ignore livePrefix and read area "C0"; either prefix then takes hex4(channel),
    // "00" and a count of "0001".
    const QString prefix = ampTypeRow(ampType).wideLiveReply ? QStringLiteral("0101C0") : livePrefix;
    return prefix + lnk::hexN(channel, 4) + QStringLiteral("00") + QStringLiteral("0001");
}

} // namespace lnk
