#pragma once
// The time record of the time helpers: a time of day with milliseconds. The date fields
// exist for the record's shape and stay 0 in every record the helpers return. Fields are
// signed: a difference of two times may come out negative.
#include <cstdint>

struct SYSTEMTIME {
    int16_t wYear = 0;
    int16_t wMonth = 0;
    int16_t wDayOfWeek = 0;
    int16_t wDay = 0;
    int16_t wHour = 0;
    int16_t wMinute = 0;
    int16_t wSecond = 0;
    int16_t wMilliseconds = 0;

    bool operator==(const SYSTEMTIME&) const = default;
};
