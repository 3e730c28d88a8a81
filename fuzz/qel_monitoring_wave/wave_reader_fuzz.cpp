// Feeds arbitrary bytes to the wave .dat reader and the one-shot reader, and builds the
// viewer's draw blocks from every file the one-shot reader accepts. An accepted file
// must hold only values within their ranges; nothing may read outside a buffer. A .dat
// file that reads and ends with its line end, cut short where the input says, is
// refused (no wave file, or cut inside its last line) or reads the same header and the
// first of the same rows, all of them unless the cut fell at a line end.
#include "frame/core/globals_text.h"
#include "link/head_word.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/wave/oneshot_model.h"
#include "monitoring/wave/wave_dat_reader.h"
#include "monitoring/wave/wave_file_lines.h"
#include "platform/codec.h"
#include "test_support/written_file_cuts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

namespace {

void initOnce()
{
    static bool done = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        gStrDelimit = QStringLiteral(",");
        return true;
    }();
    (void)done;
}

// The lines as the file reader gives them: no line for an empty file, none after a
// last line end.
QStringList fileLinesOf(const QByteArray& bytes)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    if (bytes.isEmpty())
        return {};
    QStringList lines = plat::fromAnsi(bytes).split(breaks);
    if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        lines.removeLast();
    return lines;
}

bool sameRow(const wave::DatRow& a, const wave::DatRow& b)
{
    return a.timeMs == b.timeMs && a.value == b.value && a.timing == b.timing && a.judgement == b.judgement
        && a.over == b.over && a.channel == b.channel && a.output == b.output;
}

// The cut of a .dat file that reads whole: refused, or the same but for rows left off at
// a line end.
void checkCut(const QByteArray& bytes, const wave::DatOutputs& known)
{
    if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
        return;
    const wave::DatReadResult whole = wave::parseWaveDat(fileLinesOf(bytes), gStrDelimit, known);
    if (whole.verdict != wave::DatVerdict::Ok)
        return;
    const qsizetype at = cuts::cutPlace(bytes.constData(), bytes.size(), bytes.size());
    const QByteArray cut = bytes.left(at);
    wave::FileLines text;
    text.lines = fileLinesOf(cut);
    text.lastLineEnded = cut.isEmpty() || cut.endsWith('\n') || cut.endsWith('\r');
    if (wave::cutInsideLastLine(text))
        return;
    const wave::DatReadResult read = wave::parseWaveDat(text.lines, gStrDelimit, known);
    if (read.verdict != wave::DatVerdict::Ok)
        return;
    const wave::DatFile& a = whole.file;
    const wave::DatFile& b = read.file;
    if (a.comment != b.comment || a.viewType != b.viewType || a.grpViewCount != b.grpViewCount
        || a.intensityMode != b.intensityMode || a.fig != b.fig || a.hold != b.hold || a.offsets != b.offsets
        || a.waveOffsets != b.waveOffsets || a.widthScale != b.widthScale || a.heightScale != b.heightScale
        || a.heightTop != b.heightTop || a.heightBottom != b.heightBottom || b.rows.size() > a.rows.size()
        || (b.rows.size() < a.rows.size() && !cuts::atLineEnd(bytes, at)))
        abort();
    for (size_t i = 0; i < b.rows.size(); ++i)
        if (!sameRow(a.rows[i], b.rows[i]))
            abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    initOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = plat::fromAnsi(bytes).split(breaks);
    const wave::DatOutputs known{static_cast<int>(size % 64), 1 + static_cast<int>(size % 10)};

    const wave::DatReadResult dat = wave::parseWaveDat(lines, gStrDelimit, known);
    checkCut(bytes, known);
    if (dat.verdict == wave::DatVerdict::Ok) {
        const wave::DatFile& f = dat.file;
        if (f.rows.size() > 20000 || f.fig < 0 || f.fig > 4 || f.widthScale < 0 || f.widthScale > 8
            || f.offsets.size() > 10 || f.heightScale.size() > 10)
            abort();
        for (const wave::DatRow& row : f.rows)
            if (row.output < 0 || row.output >= known.outputs || row.value < -2147483647.0 || row.value > 2147483646.0)
                abort();
        // The rows as the ring keeps them: each head names the row's output.
        const wave::RingRows ring = wave::ringRowsOf(f, static_cast<int32_t>(f.rows.size()), 0, 10000);
        for (size_t i = 0; i < f.rows.size(); ++i)
            if (lnk::HeadWord::fromStored(ring.head[i]).output() != f.rows[i].output + 1)
                abort();
    }

    oneshot::Current current;
    current.point = static_cast<int32_t>(size % 5);
    const oneshot::ReadResult shot = oneshot::parseOneShot(lines, gStrDelimit, current);
    if (shot.verdict == oneshot::Verdict::Ok) {
        const oneshot::File& f = shot.file;
        if (f.sampleCount < 0 || static_cast<size_t>(f.sampleCount) > f.samples.size() || f.header.trigger < 0
            || f.header.trigger > 5 || f.header.scaleY < 0 || f.header.scaleY > 24)
            abort();
        const oneshot::Blocks blocks = oneshot::buildBlocks(f, static_cast<int>(size % 16));
        for (int scroll = 1; scroll <= 21; ++scroll)
            (void)blocks.shown(scroll + 4).data[49];
        mon::GraphModel graph;
        (void)oneshot::timeLabels(graph, f.header.scaleX, f.header.triggerMode, f.header.bufferInterval,
                                  oneshot::scrollForTrigger(f.header.trigger), blocks.baseBlock);
    }
    return 0;
}
