/*
 * Reads the text lines of a one-shot wave file into a header and a sample buffer, and turns that
 * buffer into the draw blocks, time labels and scale values the viewer shows. Every header key and
 * value is checked, and the first failed check throws a Refusal that parseOneShot catches,
 * returning a NotOneShot result that keeps only the reason. buildBlocks then resamples slot 0 of
 * the buffer into 50-point blocks numbered around the trigger. The trigger's block is 5 ×
 * position: earlier points are filled backwards from it and later points forwards, at a stride
 * taken from msPerDivision and msPerSample. parseOneShot must run first, because buildBlocks reads
 * the baseCount and sampleCount it leaves in the File.
 */
#include "monitoring/wave/oneshot_model.h"

#include "frame/core/common_helpers.h"
#include "link/head_word.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/wave/wave_dat_reader.h"
#include "monitoring/wave/wave_format.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <cmath>

namespace oneshot {

namespace {

constexpr int kMaxFig = 4;
constexpr int kMaxScaleX = 8;
constexpr int kMaxTrigger = 5;
constexpr int kTriggerSamples = 400;   // samples per trigger division of the buffer
constexpr double kFastPeriodUs = 286.875;
constexpr double kSlowPeriodUs = 573.75;

// Carries the message of a failed check. Only parseOneShot catches it, so it never leaves this
// file.
struct Refusal {
    QString reason;
};

[[noreturn]] void refuse(const QString& reason)
{
    throw Refusal{reason};
}

// The header line n (1-based): its key must be the expected one; returns the text after
// the first delimiter.
QString keyed(const QStringList& header, int n, const char* key, const QString& d)
{
    // QStringList::value gives an empty string past the end, so a table too short for line n fails
    // the key test instead of indexing out of range.
    const QString& line = header.value(n - 1);
    const qsizetype at = line.indexOf(d);
    // A line with no delimiter is all key and has an empty value; for example "HOLD" alone passes
    // and returns nothing.
    const QString k = at < 0 ? line : line.left(at);
    if (k != QLatin1String(key))
        refuse(QStringLiteral("line %1 is not %2").arg(n).arg(QLatin1String(key)));
    // Only the first delimiter splits the line; any later delimiters stay in the returned value.
    return at < 0 ? QString() : line.mid(at + d.size());
}

// The whole value must be a number, in the forms a wave file's values take (an exponent
// included, as the general text of a small or large value has it).
double strictNumber(const QString& text, const char* key)
{
    // Only the whole text may be the number; an empty optional means it is not one, and the file
    // is refused.
    const std::optional<double> v = wave::parseDatNumber(text);
    if (!v)
        refuse(QStringLiteral("%1 is not a number").arg(QLatin1String(key)));
    return *v;
}

int32_t wholeIn(double value, int64_t low, int64_t high, const char* key)
{
    // The value is rounded by vbRoundHalfEven, and then both bounds are checked inclusively. A
    // value that gives no rounded result is refused like one out of range.
    const std::optional<int64_t> v = plat::vbRoundHalfEven(value);
    if (!v || *v < low || *v > high)
        refuse(QStringLiteral("%1 is out of range").arg(QLatin1String(key)));
    return static_cast<int32_t>(*v);
}

int32_t leadingWhole(const QString& text, int64_t low, int64_t high, const char* key)
{
    // Unlike strictNumber, nothing here refuses text that vbVal accepts; only the rounded value's
    // range is checked.
    return wholeIn(plat::vbVal(text), low, high, key);
}

bool isTriggerTime(const QString& line, const QString& d)
{
    // A line with no delimiter splits into one field and is never a trigger line; only the exact
    // text in the second field counts.
    const QStringList f = line.split(d);
    return f.size() > 1 && f[1] == QLatin1String("0:0:0.000");
}

// Data and head fields of one data line into a sample.
Sample parseSample(const QString& line, const QString& d, double factor, bool& slotShown)
{
    // Fields 0 and 1 are not read. Slot k has its data in field 2 + 2k and its head in field 3 +
    // 2k, and slot 9's data sits in field 20, so a line whose slots all hold values needs at least
    // 21 fields.
    const QStringList f = line.split(d);
    Sample s;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int dataField = 2 + 2 * slot;
        if (dataField >= f.size())
            refuse(QStringLiteral("a data line has too few fields"));
        // The head stays 0, as Sample{} left it.
        if (f[dataField].trimmed() == QLatin1String("E")) {
            // No value: the slot's head is not read.
            s.data[static_cast<size_t>(slot)] = kNoValue;
            continue;
        }
        // The text value is scaled by the wave factor before rounding; for example, 1.2345 × 10000
        // gives 12345.
        const std::optional<int64_t> v = plat::vbRoundHalfEven(strictNumber(f[dataField], "data") * factor);
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            refuse(QStringLiteral("a data value is out of range"));
        s.data[static_cast<size_t>(slot)] = static_cast<int32_t>(*v);
        if (slot == kSlots - 1)
            break;   // slot 9 has no head field
        const int headField = dataField + 1;
        if (headField >= f.size())
            refuse(QStringLiteral("a data line has too few fields"));
        const double head = plat::vbVal(f[headField]);
        // The bound admits both the signed and the unsigned 32-bit forms of a stored head;
        // fromStored then converts either one.
        if (!std::isfinite(head) || head < INT32_MIN || head > 4294967295.0)
            refuse(QStringLiteral("a head word is out of range"));
        s.head[static_cast<size_t>(slot)] = lnk::HeadWord::fromStored(head).asLong();
        // This is set by any slot from 0 to 8 that holds a value; slot 9 leaves the loop before
        // this point.
        slotShown = true;
    }
    return s;
}

} // namespace

// Index 3 gives 250 only in trigger mode 2 with a nonzero buffer interval. Indexes 6 to 8, and any
// other value, fall back to 200.
double msPerDivision(int32_t scaleX, int32_t triggerMode, int32_t bufferInterval)
{
    switch (scaleX) {
    case 0: return 20;
    case 1: return 50;
    case 2: return 100;
    case 3: return triggerMode == 2 && bufferInterval != 0 ? 250 : 200;
    case 4: return 500;
    case 5: return 1000;
    default: return 200;
    }
}

double msPerSample(int32_t scaleX, int32_t triggerMode, int32_t bufferInterval)
{
    // Example: in mode 2 with a nonzero interval, a sample takes 0.286875 × 10 = 2.86875 ms. In
    // another mode with index 4, it takes 0.57375 × 5, the same 2.86875 ms. In that mode with
    // index 0, it takes 0.57375 ms.
    const double period = (triggerMode == 2 ? kFastPeriodUs : kSlowPeriodUs) / 1000.0;
    if (triggerMode == 2)
        return period * (bufferInterval != 0 ? 10 : 2);
    return scaleX >= 3 && scaleX <= 5 ? period * 5 : period;
}

ReadResult parseOneShot(const QStringList& lines, const QString& d, const Current& current)
{
    ReadResult result;
    try {
        const QString title = QString::fromLatin1(wave::kOneShotTitle);
        if (lines.isEmpty() || lines[0] != title)
            refuse(QStringLiteral("not a one-shot file"));
        if (d.isEmpty())
            refuse(QStringLiteral("no delimiter"));
        qsizetype i = 1;
        // Repeated title lines after the first are skipped.
        while (i < lines.size() && lines[i] == title)
            ++i;
        File& file = result.file;
        while (i < lines.size() && lines[i].startsWith(QLatin1Char('#')))
            file.comment += lines[i++];
        // Table line n is header line n, and the data start at line kFirstDataLine; the table
        // holds no more than kMaxLines lines.
        const QStringList table = lines.mid(i, kMaxLines);
        const int read = static_cast<int>(table.size());
        Header& h = file.header;

        // Lines 1, 9, 8, 14, 15 first: the file must suit the current channel.
        h.intensityMode = leadingWhole(keyed(table, 1, "INTENSITY MODE", d), INT32_MIN, INT32_MAX, "INTENSITY MODE");
        h.fig = leadingWhole(keyed(table, 9, "FIG", d), 0, kMaxFig, "FIG");
        keyed(table, 8, "HOLD", d);
        h.triggerMode = leadingWhole(keyed(table, 14, "TRIGGER MODE", d), INT16_MIN, INT16_MAX, "TRIGGER MODE");
        h.bufferInterval = leadingWhole(keyed(table, 15, "BUFFER INTERVAL", d), INT16_MIN, INT16_MAX, "BUFFER INTERVAL");
        // Intensity is compared by the class fnkIsIntensityMode gives, not by the raw value. The
        // early return keeps the partly read header and leaves the reason empty.
        if (fnkIsIntensityMode(h.intensityMode) != fnkIsIntensityMode(current.intensityMode)) {
            result.verdict = Verdict::IntensityDiffers;
            return result;
        }
        // A different decimal code stops an online read. Offline, the read goes on and figChanged
        // tells the caller to rescale.
        if (h.fig != current.point) {
            if (current.online) {
                result.verdict = Verdict::FigDiffersOnline;
                return result;
            }
            result.figChanged = true;
        }

        h.centre = strictNumber(keyed(table, 2, "OFFSET", d), "OFFSET");
        keyed(table, 3, "WAVE OFFSET", d);
        h.scaleX = wholeIn(strictNumber(keyed(table, 4, "WIDTH SCALE", d), "WIDTH SCALE"), 0, kMaxScaleX, "WIDTH SCALE");
        h.scaleY = wholeIn(strictNumber(keyed(table, 5, "HEIGHT SCALE", d), "HEIGHT SCALE"), 0, kScaleYIndexMax,
                           "HEIGHT SCALE");
        h.top = strictNumber(keyed(table, 6, "HEIGHT TOP", d), "HEIGHT TOP");
        h.bottom = strictNumber(keyed(table, 7, "HEIGHT BOT", d), "HEIGHT BOT");
        h.trigger = wholeIn(strictNumber(keyed(table, 12, "ONESHOT ICHI", d), "ONESHOT ICHI"), 0, kMaxTrigger,
                            "ONESHOT ICHI");
        const std::optional<int64_t> start = wave::parseClock(keyed(table, 17, "START TIME", d));
        if (!start)
            refuse(QStringLiteral("START TIME is damaged"));
        // The parsed clock value is added to an all-zero SYSTEMTIME.
        h.start = wave::shiftedTime(SYSTEMTIME{}, *start);

        const double s = msPerDivision(h.scaleX, h.triggerMode, h.bufferInterval);
        const double r = msPerSample(h.scaleX, h.triggerMode, h.bufferInterval);
        // This is the trigger sample's index when the buffer holds every division before it; for
        // example, trigger 2 gives 800.
        file.baseCount = kTriggerSamples * h.trigger;
        // A file with fewer samples than the five divisions hold is drawn all the same:
        // the divisions show no value where it has none.

        // W: the last trigger line among the data lines that leave 20 lines after them.
        // Without one the file's first sample is put at the left edge of the plot (the
        // trigger's divisions before it), so that what the file holds is drawn.
        int w = -1;
        // The last trigger line wins. w is its distance from the first data line, so the trigger
        // lands at baseCount.
        for (int line = kFirstDataLine; line <= read - 20; ++line) {
            if (isTriggerTime(table[line - 1], d))
                w = line - kFirstDataLine;
        }
        if (w < 0)
            w = static_cast<int>(plat::vbRoundHalfEven(s * h.trigger / r).value_or(0));
        // Example: a baseCount of 800 with w = 139 puts the first data line at sample 661. If
        // first is negative and there are few data lines, total is clamped to 0 and the buffer is
        // empty.
        const int64_t first = int64_t{file.baseCount} - w;   // sample of line 21
        const int dataLines = std::max(0, read - kFirstDataLine + 1);
        const int64_t total = std::max<int64_t>(0, first + dataLines);
        file.samples.assign(static_cast<size_t>(total), Sample{});
        // Samples before the file's first line hold no value, and their heads stay 0.
        for (int64_t k = 0; k < std::min<int64_t>(first, total); ++k)
            file.samples[static_cast<size_t>(k)].data.fill(kNoValue);
        bool triggerSeen = false;
        for (int n = 0; n < dataLines; ++n) {
            const QString& line = table[kFirstDataLine - 1 + n];
            const int64_t index = first + n;
            // A trigger line too late in the file would put samples before the buffer.
            if (index < 0)
                continue;
            file.samples[static_cast<size_t>(index)] = parseSample(line, d, current.waveFactor, file.slotShown);
            if (!triggerSeen && isTriggerTime(line, d)) {
                triggerSeen = true;
                // baseCount moves to the first trigger line placed in the buffer. When the file
                // has several, this can come before the one w was taken from.
                file.baseCount = static_cast<int32_t>(index);
            }
        }
        // This is first + read − kFirstDataLine, using the first trigger guess rather than the
        // moved baseCount; it works out to total − 1 once the file reaches the first data line.
        const int64_t count = int64_t{read} + kTriggerSamples * h.trigger - w - kFirstDataLine;
        file.sampleCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, total));
        result.verdict = Verdict::Ok;
    } catch (const Refusal& refusal) {
        // A refusal clears everything, so the verdict is NotOneShot and figChanged is false; only
        // the reason is kept.
        result = ReadResult{};
        result.reason = refusal.reason;
    }
    return result;
}

Block Blocks::shown(int number) const
{
    // buildBlocks numbers its blocks from 1, so any number outside the data falls to block 0,
    // which is absent. That gives an empty block: no values and heads of 0.
    if (number < startBlock || number > endBlock)
        number = 0;
    const auto it = blocks.find(number);
    if (it != blocks.end())
        return it->second;
    Block empty;
    empty.data.fill(kNoValue);
    return empty;
}

Blocks buildBlocks(const File& file, int channel)
{
    Blocks b;
    // Every point of slot 0 is drawn on trace slot 0 (unit 0, the channel given), whatever
    // unit and channel its own head names; a reset mark stays one.
    auto traceHead = [channel](int32_t stored) {
        // A unit of 0xFF marks a reset and is returned as it was stored. Any other head is rebuilt
        // with unit 0 and the given channel, keeping its remaining fields.
        const lnk::HeadWord h{static_cast<uint32_t>(stored)};
        if (h.unit() == 0xFF)
            return stored;
        return lnk::HeadWord::ofSample({0, channel, h.timing(), h.low(), h.pass(), h.high(), h.over()}).asLong();
    };
    const Header& h = file.header;
    const int p = h.trigger;
    const double s = msPerDivision(h.scaleX, h.triggerMode, h.bufferInterval);
    const double r = msPerSample(h.scaleX, h.triggerMode, h.bufferInterval);
    // Example: with trigger 2, block 10 ends at the trigger, and the defaults below run from block
    // 9 to block 13.
    b.baseBlock = 5 * p;
    const int64_t sampleCount = std::min<int64_t>(file.sampleCount, static_cast<int64_t>(file.samples.size()));
    auto sampleAt = [&](int64_t index, bool& missing) {
        missing = index < 0 || index >= sampleCount;
        return missing ? Sample{} : file.samples[static_cast<size_t>(index)];
    };
    auto blockOf = [&](int number) -> Block& {
        auto [it, made] = b.blocks.try_emplace(number);
        if (made) {
            it->second.data.fill(kNoValue);
            it->second.head.fill(traceHead(0));
            ++b.count;
        }
        return it->second;
    };
    b.startBlock = b.baseBlock - p + 1;
    b.startPoint = 0;
    b.endBlock = b.baseBlock + (5 - p);
    b.endPoint = kBlockPoints - 1;
    // Before the trigger, backwards from the trigger's block.
    bool startMarked = false;
    for (int t = 1; t <= kBlockPoints * p; ++t) {
        // s / 50 is the milliseconds per plot point, so the offset is t points converted to
        // samples. For example, with s = 200 and r = 2.86875, t = 1 gives trunc(1.39 + 0.5) = 1,
        // which is sample baseCount − 1.
        const int64_t index = file.baseCount - static_cast<int64_t>(std::trunc(s / 50 * t / r + 0.5));
        const int number = b.baseBlock - (t - 1) / kBlockPoints;
        // t = 1 is the last point of the trigger's block, t = 50 its first point, and t = 51 the
        // last point of the block before it.
        const int point = kBlockPoints - 1 - (t - 1) % kBlockPoints;
        Block& block = blockOf(number);
        bool missing = false;
        const Sample sample = sampleAt(index, missing);
        // The first index found below the buffer, walking backwards, becomes the start. That point
        // and all earlier ones keep no value, while indexes at or past sampleCount are drawn as
        // missing.
        if (missing && index < 0) {
            if (!startMarked) {
                startMarked = true;
                b.startBlock = number;
                b.startPoint = point;
            }
            continue;
        }
        block.data[static_cast<size_t>(point)] = missing ? kNoValue : sample.data[0];
        block.head[static_cast<size_t>(point)] = traceHead(missing ? 0 : sample.head[0]);
    }
    if (p == 0) {
        b.startBlock = 1;
        b.startPoint = 0;
    }
    // After the trigger, forwards from the next block.
    bool endMarked = false;
    for (int t = 0; t < kBlockPoints * (5 - p); ++t) {
        // t = 0 is the trigger sample itself, so it is the first point of the block after
        // baseBlock.
        const int64_t index = file.baseCount + static_cast<int64_t>(std::trunc(s / 50 * t / r + 0.5));
        const int number = b.baseBlock + 1 + t / kBlockPoints;
        const int point = t % kBlockPoints;
        Block& block = blockOf(number);
        bool missing = false;
        const Sample sample = sampleAt(index, missing);
        // The first sample past sampleCount marks the end. Later points are skipped, but their
        // blocks are still made, holding no values.
        if (missing) {
            if (!endMarked) {
                endMarked = true;
                b.endBlock = number;
                b.endPoint = point;
            }
            continue;
        }
        block.data[static_cast<size_t>(point)] = sample.data[0];
        block.head[static_cast<size_t>(point)] = traceHead(sample.head[0]);
    }
    if (p == 5) {
        // With no divisions after the trigger the forward loop does not run, so the end is fixed
        // at the last point of block 25, which is 5 × 5.
        b.endBlock = 25;
        b.endPoint = kBlockPoints - 1;
    }
    return b;
}

int scrollForTrigger(int32_t trigger)
{
    // Example: trigger 2 gives 9, which is 4p + 1, the first block before the trigger, so the five
    // shown blocks span the whole plot.
    return 4 * std::clamp(trigger, 0, 5) + 1;
}

std::array<double, 6> timeLabels(const mon::GraphModel& model, int32_t scaleX, int32_t triggerMode, int32_t bufferInterval, int scroll,
                                 int baseBlock)
{
    (void)triggerMode;
    (void)bufferInterval;
    const double per = static_cast<double>(fnkGetScale(model, scaleX));
    std::array<double, 6> labels{};
    for (int i = 0; i < 6; ++i)
        labels[static_cast<size_t>(i)] = mon::fourDecimals(per * (scroll - baseBlock - 1 + i));
    return labels;
}

double snapCentre(double centre, int scaleIndex, double minimum, double maximum)
{
    double step = 1;
    double factor = 1;
    // An index with no step is only held within the limits, not moved onto the grid.
    if (!fnkScaleYStepOf(scaleIndex, step, factor))
        return std::clamp(centre, std::min(minimum, maximum), std::max(minimum, maximum));
    // Work on whole numbers: the step times a power of ten that makes it whole.
    double scale = 1;
    // Example: a step of 0.005 takes the scale 1000, which makes the unit 5.
    if (step <= 0.0001)
        scale = 100000;
    else if (step <= 0.001)
        scale = 10000;
    else if (step <= 0.01)
        scale = 1000;
    else if (step <= 0.1)
        scale = 100;
    else if (step <= 1)
        scale = 10;
    // The whole-number part (a tiny nudge keeps 0.0003 x 100000 from becoming 29).
    const double scaled = centre * scale;
    // trunc drops any digits finer than the scale. Example: 0.0123 with step 0.005 scales to 12.3,
    // which gives whole 12, below 10 and a remainder of 2 ≤ 2.5, so the result is 0.010. A tie
    // stays on the lower value.
    const double whole = std::trunc(scaled + std::copysign(1e-7, scaled));
    const double unit = static_cast<double>(plat::vbRoundHalfEven(step * scale).value_or(1));
    const double below = std::floor(whole / unit) * unit;
    double value = (whole - below > unit / 2 ? below + unit : below) / scale;
    // Held within the limits, on the grid.
    const double low = std::min(minimum, maximum);
    const double high = std::max(minimum, maximum);
    if (value > high)
        value = std::floor(high / step + 1e-9) * step;
    if (value < low)
        value = std::ceil(low / step - 1e-9) * step;
    return mon::fourDecimals(value);
}

int timeCursorPosition(double timeMs, double firstLabel, int32_t scaleX)
{
    static const double kPerDivision[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    // The plot has 50 points per division. Example: at 200 ms per division, a time 100 ms after
    // the first label gives position 25.
    const double per = scaleX >= 0 && scaleX <= 8 ? kPerDivision[scaleX] : 500;
    const double position = (timeMs - firstLabel) / (per / 50);
    // The clamp keeps an extreme time from overflowing the conversion to int.
    return static_cast<int>(std::clamp(core::roundDecimalNumber(position, 1, 1), -1e6, 1e6));
}

} // namespace oneshot
