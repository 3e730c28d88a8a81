#include "monitoring/wave/wave_dat_reader.h"

#include "frame/core/file_reader.h"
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

struct Refusal {
    QString reason;
};

[[noreturn]] void refuse(const QString& reason)
{
    throw Refusal{reason};
}

QString keyOf(const QString& line, const QString& d)
{
    const qsizetype at = d.isEmpty() ? -1 : line.indexOf(d);
    return at < 0 ? line : line.left(at);
}

QStringList valuesOf(const QString& line, const QString& d)
{
    QStringList fields = d.isEmpty() ? QStringList{line} : line.split(d);
    fields.removeFirst();
    return fields;
}

// A whole number within [low, high] from a text that must be a number.
int32_t wholeIn(const QString& text, int64_t low, int64_t high, const char* what)
{
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        refuse(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    const std::optional<int64_t> v = plat::vbRoundHalfEven(plat::vbVal(t));
    if (!v || *v < low || *v > high)
        refuse(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    return static_cast<int32_t>(*v);
}

double real(const QString& text, const char* what)
{
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        refuse(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    const double v = plat::vbVal(t);
    if (!std::isfinite(v))
        refuse(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    return v;
}

class Reader {
public:
    Reader(const QStringList& lines, const QString& d, qsizetype firstRow) : lines_(lines), d_(d), firstRow_(firstRow) {}

    // The header line of the key; refused when there is none.
    const QString& line(const char* key) const
    {
        const QString k = QString::fromLatin1(key);
        for (qsizetype i = 1; i < firstRow_; ++i) {
            if (keyOf(lines_[i], d_) == k)
                return lines_[i];
        }
        refuse(QStringLiteral("the key %1 is missing").arg(k));
    }
    QString value(const char* key) const { return valuesOf(line(key), d_).value(0); }
    std::vector<double> reals(const char* key) const
    {
        std::vector<double> values;
        for (const QString& v : valuesOf(line(key), d_)) {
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

DatRow parseRow(const QString& text, const QString& d, double factor)
{
    const QStringList f = text.split(d);
    if (f.size() < kRowFields)
        refuse(QStringLiteral("a row has too few fields"));
    DatRow row;
    const std::optional<int64_t> time = parseClock(f[1]);
    if (!time)
        refuse(QStringLiteral("a row's time is damaged"));
    row.timeMs = *time;
    if (f[2].trimmed() == QLatin1String("E")) {
        row.value = kNoValue;
    } else {
        const std::optional<int64_t> v = plat::vbRoundHalfEven(real(f[2], "Data") * factor);
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            refuse(QStringLiteral("a row's value is out of range"));
        row.value = static_cast<double>(*v);
    }
    const int64_t timing = wholeIn(f[3], 0, 1, "Timing");
    const int64_t low = wholeIn(f[4], 0, 1, "LOW");
    const int64_t pass = wholeIn(f[5], 0, 1, "PASS");
    const int64_t high = wholeIn(f[6], 0, 1, "HIGH");
    const int64_t over = wholeIn(f[8], 0, 1, "OVER");
    const int64_t ch = wholeIn(f[9], 0, 15, "CH");
    const int64_t out = wholeIn(f[10], -128, 127, "OUTNo");
    // The head word is rebuilt without the HOLD column.
    lnk::SampleHeadFields head;
    head.unit = static_cast<int>(out);
    head.channel = static_cast<int>(ch);
    head.timing = timing != 0;
    head.low = low != 0;
    head.pass = pass != 0;
    head.high = high != 0;
    head.over = over != 0;
    row.head = lnk::HeadWord::ofSample(head).asLong();
    row.output = static_cast<int>(out);
    return row;
}

} // namespace

std::optional<int64_t> parseClock(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2}):(\\d{1,2})(?:\\.(\\d{1,3}))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    const int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return ((int64_t{h} * 60 + mi) * 60 + s) * 1000 + ms;
}

QStringList readTextLines(const QString& path, int maxLines)
{
    clsFilein in;
    in.setFileName(path);
    in.OpenFile();
    QStringList lines;
    while (lines.size() < maxLines) {
        const QString line = in.ReadData();
        if (in.EofData() && line.isEmpty())
            break;
        lines.append(line);
        if (in.EofData())
            break;
    }
    in.CloseFile();
    return lines;
}

DatReadResult parseWaveDat(const QStringList& lines, const QString& d, double factor, int plotStep)
{
    DatReadResult result;
    if (lines.isEmpty())
        return result;
    if (lines[0] == QLatin1String(kOneShotTitle)) {
        result.verdict = DatVerdict::OneShotFile;
        return result;
    }
    try {
        if (lines[0] != QLatin1String(kDatTitle))
            refuse(QStringLiteral("not a wave file"));
        if (d.isEmpty())
            refuse(QStringLiteral("no delimiter"));
        const QString rowStart = QStringLiteral("1") + d;
        qsizetype firstRow = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].startsWith(rowStart)) {
                firstRow = i;
                break;
            }
        }
        DatFile& f = result.file;
        for (qsizetype i = 1; i < (firstRow < 0 ? lines.size() : firstRow); ++i) {
            if (!lines[i].startsWith(QLatin1Char('#')))
                continue;
            for (qsizetype j = i; j < lines.size() && lines[j].startsWith(QLatin1Char('#')); ++j)
                f.comment += lines[j];
            break;
        }
        const Reader header(lines, d, firstRow < 0 ? lines.size() : firstRow);
        f.viewType = wholeIn(header.value("VIEW TYPE"), INT16_MIN, INT16_MAX, "VIEW TYPE");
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

        const int step = std::clamp(plotStep, 1, 20);
        const qsizetype available = lines.size() - firstRow;
        if (available >= step - 1) {
            const qsizetype take = std::min<qsizetype>(available, qsizetype{1000} * step);
            for (qsizetype i = 0; i < take; ++i) {
                const DatRow row = parseRow(lines[firstRow + i], d, factor);
                if (row.value != kNoValue) {
                    const double v = row.value / factor;
                    f.minimum = f.anyValue ? std::min(f.minimum, v) : v;
                    f.maximum = f.anyValue ? std::max(f.maximum, v) : v;
                    f.anyValue = true;
                }
                if (std::find(f.outputs.begin(), f.outputs.end(), row.output) == f.outputs.end())
                    f.outputs.push_back(row.output);
                f.rows.push_back(row);
            }
        }
        result.verdict = DatVerdict::Ok;
    } catch (const Refusal& refusal) {
        result.verdict = DatVerdict::Refused;
        result.reason = refusal.reason;
        result.file = DatFile{};
    }
    return result;
}

} // namespace wave
