/*
 * Writes the two wave files from a SaveSnapshot, each to the temporary path of a FileTarget that
 * is committed only after the writer's closing call. The user CSV has one column group per
 * distinct listed output and rows from each group's wave ring. The .dat file has a header of key
 * lines and rows taken only from wave 0's ring. Both writers pick their rows with selectRows on
 * the snapshot's ring position, wrap ring indexes modulo kRingSize, and time each row at one
 * second per sample.
 */
#include "monitoring/wave/wave_writers.h"

#include "frame/core/error_texts.h"
#include "frame/core/globals_text.h"
#include "lang/message_ids.h"
#include "link/amp_catalogue.h"
#include "monitoring/shared/file_writer.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/log_writer.h"
#include "monitoring/wave/wave_file_target.h"
#include "platform/vb_number.h"

#include <algorithm>

namespace wave {

namespace {

constexpr int kBufferLines = 1000;
// Used by rowTime: firstSample 5 and r 2 give 7 × 1000 ms, the start plus 7 seconds.
constexpr int64_t kRowMs = 1000;   // the graph's one-second sampling

// Both overloads go through plat::vbStr, so the CSV and the .dat file format numbers the same way.
QString number(double value)
{
    return plat::vbStr(value);
}

QString number(int64_t value)
{
    return plat::vbStr(value);
}

// Yields the key, then each value followed by the delimiter, so the line ends in a delimiter:
// "OFFSET", {1.5, 2} and "," give "OFFSET," + vbStr(1.5) + "," + vbStr(2) + ","; an empty vector
// gives just "OFFSET,".
template <typename T>
QString listLine(const char* key, const std::vector<T>& values, const QString& d)
{
    QString line = QString::fromLatin1(key) + d;
    for (const T& v : values)
        line += number(static_cast<std::conditional_t<std::is_integral_v<T>, int64_t, double>>(v)) + d;
    return line;
}

// Wraps past the ring's end: with first at kRingSize - 1, row 1 reads index 0.
int32_t ringIndex(const RowSelection& rows, int32_t r)
{
    return (rows.first + r) % mon::kRingSize;
}

// A column group per output: each wave's output once, in wave order.
struct Group {
    int wave = 0;
    int output = 0;
};

clsWriteLog::Header userHeader(const SaveSnapshot& s, const QString& d)
{
    clsWriteLog::Header h;
    h.headerTitle = QString::fromLatin1(kUserCsvTitle);
    h.comment = s.comment;
    h.viewType = QStringLiteral("VIEW TYPE") + d + number(int64_t{s.drawMode});
    h.grpViewCount = QStringLiteral("GRP VIEW COUNT") + d + s.selectWaveData;
    h.intensityMode = QStringLiteral("INTENSITY MODE") + d + number(int64_t{s.intensityMode});
    h.offset = listLine("OFFSET", s.startOffsets, d);
    h.waveOffset = listLine("WAVE OFFSET", s.waveOffsets, d);
    h.widthScale = QStringLiteral("WIDTH SCALE") + d + number(int64_t{s.scaleX});
    h.heightScale = listLine("HEIGHT SCALE", s.scaleY, d);
    h.heightTop = listLine("HEIGHT TOP", s.scaleTop, d);
    h.heightBot = listLine("HEIGHT BOT", s.scaleBottom, d);
    h.hold = QStringLiteral("HOLD") + d + number(int64_t{s.holdFlag});
    h.fig = QStringLiteral("FIG") + d + number(int64_t{s.fig});
    h.unit = QStringLiteral("UNIT") + d + s.unit;
    h.startTime = QStringLiteral("START TIME") + d + timeText(s.start, false);
    // Clamping keeps the index inside blnMeas: a particleType of 5 marks column 2. Only that one
    // entry is set to -1.
    const int particle = std::clamp(s.particleType, 0, 2);
    h.blnMeas[static_cast<size_t>(particle)] = -1;
    h.ampTypes = s.ampTypes;
    return h;
}

// Whether the amplifier on a channel counts particles (its rows carry the warning and
// attention columns).
bool airParticleChannel(const SaveSnapshot& s, int channel)
{
    // A channel outside ampTypes is looked up as type 0.
    const bool held = channel >= 0 && channel < static_cast<int>(s.ampTypes.size());
    return lnk::ampTypeRow(held ? s.ampTypes[static_cast<size_t>(channel)] : 0).airParticle;
}

// The groups of the waves whose output is in the saved list.
std::vector<Group> groupsOf(const SaveSnapshot& s, const QString& d)
{
    // Waves are scanned in order; an output of -1 or one not listed is skipped, and a repeated
    // output keeps its first wave. With targetOut {3, 3, 5, -1, …} and listed {3, 5}, the groups
    // are {0, 3} and {2, 5}.
    const std::vector<int> listed = listedOutputs(s.selectWaveData, d);
    std::vector<Group> groups;
    for (int k = 0; k < static_cast<int>(s.targetOut.size()); ++k) {
        const int out = s.targetOut[static_cast<size_t>(k)];
        if (out < 0 || std::find(listed.begin(), listed.end(), out) == listed.end())
            continue;
        const bool taken = std::any_of(groups.begin(), groups.end(), [&](const Group& g) { return g.output == out; });
        if (!taken)
            groups.push_back({k, out});
    }
    return groups;
}

// A row's time: the start of the acquisition plus one second per sample before it, as
// the graph samples once a second.
QString rowTime(const SaveSnapshot& s, const RowSelection& rows, int32_t r, bool withMs)
{
    return timeText(shiftedTime(s.start, (rows.firstSample + r) * kRowMs), withMs);
}

} // namespace

void writeUserCsv(const QString& path, const SaveSnapshot& s, TemporaryWatch* watch)
{
    const QString& d = gStrDelimit;
    // Every line goes to the temporary path; commit is reached only after EndLog, so an exception
    // thrown earlier leaves commit unreached.
    FileTarget target(path, watch);
    clsWriteLog log;
    log.FileName(target.temporaryPath());
    log.OutPutBuff(kBufferLines);
    const std::vector<Group> groups = groupsOf(s, d);
    // The columns are registered before the header is written.
    for (const Group& g : groups)
        log.AddItem(g.output, g.output);
    log.WriteHeader(userHeader(s, d));
    const RowSelection rows = selectRows(s.position);
    for (int32_t r = 0; r < rows.count; ++r) {
        const int32_t i = ringIndex(rows, r);
        log.WriteTime(rowTime(s, rows, r, false));
        for (const Group& g : groups) {
            // A group whose wave has no ring still writes its output number and an empty cell, so
            // every row keeps the same column count.
            const WaveRing* ring = s.ring(g.wave);
            log.WriteOut(number(int64_t{g.output}));
            // Channel g.output + 1 is looked up because ampTypes element 0 is the offline entry.
            log.WriteData(ring ? userCell(ring->value[static_cast<size_t>(i)], ring->head[static_cast<size_t>(i)],
                                          airParticleChannel(s, g.output + 1), d)
                               : QString());
        }
    }
    log.EndLog();
    target.commit();
}

void writeWaveDat(const QString& path, const SaveSnapshot& s, TemporaryWatch* watch)
{
    const QString& d = gStrDelimit;
    // The missing-ring error is raised before the FileTarget is made.
    const WaveRing* ring = s.ring(0);
    if (!ring)
        filewriter::raiseWriteError("clsWaveOut", path + QStringLiteral(": ") + core::errorText(msg::kReasonNoSamplesOfFirstWave));
    FileTarget target(path, watch);
    clsWaveOut out;
    out.FileName(target.temporaryPath());
    out.OutPutBuff(kBufferLines);
    auto line = [&](const QString& text) { out.WriteHeader(text, false); };
    auto add = [&](const QString& text) { out.WriteHeader(text, true); };
    line(QString::fromLatin1(kDatTitle));
    // The comment is written only when chosen and non-empty, one header line per CRLF-separated
    // piece.
    if (s.withComment && !s.comment.isEmpty()) {
        for (const QString& comment : s.comment.split(QStringLiteral("\r\n")))
            line(comment);
    }
    // Each key is written as a name line with its value added through WriteHeader(text, true).
    auto key = [&](const char* name, const QString& value) {
        line(QString::fromLatin1(name));
        add(value);
    };
    key("VIEW TYPE", number(int64_t{s.drawMode}));
    key("GRP VIEW COUNT", s.selectWaveData);
    key("INTENSITY MODE", number(int64_t{s.intensityMode}));
    line(QStringLiteral("OFFSET"));
    for (double v : s.startOffsets)
        add(number(v));
    line(QStringLiteral("WAVE OFFSET"));
    for (double v : s.waveOffsets)
        add(number(v));
    key("WIDTH SCALE", number(int64_t{s.scaleX}));
    line(QStringLiteral("HEIGHT SCALE"));
    for (int32_t v : s.scaleY)
        add(number(int64_t{v}));
    line(QStringLiteral("HEIGHT TOP"));
    for (double v : s.scaleTop)
        add(number(v));
    line(QStringLiteral("HEIGHT BOT"));
    for (double v : s.scaleBottom)
        add(number(v));
    key("HOLD", number(int64_t{s.holdFlag}));
    key("FIG", number(int64_t{s.fig}));
    key("UNIT", s.unit);
    key("START TIME", timeText(s.start, true));
    // A blank line, then "NO" with the column names, precede the data rows.
    line(QString());
    line(QStringLiteral("NO"));
    for (const char* column : {"Time", "Data", "Timing", "LOW", "PASS", "HIGH", "HOLD", "OVER", "CH", "OUTNo"})
        add(QString::fromLatin1(column));
    out.EndHeader();

    DatRowContext context;
    context.judgeUnitBase = s.judgeUnitBase;
    // Wave 0's output is used because every row comes from wave 0's ring.
    context.waveOutput = s.targetOut[0];
    context.holdDisplayOn = s.holdFlag != 0;
    const RowSelection rows = selectRows(s.position);
    for (int32_t r = 0; r < rows.count; ++r) {
        const int32_t i = ringIndex(rows, r);
        // Rows are numbered from 1 in int64_t, and the time is written with milliseconds, unlike
        // the CSV.
        out.WriteData(number(int64_t{r} + 1) + d + rowTime(s, rows, r, true) + d
                      + datFields(ring->value[static_cast<size_t>(i)], ring->head[static_cast<size_t>(i)], context, d));
    }
    // EndData finishes the rows before commit.
    out.EndData();
    target.commit();
}

} // namespace wave
