/*
 * Reads a saved wave file, given as its text lines and field delimiter, into a DatFile, and turns
 * the parsed rows into the arrays a ring holds. parseWaveDat checks the title, finds the first
 * data row, and reads the comment and the header keys through Reader. It then parses up to
 * kRingRows rows with parseRow and maps each row's output onto the graph's outputs. Helpers report
 * damage by throwing Refusal, which only parseWaveDat catches, turning it into a Refused verdict
 * with an emptied file. ringRowsOf is called separately to build values, head words, the value
 * range and the time span.
 */
#include "monitoring/wave/wave_dat_reader.h"

#include "link/head_word.h"
#include "monitoring/wave/wave_format.h"
#include "platform/vb_number.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace wave {

namespace {

constexpr int kListLimit = 10;      // per-window and per-wave values kept
constexpr int kMaxFig = 4;
constexpr int kMaxWidthScale = 8;
constexpr int kMaxHeightScale = 24;
constexpr int kRowFields = 11;      // NO, Time, Data, Timing, LOW, PASS, HIGH, HOLD, OVER, CH, OUTNo
// Rows past this count are ignored, not refused.
constexpr qsizetype kRingRows = 20000;          // the rows a ring holds
constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int64_t kSampleMs = 1000;             // the graph samples once a second
constexpr int64_t kRingSampleMs = 10;           // the ring's time base counts 10 ms a sample
constexpr double kLargestValue = 2147483647.0;  // of a 32-bit value either way

struct Refusal {
    QString reason;
};

[[noreturn]] void refuse(const QString& reason)
{
    throw Refusal{reason};
}

// The key is the text before the first delimiter, or the whole line when the delimiter is empty or
// absent. For example, "FIG,2" with "," gives "FIG".
QString keyOf(const QString& line, const QString& d)
{
    const qsizetype at = d.isEmpty() ? -1 : line.indexOf(d);
    return at < 0 ? line : line.left(at);
}

QStringList valuesOf(const QString& line, const QString& d)
{
    // The first field is the key and is dropped, so "FIG,2" gives {"2"}. With an empty delimiter
    // nothing is left.
    QStringList fields = d.isEmpty() ? QStringList{line} : line.split(d);
    fields.removeFirst();
    return fields;
}

// A whole number within [low, high] from a text that must be a number.
int32_t wholeIn(const QString& text, int64_t low, int64_t high, const char* what)
{
    // Surrounding blanks are trimmed before the number check. The rounded value, not the text, is
    // then tested against low and high, and a failure of either check throws.
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        refuse(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    const std::optional<int64_t> v = plat::vbRoundHalfEven(plat::vbVal(t));
    if (!v || *v < low || *v > high)
        refuse(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    return static_cast<int32_t>(*v);
}

// A number as the writer writes it (its general text may hold an exponent).
double real(const QString& text, const char* what)
{
    const std::optional<double> v = parseDatNumber(text);
    if (!v)
        refuse(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    return *v;
}

class Reader {
public:
    Reader(const QStringList& lines, const QString& d, qsizetype firstRow) : lines_(lines), d_(d), firstRow_(firstRow) {}

    // The header line of the key; refused when there is none.
    const QString& line(const char* key) const
    {
        const QString k = QString::fromLatin1(key);
        // Only header lines, after the title and before the first row, are searched. When a key
        // appears twice, the first line wins.
        for (qsizetype i = 1; i < firstRow_; ++i) {
            if (keyOf(lines_[i], d_) == k)
                return lines_[i];
        }
        refuse(QStringLiteral("the key %1 is missing").arg(k));
    }
    // An empty string when the key has no value field.
    QString value(const char* key) const { return valuesOf(line(key), d_).value(0); }
    std::vector<double> reals(const char* key) const
    {
        std::vector<double> values;
        for (const QString& v : valuesOf(line(key), d_)) {
            // Reading stops at the first blank field or once ten values are held, so trailing
            // delimiters are allowed. A non-blank field that is not a number refuses the file.
            if (v.trimmed().isEmpty() || static_cast<int>(values.size()) == kListLimit)
                break;
            values.push_back(real(v, key));
        }
        return values;
    }

private:
    const QStringList& lines_;
    const QString& d_;
    qsizetype firstRow_;
};

DatRow parseRow(const QString& text, const QString& d)
{
    // Fields 0 (NO) and 7 (HOLD) are never read, and fields beyond the eleventh are ignored.
    const QStringList f = text.split(d);
    if (f.size() < kRowFields)
        refuse(QStringLiteral("a row has too few fields"));
    DatRow row;
    const std::optional<int64_t> time = parseClock(f[1]);
    if (!time)
        refuse(QStringLiteral("a row's time is damaged"));
    row.timeMs = *time;
    // "E" marks a missing value and becomes kNoValue.
    if (f[2].trimmed() == QLatin1String("E")) {
        row.value = kNoValue;
    } else {
        const std::optional<double> v = parseDatNumber(f[2]);
        if (!v)
            refuse(QStringLiteral("a row's value is not a number"));
        // The values a ring holds: its two no-value codes are written "E".
        if (*v < -kLargestValue || *v >= kNoValue)
            refuse(QStringLiteral("a row's value is out of range"));
        row.value = *v;
    }
    row.timing = wholeIn(f[3], 0, 1, "Timing") != 0;
    const bool low = wholeIn(f[4], 0, 1, "LOW") != 0;
    const bool pass = wholeIn(f[5], 0, 1, "PASS") != 0;
    const bool high = wholeIn(f[6], 0, 1, "HIGH") != 0;
    // The judgement takes the highest flag set, with HIGH over PASS and PASS over LOW. So LOW 1
    // with HIGH 1 gives 3, and no flag gives 0.
    row.judgement = high ? 3 : pass ? 2 : low ? 1 : 0;
    row.over = wholeIn(f[8], 0, 1, "OVER") != 0;
    row.channel = wholeIn(f[9], 0, 15, "CH");
    // OUTNo is the output's unit; a negative one is the top byte of a reset mark.
    row.output = wholeIn(f[10], -128, 255, "OUTNo");
    return row;
}

} // namespace

std::optional<int64_t> parseClock(const QString& text)
{
    // Hours, minutes and seconds take one or two digits each, with optional milliseconds of up to
    // three digits and surrounding blanks allowed.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2}):(\\d{1,2})(?:\\.(\\d{1,3}))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    const int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    // Each part is range-checked after the match. "12:00:01.250" gives 43201000 + 250 = 43201250
    // ms, while "24:00:00" is rejected.
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return ((int64_t{h} * 60 + mi) * 60 + s) * 1000 + ms;
}

std::optional<double> parseDatNumber(const QString& text)
{
    // Optional sign, digits with at most one ".", an optional exponent: what the general
    // text of a number holds ("0.4346", "-12", "4.346E-05", "1E+16").
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([Ee][+-]?\\d{1,3})?$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const double v = plat::vbVal(t);
    // A non-finite result of vbVal is rejected as well, even when the pattern matched.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

RingRows ringRowsOf(const DatFile& file, int32_t count, int particleType, double waveFactor)
{
    RingRows out;
    // count is clamped to the rows held, so a negative count yields empty arrays and no time span.
    const size_t n = static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(file.rows.size())));
    const int64_t startMs = ((int64_t{file.startTime.wHour} * 60 + file.startTime.wMinute) * 60 + file.startTime.wSecond)
            * 1000
        + file.startTime.wMilliseconds;
    // A row's sample counted from the start, one a second (a run may pass midnight).
    auto sampleOf = [startMs](const DatRow& row) {
        // Taking the remainder twice keeps the difference in [0, day) even when it is negative.
        // With start 23:59:59.000 and a row at 00:00:01.400 it is 2400 ms, giving sample (2400 +
        // 500) / 1000 = 2.
        const int64_t since = ((row.timeMs - startMs) % kDayMs + kDayMs) % kDayMs;
        return (since + kSampleMs / 2) / kSampleMs;
    };
    // A zero factor is treated as 1, so the range division never divides by zero.
    const double factor = waveFactor != 0 ? waveFactor : 1;
    for (size_t i = 0; i < n; ++i) {
        const DatRow& row = file.rows[i];
        lnk::RecordHeadFields head;
        // Particle types outside 0..2 are clamped, giving a kind of 1 to 3. decimals count down
        // from kMaxFig, so FIG 1 gives 3.
        head.kind = std::clamp(particleType, 0, 2) + 1;
        head.decimals = kMaxFig - std::clamp(file.fig, 0, kMaxFig);
        head.judgementCode = row.judgement;
        head.timingInput = row.timing;
        head.negative = row.value < 0;
        head.output = row.output + 1;
        out.value.push_back(row.value);
        out.head.push_back(lnk::HeadWord::ofRecord(head).asLong());
        // No-value rows keep their place in value and head but are left out of the range, which is
        // scaled by the factor.
        if (row.value == kNoValue)
            continue;
        const double v = row.value / factor;
        out.minimum = out.anyValue ? std::min(out.minimum, v) : v;
        out.maximum = out.anyValue ? std::max(out.maximum, v) : v;
        out.anyValue = true;
    }
    // timeBase and endTime keep their defaults when no rows are taken. Otherwise they are samples
    // counted in the ring's 10 ms steps, so sample 2 becomes 20.
    if (n > 0) {
        out.timeBase = static_cast<int32_t>(sampleOf(file.rows.front()) * kRingSampleMs);
        out.endTime = static_cast<int32_t>(sampleOf(file.rows[n - 1]) * kRingSampleMs);
    }
    return out;
}

DatReadResult parseWaveDat(const QStringList& lines, const QString& d, const DatOutputs& known)
{
    DatReadResult result;
    if (lines.isEmpty())
        return result;
    // A one-shot file is recognised before the title check and reported without parsing.
    if (lines[0] == QLatin1String(kOneShotTitle)) {
        result.verdict = DatVerdict::OneShotFile;
        return result;
    }
    try {
        if (lines[0] != QLatin1String(kDatTitle))
            refuse(QStringLiteral("not a wave file"));
        if (d.isEmpty())
            refuse(QStringLiteral("no delimiter"));
        // The first data row is the first line that starts with "1" and the delimiter.
        const QString rowStart = QStringLiteral("1") + d;
        qsizetype firstRow = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].startsWith(rowStart)) {
                firstRow = i;
                break;
            }
        }
        DatFile& f = result.file;
        // Only the first run of consecutive "#" lines in the header is kept, joined with no
        // separator.
        for (qsizetype i = 1; i < (firstRow < 0 ? lines.size() : firstRow); ++i) {
            if (!lines[i].startsWith(QLatin1Char('#')))
                continue;
            for (qsizetype j = i; j < lines.size() && lines[j].startsWith(QLatin1Char('#')); ++j)
                f.comment += lines[j];
            break;
        }
        const Reader header(lines, d, firstRow < 0 ? lines.size() : firstRow);
        // VIEW TYPE and GRP VIEW COUNT are read before the row check. A file without rows that
        // also lacks either key is therefore refused for the key.
        f.viewType = wholeIn(header.value("VIEW TYPE"), INT16_MIN, INT16_MAX, "VIEW TYPE");
        // GRP VIEW COUNT is kept as raw text: everything after the key and one delimiter.
        f.grpViewCount = header.line("GRP VIEW COUNT").mid(QStringLiteral("GRP VIEW COUNT").size() + d.size());
        if (firstRow < 0)
            refuse(QStringLiteral("the file has no rows"));
        f.intensityMode = wholeIn(header.value("INTENSITY MODE"), INT32_MIN, INT32_MAX, "INTENSITY MODE");
        f.fig = wholeIn(header.value("FIG"), 0, kMaxFig, "FIG");
        f.hold = wholeIn(header.value("HOLD"), INT16_MIN, INT16_MAX, "HOLD");
        f.offsets = header.reals("OFFSET");
        f.waveOffsets = header.reals("WAVE OFFSET");
        f.widthScale = wholeIn(header.value("WIDTH SCALE"), 0, kMaxWidthScale, "WIDTH SCALE");
        for (double v : header.reals("HEIGHT SCALE")) {
            // HEIGHT SCALE values must be whole numbers from 0 to 24.
            if (v != std::trunc(v) || v < 0 || v > kMaxHeightScale)
                refuse(QStringLiteral("HEIGHT SCALE is out of range"));
            f.heightScale.push_back(static_cast<int32_t>(v));
        }
        f.heightTop = header.reals("HEIGHT TOP");
        f.heightBottom = header.reals("HEIGHT BOT");
        const std::optional<int64_t> start = parseClock(header.value("START TIME"));
        if (!start)
            refuse(QStringLiteral("START TIME is damaged"));
        f.startTime = shiftedTime(SYSTEMTIME{}, *start);

        const qsizetype take = std::min<qsizetype>(lines.size() - firstRow, kRingRows);
        for (qsizetype i = 0; i < take; ++i) {
            DatRow row = parseRow(lines[firstRow + i], d);
            // The row's output must be one the graph has.
            const int output = row.output - known.judgeUnitBase;
            // An output outside [0, outputs) ends the read with UnknownOutput, the raw OUTNo and
            // an emptied file.
            if (output < 0 || output >= known.outputs) {
                result.verdict = DatVerdict::UnknownOutput;
                result.outNo = row.output;
                result.reason = QStringLiteral("OUTNo %1 names no output").arg(row.output);
                result.file = DatFile{};
                return result;
            }
            row.output = output;
            // outputs lists each output once, in the order the rows first use it.
            if (std::find(f.outputs.begin(), f.outputs.end(), output) == f.outputs.end())
                f.outputs.push_back(output);
            f.rows.push_back(row);
        }
        result.verdict = DatVerdict::Ok;
    } catch (const Refusal& refusal) {
        // Any refusal empties the file, so a partly filled DatFile never reaches the caller.
        result.verdict = DatVerdict::Refused;
        result.reason = refusal.reason;
        result.file = DatFile{};
    }
    return result;
}

} // namespace wave
