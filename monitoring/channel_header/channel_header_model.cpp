/*
 * Identifies a channel's model label from its TYPE.INI entry and firmware number, decodes that
 * number from a reply's bytes, and formats the channel-count text.
 */
#include "monitoring/channel_header/channel_header_model.h"

#include "platform/vb_number.h"

#include <QStringList>

QString mon::modelLabelFor(const QString& typeIniEntry, int64_t firmwareNumber)
{
    if (typeIniEntry.trimmed().isEmpty())
        return {};
    const QStringList fields = typeIniEntry.split(QLatin1Char(','));
    auto field = [&](int i) { return i < fields.size() ? fields[i].trimmed() : QString(); };
    auto inRange = [&](const QString& base) {
        const double difference = static_cast<double>(firmwareNumber) - plat::vbVal(base);
        // Both bounds are strict: with base 1000, firmware 1500 gives 500 and matches, while
        // firmware 1000 gives 0 and does not.
        return difference > 0 && difference < 9999;
    };
    if (inRange(field(0)))
        return field(1);
    // Without base B there is no second range to try.
    if (field(3).isEmpty())
        return {};
    if (inRange(field(3)))
        return field(4);
    return {};
}

int64_t mon::firmwareNumberOf(const lnk::ByteArray& reply)
{
    int64_t number = 0;
    // Bytes before index 6 are skipped, so a reply of six bytes or fewer gives 0; bytes 0x05 and
    // 0xDC at 6 and 7 give 1500.
    for (size_t i = 6; i < reply.size(); ++i)
        number = number * 256 + reply[i];
    return number;
}

QString mon::channelCountText(double channelCount)
{
    return plat::vbStr(channelCount) + QStringLiteral("CH");
}
