#include "monitoring/wave/wave_format.h"

#include "frame/core/common_helpers.h"
#include "link/head_word.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <cmath>

namespace wave {

namespace {

constexpr int32_t kRing = 20000;
constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;

// The single-bit fields of a row (Timing, LOW, PASS, HIGH, OVER, the hold bits, Warning
// and Attention) come only from a positive word: a word of 0 or below gives 0 for all.
bool rowBit(lnk::HeadWord h, bool bit)
{
    return h.asLong() > 0 && bit;
}

QString bitText(bool bit)
{
    return bit ? QStringLiteral("1") : QStringLiteral("0");
}

// The HOLD column: " " while the hold display is off.
QString holdField(lnk::HeadWord h, bool holdDisplayOn)
{
    if (!holdDisplayOn)
        return QStringLiteral(" ");
    const bool b31 = rowBit(h, h.bit(31));
    const bool b30 = rowBit(h, h.bit(30));
    if (!b31 && b30)
        return QStringLiteral("1");
    if (b31 && !b30)
        return QStringLiteral("0");
    if (!b31 && !b30)
        return rowBit(h, h.bit(29)) ? QStringLiteral("0") : QStringLiteral("1");
    return QStringLiteral(" ");
}

} // namespace

QString datFields(double value, double head, const DatRowContext& context, const QString& d)
{
    const lnk::HeadWord h = lnk::HeadWord::fromStored(head);
    const QString data = (value == kNoValue || value == kNoValueCode) ? QStringLiteral("E") : plat::vbStr(value);
    const int code = h.judgementCode();
    // A sample without a record of its own belongs to the wave's output all the same.
    const int channel = h.output() >= 1 ? h.output() : context.waveOutput + 1;
    return data + d + bitText(rowBit(h, h.timingInput())) + d + bitText(rowBit(h, code == 1)) + d
        + bitText(rowBit(h, code == 2)) + d + bitText(rowBit(h, code == 3)) + d + holdField(h, context.holdDisplayOn)
        + d + QStringLiteral("0") + d + plat::vbStr(int64_t{channel}) + d
        + plat::vbStr(int64_t{context.judgeUnitBase} + channel - 1);
}

QString userCell(double value, double head, bool particleType, const QString& d)
{
    QString cell;
    if (value == kNoValue)
        cell = QStringLiteral("E");
    else if (value == kNoValueCode)
        cell = QStringLiteral("-");
    else
        cell = plat::vbStr(value);
    if (particleType) {
        const lnk::HeadWord h = lnk::HeadWord::fromStored(head);
        cell += d + bitText(rowBit(h, h.warning())) + d + bitText(rowBit(h, h.attention()));
    }
    return cell;
}

std::vector<int> listedOutputs(const QString& list, const QString& delimiter)
{
    std::vector<int> outputs;
    const QStringList entries = delimiter.isEmpty() ? QStringList{list} : list.split(delimiter);
    for (const QString& entry : entries) {
        if (!plat::vbIsNumeric(entry))
            break;
        const std::optional<int32_t> n = plat::vbCLng(plat::vbVal(entry));
        if (!n)
            break;
        outputs.push_back(*n);
    }
    return outputs;
}

QString timeText(const SYSTEMTIME& time, bool withMs)
{
    return fnkFormatTime(time, false, !withMs);
}

SYSTEMTIME shiftedTime(const SYSTEMTIME& time, int64_t ms)
{
    const int64_t start = ((static_cast<int64_t>(time.wHour) * 60 + time.wMinute) * 60 + time.wSecond) * 1000
        + time.wMilliseconds;
    int64_t total = (start + ms) % kMsPerDay;
    if (total < 0)
        total += kMsPerDay;
    SYSTEMTIME t;
    t.wMilliseconds = static_cast<int16_t>(total % 1000);
    total /= 1000;
    t.wSecond = static_cast<int16_t>(total % 60);
    total /= 60;
    t.wMinute = static_cast<int16_t>(total % 60);
    t.wHour = static_cast<int16_t>(total / 60);
    return t;
}

RowSelection selectRows(const RingPosition& p)
{
    const int64_t e = std::clamp(p.plotStep, 1, 20);
    const int64_t w = std::clamp<int32_t>(p.writeIndex, 0, kRing - 1);
    const int64_t b = std::clamp<int32_t>(p.blockCount, 0, 20);
    int64_t rest = w % (e * 50);
    if (rest == 0 && p.blockLead == 0)
        rest = e * 50;
    int64_t shown = (b * 50 - 50) * e + rest;
    int64_t start = 0;
    if (p.blockLead == 0) {
        start = w - shown;
        if (p.scaleFlag == 1 || p.scaleFlag == 2) {
            // Onto the plot-step grid of the time axis, as the rebuild of the blocks did.
            const int64_t phase = (static_cast<int64_t>(p.timeBase) + 10 * start) % (e * 500);
            const double move = static_cast<double>(e * 50) - static_cast<double>(phase) / 10.0;
            const double moved = p.scaleFlag == 1 ? static_cast<double>(start) - move : static_cast<double>(start) + move;
            start = plat::vbRoundHalfEven(moved).value_or(0);
            shown = w - start;
        }
        if (start < 0)
            start += kRing;
    }
    start = std::clamp<int64_t>(start, 0, kRing - 1);
    RowSelection rows;
    if (p.waveCount < e * 1000) {
        rows.first = 0;
        rows.count = static_cast<int32_t>(w);
    } else {
        rows.first = static_cast<int32_t>(start);
        rows.count = static_cast<int32_t>(std::clamp<int64_t>(shown, 0, kRing));
    }
    // Ring index i holds sample timeBase / 10 + i of this lap, or of the lap before it
    // when i lies at or beyond the write index.
    const int64_t lap = rows.first < w ? 0 : -kRing;
    rows.firstSample = static_cast<int64_t>(p.timeBase) / 10 + lap + rows.first;
    return rows;
}

} // namespace wave
