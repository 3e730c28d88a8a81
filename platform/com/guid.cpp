/*
 * Compares, prints and parses Guid values, and defines the identifiers of this layer's interfaces.
 */
#include "platform/com/com_base.h"
#include "platform/com/control_window.h"
#include "platform/com/dispatch.h"
#include "platform/com/persist.h"

#include <cstring>

namespace qcom {

bool operator==(const Guid& a, const Guid& b)
{
    // data4 is compared as one block of bytes with memcmp.
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3
        && std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

QString Guid::toString() const
{
    // Gives the braced upper-case form with fixed widths, which is the form the registry keys
    // built from it use.
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                             data1, data2, data3, data4[0], data4[1], data4[2], data4[3],
                             data4[4], data4[5], data4[6], data4[7]);
}

std::optional<Guid> Guid::fromString(const QString& text)
{
    QString t = text.trimmed();
    // Braces are optional but must come as a pair; one without the other is rejected.
    if (t.startsWith(QLatin1Char('{')) != t.endsWith(QLatin1Char('}'))) return std::nullopt;
    if (t.startsWith(QLatin1Char('{'))) t = t.mid(1, t.size() - 2);
    // 8-4-4-4-12 hexadecimal digits.
    static const int groups[] = {8, 4, 4, 4, 12};
    // Only five dash-separated groups of exactly 8, 4, 4, 4 and 12 hex digits, in either case, are
    // accepted; surrounding whitespace was trimmed above.
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 5) return std::nullopt;
    QString hex;
    for (int i = 0; i < 5; ++i) {
        if (parts[i].size() != groups[i]) return std::nullopt;
        for (QChar c : parts[i])
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                return std::nullopt;
        hex += parts[i];
    }
    Guid g;
    // The 32 digits are cut by position: e.g. 12345678-9ABC-DEF0-1234-56789ABCDEF0 gives data1
    // 0x12345678, data2 0x9ABC, data3 0xDEF0 and data4 bytes 12 34 56 78 9A BC DE F0.
    g.data1 = hex.mid(0, 8).toUInt(nullptr, 16);
    g.data2 = static_cast<uint16_t>(hex.mid(8, 4).toUInt(nullptr, 16));
    g.data3 = static_cast<uint16_t>(hex.mid(12, 4).toUInt(nullptr, 16));
    for (int i = 0; i < 8; ++i)
        g.data4[i] = static_cast<uint8_t>(hex.mid(16 + 2 * i, 2).toUInt(nullptr, 16));
    return g;
}

// Identifiers of this layer's own interfaces.
const Guid IID_IUnknown = {0xA83AE490, 0x725A, 0x4E4D, {0xB7, 0x11, 0x77, 0x8D, 0x7B, 0xE7, 0xB1, 0x01}};
const Guid IID_IDispatch = {0x4C3381F2, 0x4372, 0x4D88, {0xAC, 0x56, 0xE6, 0x34, 0x8C, 0xD9, 0x55, 0x17}};
const Guid IID_IClassFactory = {0x217FD397, 0x4312, 0x44DE, {0xB3, 0x7A, 0x7D, 0x63, 0x98, 0x50, 0x09, 0xFC}};
const Guid IID_IPersistStreamInit = {0x46A4D5AD, 0x62B0, 0x4FA1, {0x82, 0x0C, 0xD2, 0x17, 0x5E, 0x54, 0x54, 0xAC}};
const Guid IID_IPersistPropertyBag = {0x735F748D, 0x83A6, 0x4D93, {0xB9, 0x03, 0x55, 0x9E, 0xB8, 0x30, 0x26, 0x3A}};
const Guid IID_IControlWindow = {0x9A13301B, 0x38B7, 0x4E26, {0x95, 0x3E, 0xC2, 0x0E, 0x2B, 0x99, 0xDF, 0xB4}};

} // namespace qcom
