#pragma once
// The stop time of a logging run as hours, minutes and seconds: the three boxes' texts
// from a number of seconds, and the check of what the user typed.
#include <QString>
#include <cstdint>

namespace logstoptime {

enum Field { Hour = 0, Minute = 1, Second = 2 };

struct Parts {
    QString hour, minute, second;
};
// seconds \ 3600, the minutes of the hour, seconds mod 60, as plain whole numbers.
Parts partsOf(int32_t seconds);
// "H h M m S s" for the logging screen's stop-time label.
QString labelText(int32_t seconds);

struct Check {
    bool ok = false;
    int32_t seconds = 0;       // when ok
    long messageId = 0;        // 435 empty, 436 not numeric, 439 out of range
    Field focus = Hour;
    bool select = false;       // the box's text is selected as well
    QString lower, upper;      // the limits shown with message 439
};
// The boxes are tested in order: empty, not numeric, range of each, then the total
// (1 s .. 24 h). decimalChar is the configured decimal character.
Check check(const Parts& typed, const QString& decimalChar);

} // namespace logstoptime
