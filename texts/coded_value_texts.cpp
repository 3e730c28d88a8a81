#include "texts/coded_value_texts.h"
#include "lang/message_ids.h"

namespace texts {

namespace {
// The two measures and the four measuring ranges a measure code names.
constexpr long kMeasureTextFirst = 752;
constexpr int kMeasureTextCount = 2;
constexpr long kRangeTextFirst = 754;
constexpr int kRangeTextCount = 4;
} // namespace

long onOffTextId(int32_t code, bool unlistedOn)
{
    if (code == 0 || code == 1)
        return code == 1 ? msg::kOn : msg::kOff;
    return unlistedOn ? msg::kOn : msg::kOff;
}

QString measureModeText(int32_t code, const std::function<QString(long)>& text)
{
    if (code < 0 || code >= kMeasureTextCount * kRangeTextCount)
        return {};
    return text(kMeasureTextFirst + code % kMeasureTextCount) + QLatin1Char(' ')
           + text(kRangeTextFirst + code / kMeasureTextCount);
}

} // namespace texts
