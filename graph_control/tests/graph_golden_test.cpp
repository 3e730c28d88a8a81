// Whole pictures of the graph control compared pixel by pixel with reviewed golden
// images. QEL_UPDATE_GOLDEN=1 writes the golden images anew (to be reviewed by eye).
#include "graph_control/tests/graph_test_support.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qcom;
using namespace quillet;
using namespace quillet::testing;

namespace {

// Golden images are PNG files named after the picture, in tests/golden under the directory
// QUILLET_TEST_SOURCE_DIR names at build time, so update mode writes into the source tree.
QString goldenPath(const char* name)
{
    return QStringLiteral(QUILLET_TEST_SOURCE_DIR "/tests/golden/") + QLatin1String(name) + QStringLiteral(".png");
}

// Compares the control's back buffer rather than a grab of a window. Both sides are converted to
// RGB32, which gives every pixel an opaque alpha, so a PNG loaded with or without alpha still
// compares equal when its colours match.
void expectMatchesGolden(const GraphControl* c, const char* name)
{
    const QImage actual = c->backBuffer()->convertToFormat(QImage::Format_RGB32);
    const QString path = goldenPath(name);
    // In update mode the picture is only saved, and the function returns before any comparison, so
    // a run with QEL_UPDATE_GOLDEN=1 passes whatever it draws.
    if (qEnvironmentVariableIntValue("QEL_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(actual.save(path)) << path.toStdString();
        return;
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    // A missing or unreadable file loads as a null image. The ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << path.toStdString();
    // The sizes must match first, because the loop below indexes both images with the golden
    // image's width and height.
    ASSERT_EQ(golden.size(), actual.size());
    int differing = 0;
    QPoint first(-1, -1);
    // Every differing pixel is counted. first keeps the earliest one in row order: top row first,
    // then left to right within a row.
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x)
            if (golden.pixel(x, y) != actual.pixel(x, y)) {
                if (differing++ == 0) first = QPoint(x, y);
            }
    if (differing) {
        // On a mismatch the drawn picture goes to the system temporary folder as
        // <name>-actual.png, to be compared by eye; whether that save works is not checked.
        const QString saved = QDir::temp().filePath(QLatin1String(name) + QStringLiteral("-actual.png"));
        actual.save(saved);
        ADD_FAILURE() << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
                      << "); the picture drawn is in " << saved.toStdString();
    }
}

// One wave per slot over the five arrays: a ramp, with a gap and a reset.
std::vector<std::pair<int32_t, int32_t>> wave(int k, int32_t h, int32_t base, int32_t slope)
{
    std::vector<std::pair<int32_t, int32_t>> points;
    // Each call gives ten points with n = k * 10 + i, so the calls for k = 0 to 4 cover n = 0 to
    // 49 and the ramp runs on across the five arrays. The value rises by slope per point from base
    // - 12 * slope and falls back every 25 points: with base 500 and slope 25, n = 0 gives 200, n
    // = 24 gives 800 and n = 25 gives 200 again. n = 17 (in the array for k = 1) is kNoData, and
    // for k = 3 an extra reset point follows n = 34, giving that array eleven points.
    for (int i = 0; i < 10; ++i) {
        const int32_t n = k * 10 + i;
        int32_t value = base + slope * ((n % 25) - 12);
        if (n == 17) value = kNoData;
        points.push_back({value, h});
        if (k == 3 && i == 4) points.push_back({0, kResetHead});
    }
    return points;
}

} // namespace

TEST(GraphGolden, FlowGraphWithBandsMarkersAndTraces)
{
    ControlHolder c;
    c->put_pdblKeisu(10);
    c->put_H_line(800);
    c->put_L_line(200);
    c->put_H_HisWidth(8);
    c->put_L_HisWidth(6);
    c->SetYLineOnOff(0, VARIANT_TRUE);
    c->SetYLinePos(0, 60);
    c->SetYLineOnOff(2, VARIANT_TRUE);
    c->SetYLinePos(2, 190);
    c->SetYLinePenStyle(2, kPenSolid);
    c->SetXLineOnOff(5, VARIANT_TRUE);
    c->SetXLinePos(5, 500);
    c->SetXLineColor(5, 0x00FFFF);
    c->SetDispUnitNo(0, 1);
    c->SetDispChNo(0, 0);
    c->SetDispUnitNo(1, 1);
    c->SetDispChNo(1, 1);
    c->SetDispOnOff(1, VARIANT_TRUE);
    c->SetGraphOffset(1, -20);
    paint(c.control, 125, 80);
    Variant arrays[5];
    for (int k = 0; k < 5; ++k) {
        // Slot 0 was given unit 1, channel 0 and slot 1 unit 1, channel 1 above, so these heads
        // name those two slots. The second wave starts higher and runs downward, and slot 1 also
        // has the graph offset -20 set above.
        auto points = wave(k, head(1, 0), 500, 25);
        const auto second = wave(k, head(1, 1), 600, -30);
        points.insert(points.end(), second.begin(), second.end());
        // Interleave so that both slots advance together.
        std::vector<std::pair<int32_t, int32_t>> mixed;
        // points holds the first wave and then the second, both of the same length (eleven for k =
        // 3), so points[i] and points[second.size() + i] are the i-th point of each.
        for (size_t i = 0; i < second.size(); ++i) {
            mixed.push_back(points[i]);
            mixed.push_back(points[second.size() + i]);
        }
        arrays[k] = samples(mixed);
    }
    // All five arrays go to one Draw call, and the golden image holds the result of that single
    // call.
    c->Draw(arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]);
    expectMatchesGolden(c.control, "flow_graph");
}

TEST(GraphGolden, PenStylesWidthsAndXorOnALightBackground)
{
    ControlHolder c;
    c->put_BackColor(0x80000005);   // the system window colour: white
    c->put_LineColor(0x00C0C0C0);
    c->put_H_OnOff(VARIANT_FALSE);
    c->put_L_OnOff(VARIANT_FALSE);
    for (int line = 5; line <= 9; ++line) {
        c->SetXLineOnOff(line, VARIANT_TRUE);
        c->SetXLinePenStyle(line, line - 5);
        c->SetXLinePos(line, 10 + (line - 5) * 8);
        c->SetXLineColor(line, 0x00800080);
    }
    c->SetDispUnitNo(2, 3);
    c->SetDispChNo(2, 4);
    c->SetDispOnOff(2, VARIANT_TRUE);
    paint(c.control, 100, 80);
    // head(3, 4) names slot 2, which was given unit 3 and channel 4 above.
    const int32_t h = head(3, 4);
    // DrawStyle, DrawWidth and DrawMode are changed between the Draw calls, so each call draws
    // with the values current at that call. Empty braces pass a default Variant for an unused
    // array.
    c->put_DrawStyle(kPenDash);
    c->Draw(samples({{60, h}, {95, h}, {55, h}, {90, h}}), samples({{88, h}, {60, h}}), {}, {}, {});
    c->put_DrawStyle(kPenSolid);
    c->put_DrawWidth(3);
    // The last two calls draw in XOR mode with width 3. The third call repeats the value 80 twice
    // in array 3.
    c->put_DrawMode(kRopXorPen);
    c->Draw({}, {}, samples({{70, h}, {95, h}, {75, h}}), samples({{95, h}, {60, h}}), {});
    c->Draw({}, {}, {}, samples({{80, h}, {80, h}}), {});
    expectMatchesGolden(c.control, "pen_styles");
}

TEST(GraphGolden, OnOffChart)
{
    ControlHolder c;
    // GraphType 1 makes this the on/off chart, the type the persistence tests store for the
    // judgement strip.
    c->put_GraphType(1);
    c->put_DrawWidth(2);
    c->put_OnOff_PASS(VARIANT_FALSE);
    c->SetYLineOnOff(1, VARIANT_TRUE);
    c->SetYLinePos(1, 100);
    c->SetDispUnitNo(0, 2);
    c->SetDispChNo(0, 5);
    paint(c.control, 125, 80);
    Variant arrays[5];
    // bits is read at index (n * 5) % 6, which visits the six entries out of order: n = 0, 1, 2
    // and 3 give indices 0, 5, 4 and 3.
    const int32_t bits[] = {0x8000, 0x8004, 0x0002, 0x0001, 0x8007, 0x0000};
    for (int k = 0; k < 5; ++k) {
        std::vector<std::pair<int32_t, int32_t>> points;
        for (int i = 0; i < 6; ++i) {
            // n runs from 0 to 29 over the five arrays of six. n = 9 (in array 1) is a gap and n =
            // 20 (in array 3) a reset. n = 3, 7, 11 and every fourth after them name no slot. All
            // other points name slot 0, which was given unit 2 and channel 5 above, with a bits
            // entry as the third argument of head.
            const int n = k * 6 + i;
            if (n == 9) points.push_back({kNoData, head(2, 5)});
            else if (n == 20) points.push_back({0, kResetHead});
            else if (n % 4 == 3) points.push_back({0, head(7, 7)});   // names no slot
            else points.push_back({0, head(2, 5, static_cast<uint32_t>(bits[(n * 5) % 6]))});
        }
        arrays[k] = samples(points);
    }
    c->Draw(arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]);
    expectMatchesGolden(c.control, "onoff_chart");
}
