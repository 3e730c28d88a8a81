// The one-shot viewer's model: reading a one-shot file, the draw blocks around the
// trigger, the time labels and the vertical scale.
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/wave/oneshot_model.h"
#include "test_support/oneshot_test_file.h"
#include "monitoring/wave/wave_format.h"

#include <gtest/gtest.h>

namespace {

using namespace oneshot;
using oneshottest::OneShotShape;
using oneshottest::oneShotLines;

const QString kComma = QStringLiteral(",");

ReadResult read(const QStringList& lines, int32_t point = 4, bool online = false, int32_t intensity = 0)
{
    Current current;
    current.point = point;
    current.online = online;
    current.intensityMode = intensity;
    return parseOneShot(lines, kComma, current);
}

TEST(OneShotReader, ReadsHeaderSamplesAndTrigger)
{
    const OneShotShape shape;
    const ReadResult r = read(oneShotLines(shape));
    ASSERT_EQ(r.verdict, Verdict::Ok) << r.reason.toStdString();
    const File& f = r.file;
    EXPECT_EQ(f.comment, QStringLiteral("#one#two"));
    EXPECT_EQ(f.header.scaleX, 2);
    EXPECT_EQ(f.header.scaleY, 14);
    EXPECT_EQ(f.header.trigger, 2);
    EXPECT_EQ(f.header.centre, 1.5);
    EXPECT_EQ(f.header.start.wHour, 10);
    EXPECT_EQ(f.header.start.wMilliseconds, 400);
    // The trigger line (position 500 of the data) is sample 800; the data begin at 300.
    EXPECT_EQ(f.baseCount, 800);
    EXPECT_EQ(f.samples[299].data[0], kNoValue);
    EXPECT_EQ(f.samples[300].data[0], 0);
    EXPECT_EQ(f.samples[800].data[0], 500 * 10000);
    EXPECT_EQ(f.samples[800].head[0], 0x01000001);
    EXPECT_EQ(f.samples[803].data[0], kNoValue);   // the "E" field
    EXPECT_EQ(f.samples[804].data[3], 3 * 10000);  // slots beyond 0 are read too
    EXPECT_EQ(f.sampleCount, 1120 + 800 - 500 - 21);
    EXPECT_TRUE(f.slotShown);
    EXPECT_FALSE(r.figChanged);
}

TEST(OneShotReader, RefusalsAndQuestionsOfTheChannel)
{
    OneShotShape twoTitles;
    twoTitles.titles = 2;
    EXPECT_EQ(read(oneShotLines(twoTitles)).verdict, Verdict::Ok);

    QStringList shortTitle = oneShotLines(OneShotShape{});
    shortTitle[0].chop(1);
    EXPECT_EQ(read(shortTitle).verdict, Verdict::NotOneShot);
    EXPECT_EQ(read(oneShotLines(OneShotShape{}), 4, false, 1).verdict, Verdict::IntensityDiffers);
    EXPECT_EQ(read(oneShotLines(OneShotShape{}), 3, true).verdict, Verdict::FigDiffersOnline);
    const ReadResult offline = read(oneShotLines(OneShotShape{}), 3, false);
    EXPECT_EQ(offline.verdict, Verdict::Ok);
    EXPECT_TRUE(offline.figChanged);

    struct Case {
        const char* what;
        int line;   // header line (1-based), replaced
        const char* text;
    };
    const Case cases[] = {
        {"a wrong key", 8, "HOLDX,0"},
        {"FIG 5", 9, "FIG,5"},
        {"WIDTH SCALE 9", 4, "WIDTH SCALE,9"},
        {"HEIGHT SCALE 25", 5, "HEIGHT SCALE,25"},
        {"HEIGHT TOP not a number", 6, "HEIGHT TOP,1x"},
        {"trigger position 6", 12, "ONESHOT ICHI,6"},
        {"START TIME damaged", 17, "START TIME,noon"},
    };
    for (const Case& c : cases) {
        OneShotShape shape;
        QStringList lines = oneShotLines(shape);
        lines[shape.titles + 2 + c.line - 1] = QString::fromLatin1(c.text);
        EXPECT_EQ(read(lines).verdict, Verdict::NotOneShot) << c.what;
    }
    OneShotShape shape;
    QStringList badData = oneShotLines(shape);
    badData[shape.titles + 2 + 20 + 10] = QStringLiteral("11,0:0:0.010,1e400,1");
    EXPECT_EQ(read(badData).verdict, Verdict::NotOneShot);
}

// A file with fewer samples than the five divisions hold (here 300 where they hold 871)
// is drawn where it has samples; the divisions show no value elsewhere.
TEST(OneShotReader, AShortFileDrawsTheSamplesItHolds)
{
    OneShotShape shape;
    shape.dataLines = 300;
    shape.triggerLine = 150;
    const ReadResult r = read(oneShotLines(shape));
    ASSERT_EQ(r.verdict, Verdict::Ok);
    // The trigger line is sample 800, the first line sample 650.
    EXPECT_EQ(r.file.baseCount, 800);
    ASSERT_EQ(r.file.samples.size(), 950U);
    EXPECT_EQ(r.file.samples[650].data[0], 0);
    EXPECT_EQ(r.file.samples[800].data[0], 150 * 10000);
    const Blocks b = buildBlocks(r.file, 0);
    // 100 ms a division at 0.57375 ms a sample: the point before the trigger is sample
    // 797, the one 50 points before it (sample 626) lies before the file's first.
    EXPECT_EQ(b.shown(10).data[49], (797 - 650) * 10000);
    EXPECT_EQ(b.shown(10).data[0], kNoValue);
    EXPECT_EQ(b.shown(11).data[0], 150 * 10000);
}

// A file without a trigger line ("0:0:0.000") is drawn all the same: its first sample
// stands at the left edge of the plot, whatever the trigger position.
TEST(OneShotReader, AFileWithoutATriggerLineDrawsItsSamples)
{
    for (int trigger : {0, 2, 5}) {
        SCOPED_TRACE(trigger);
        OneShotShape shape;
        shape.dataLines = 300;
        shape.triggerLine = -1000;   // no line at 0:0:0.000
        shape.eLine = -1;
        QStringList lines = oneShotLines(shape);
        lines[shape.titles + 2 + 12 - 1] = QStringLiteral("ONESHOT ICHI,%1").arg(trigger);
        const ReadResult r = read(lines);
        ASSERT_EQ(r.verdict, Verdict::Ok) << r.reason.toStdString();
        const Blocks b = buildBlocks(r.file, 0);
        const int firstBlock = 5 * trigger - trigger + 1;
        EXPECT_EQ(b.shown(firstBlock).data[0], 0);   // the file's first line, value 0
        int drawn = 0;
        for (int block = firstBlock; block < firstBlock + 5; ++block)
            for (int point = 0; point < kBlockPoints; ++point)
                drawn += b.shown(block).data[static_cast<size_t>(point)] != kNoValue ? 1 : 0;
        // 300 samples at 0.57375 ms, a point every 2 ms: about 86 points.
        EXPECT_GE(drawn, 80);
    }
}

// Values in exponent form, as the general text of a number writes them, are read as
// Load Wave reads them; what is not a number is still refused.
TEST(OneShotReader, TakesTheNumberFormsOfWaveFiles)
{
    OneShotShape shape;
    QStringList lines = oneShotLines(shape);
    lines[shape.titles + 2 + 2 - 1] = QStringLiteral("OFFSET,-1.25E+01");
    const int line = shape.titles + 2 + 20 + 10;
    QStringList fields = lines[line].split(kComma);
    fields[2] = QStringLiteral("4.346E-01");
    lines[line] = fields.join(kComma);
    const ReadResult r = read(lines);
    ASSERT_EQ(r.verdict, Verdict::Ok) << r.reason.toStdString();
    EXPECT_EQ(r.file.header.centre, -12.5);
    EXPECT_EQ(r.file.samples[300 + 10].data[0], 4346);

    fields[2] = QStringLiteral("4.3.4");
    lines[line] = fields.join(kComma);
    EXPECT_EQ(read(lines).verdict, Verdict::NotOneShot);
}

// Every point of slot 0 names the viewer's trace slot (unit 0, the channel given),
// whatever its own head names; the levels of its outputs stay.
TEST(OneShotBlocks, EveryPointNamesTheTraceSlot)
{
    OneShotShape shape;
    const File f = read(oneShotLines(shape)).file;   // heads &h1000001: unit 1, LOW
    const Blocks b = buildBlocks(f, 3);
    for (int block : {10, 11, 12}) {
        for (int point = 0; point < kBlockPoints; ++point) {
            const size_t p = static_cast<size_t>(point);
            // A value's head keeps its LOW level; the "E" sample has no head of its own.
            const int32_t expected = b.shown(block).data[p] == kNoValue ? 0x00030000 : 0x00030001;
            EXPECT_EQ(b.shown(block).head[p], expected) << block << " " << point;
        }
    }
}

TEST(OneShotBlocks, FiveDivisionsAroundTheTrigger)
{
    const File f = read(oneShotLines(OneShotShape{})).file;
    const Blocks b = buildBlocks(f, 0);
    EXPECT_EQ(b.baseBlock, 10);
    EXPECT_EQ(b.count, 5);
    EXPECT_EQ(scrollForTrigger(2), 9);
    // The point before the trigger: sample 800 - 3 (100 ms / 50 at 0.57375 ms a sample).
    EXPECT_EQ(b.shown(10).data[49], (797 - 300) * 10000);
    EXPECT_EQ(b.shown(11).data[0], 500 * 10000);
    EXPECT_EQ(b.shown(11).data[1], kNoValue);   // the "E" sample draws a gap
    EXPECT_EQ(b.shown(7).data[0], kNoValue);    // outside the data: block 0
    mon::GraphModel graph;   // the live graph at its start: no extra trigger setting
    const std::array<double, 6> labels = timeLabels(graph, 2, 0, 0, 9, b.baseBlock);
    EXPECT_EQ(labels, (std::array<double, 6>{-200, -100, 0, 100, 200, 300}));
}

TEST(OneShotScale, TimeBaseAndStepTables)
{
    EXPECT_EQ(msPerDivision(3, 2, 1), 250);
    EXPECT_EQ(msPerDivision(3, 0, 1), 200);
    EXPECT_EQ(msPerDivision(7, 0, 0), 200);
    EXPECT_DOUBLE_EQ(msPerSample(2, 0, 0), 0.57375);
    EXPECT_DOUBLE_EQ(msPerSample(4, 0, 0), 0.57375 * 5);
    EXPECT_DOUBLE_EQ(msPerSample(4, 2, 0), 0.286875 * 2);
    EXPECT_DOUBLE_EQ(msPerSample(4, 2, 1), 0.286875 * 10);
    double step = 0, factor = 0;
    ASSERT_TRUE(fnkScaleYStepOf(24, step, factor));
    EXPECT_DOUBLE_EQ(20 * step, 0.01);
    ASSERT_TRUE(fnkScaleYStepOf(0, step, factor));
    EXPECT_DOUBLE_EQ(20 * step, 1000000);
}

TEST(OneShotScale, CentreSnapsToTheStepGridWithinTheLimits)
{
    struct Case {
        double centre;
        int index;
        double snapped;
    };
    const Case cases[] = {
        {1.26, 14, 1},      // step 1: the nearer grid value
        {1.5, 14, 1},       // a tie takes the lower one
        {1.6, 14, 2},
        {1.59, 14, 1},      // the grid test takes the whole-number part of 15.9
        {0.0007, 24, 0.0005},
        {-3.4, 12, -5},     // step 5
        {999999, 0, 50000}, // held within the limits, on the grid
        {-999999, 8, -99900},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(snapCentre(c.centre, c.index, -99999, 99999), c.snapped) << c.centre << " " << c.index;
}

TEST(OneShotScale, TimeCursorPositionOnThePlot)
{
    EXPECT_EQ(timeCursorPosition(0, -200, 2), 100);
    EXPECT_EQ(timeCursorPosition(-200, -200, 2), 0);
    EXPECT_EQ(timeCursorPosition(1.01, 0, 2), 1);    // away from zero
    EXPECT_EQ(timeCursorPosition(2.04, 0, 2), 1);    // first decimal 0: cut
}

} // namespace
