/*
 * Converts a stop time between a count of seconds and the hour, minute and second texts of three
 * boxes, and checks what the user typed. check stops at the first problem and reports the message
 * id, the box to focus and the limits to show, so its caller only has to display the result.
 */
#include "monitoring/logging/log_stop_time.h"

#include "platform/vb_number.h"

namespace logstoptime {

// Example 3725 s: hours 3725 / 3600 = 1, minutes ((3725 - 5) % 3600) / 60 = 2, seconds 5. An input
// of 86400 gives 24, 0, 0.
Parts partsOf(int32_t s)
{
    return {plat::vbStr(int64_t{s / 3600}), plat::vbStr(int64_t{((s - s % 60) % 3600) / 60}),
            plat::vbStr(int64_t{s % 60})};
}

QString labelText(int32_t seconds)
{
    const Parts p = partsOf(seconds);
    return p.hour + QStringLiteral(" h ") + p.minute + QStringLiteral(" m ") + p.second + QStringLiteral(" s");
}

Check check(const Parts& typed, const QString& decimalChar)
{
    Check out;
    // Only the first character of the configured decimal text is used, and '.' when that text is
    // empty.
    const QChar decimal = decimalChar.isEmpty() ? QLatin1Char('.') : decimalChar.at(0);
    const QString* texts[3] = {&typed.hour, &typed.minute, &typed.second};
    // The empty and numeric tests run box by box, so the first failing box wins: hours "x" with
    // empty minutes reports 436 on hours.
    for (int f = 0; f < 3; ++f) {
        out.focus = static_cast<Field>(f);
        if (texts[f]->isEmpty()) {
            out.messageId = 435;
            return out;
        }
        if (!plat::vbIsNumeric(*texts[f], decimal)) {
            out.messageId = 436;
            return out;
        }
    }
    int64_t values[3];
    for (int f = 0; f < 3; ++f) {
        QString text = *texts[f];
        // The configured decimal becomes '.' before parsing, and the value is rounded half to
        // even, so "1.5" gives 2 and "2.5" gives 2. A value that cannot be rounded becomes
        // INT64_MAX so that it fails the range test below.
        text.replace(decimal, QLatin1Char('.'));
        const auto rounded = plat::vbRoundHalfEven(plat::vbVal(text));
        values[f] = rounded ? *rounded : INT64_MAX;
    }
    // Each box is first held to its own range, and message 439 then shows 0 and that box's upper
    // limit.
    const int64_t upper[3] = {24, 59, 59};
    for (int f = 0; f < 3; ++f) {
        if (values[f] < 0 || values[f] > upper[f]) {
            out.messageId = 439;
            out.focus = static_cast<Field>(f);
            out.select = true;
            out.lower = QStringLiteral("0");
            out.upper = plat::vbStr(upper[f]);
            return out;
        }
    }
    // Hours may be 24 on their own, so the total enforces 00:00:01 to 24:00:00: 24 h 0 m 1 s is
    // 86401 and fails, as does 0:0:0, and the focus then goes to hours.
    const int64_t total = values[0] * 3600 + values[1] * 60 + values[2];
    if (total < 1 || total > 86400) {
        out.messageId = 439;
        out.focus = Hour;
        out.select = true;
        out.lower = QStringLiteral("00:00:01");
        out.upper = QStringLiteral("24:00:00");
        return out;
    }
    out.ok = true;
    out.seconds = static_cast<int32_t>(total);
    return out;
}

} // namespace logstoptime
