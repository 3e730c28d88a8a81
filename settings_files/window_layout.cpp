/*
 * Holds the per-type tables that place the rows of the comparison and Setting List windows into
 * group boxes, and answers which caption label and which threshold colour each box gets. Each
 * public function first checks the type with lnk::isAmpType and then indexes a per-type table. The
 * group tables are function-local statics built on their first call. The list table copies some of
 * its entries out of the comparison table. layOutGroupBoxes in window_support.cpp reads these
 * results in the order the vectors list them.
 */
#include "settings_files/window_layout.h"

#include "settings_files/file_layout.h"

#include <array>

namespace sfile {

namespace {

// Inclusive range of row numbers: span(6, 9) gives {6, 7, 8, 9}, and a call with from greater than
// to gives an empty list.
QList<int> span(int from, int to)
{
    QList<int> rows;
    for (int r = from; r <= to; ++r)
        rows.append(r);
    return rows;
}

// The groups of each type's windows, in type order.
const PerType<std::vector<RowGroup>>& compareGroupColumn()
{
    // Each entry is {box, rows, column}, and a third value of 1 puts the group in the right
    // column. Groups stack top to bottom in vector order, not in box order, so the fifth type's
    // box 9 sits above its box 8. Groups written with empty rows, such as the fourth type's boxes
    // 4 and 5, get no box when laid out.
    static const PerType<std::vector<RowGroup>> groups{
        std::vector<RowGroup>{{1, {1, 2, 4, 5}}, {2, span(6, 9)}, {3, {10, 11}}, {4, {12}}, {5, {13}},
                            {6, span(14, 18)}, {7, span(19, 21)}, {8, {22, 23}}},
        std::vector<RowGroup>{{1, {1, 4, 31}}, {2, span(5, 9) + QList<int>{32}}, {3, span(10, 16)}, {4, {17}}, {5, {18}},
                            {6, span(19, 23)}, {7, span(24, 28)}, {8, {29, 30}}},
        std::vector<RowGroup>{{1, QList<int>{1, 2} + span(5, 7)}, {2, span(8, 12) + QList<int>{32}}, {3, span(13, 19)},
                            {4, {20}, 1}, {5, {21}, 1}, {6, span(22, 26), 1}, {7, span(27, 29), 1}, {8, {30, 31}, 1}},
        std::vector<RowGroup>{{1, {1, 2, 4}}, {2, span(10, 12) + QList<int>{32}}, {3, span(13, 15) + QList<int>{21}},
                            {4, {}}, {5, {}}, {6, span(22, 26)}, {7, {27, 28}}, {8, {30, 31}}},
        std::vector<RowGroup>{{1, span(1, 3)}, {2, span(4, 9)}, {3, span(10, 17)}, {4, {18}}, {5, {19}},
                            {6, span(20, 24), 1}, {7, span(25, 27), 1}, {9, span(28, 34), 1}, {8, {35, 36}, 1}},
        std::vector<RowGroup>{{1, span(1, 3)}, {2, span(4, 9)}, {3, span(10, 16)}, {4, {17}}, {5, {18}, 1},
                            {6, span(19, 23), 1}, {7, span(24, 26), 1}, {8, {27, 28}, 1}},
        std::vector<RowGroup>{{1, span(1, 3)}, {2, {4, 5}}, {3, {6}}, {4, span(7, 9)}, {5, {10}}, {6, span(11, 16)},
                            {7, {17}}, {8, span(18, 23)}}};
    return groups;
}

// The Setting List groups as the comparison's where they agree.
const PerType<std::vector<RowGroup>>& listGroupColumn()
{
    // Entries taken by index from compareGroupColumn are copied when this static is built on its
    // first call. The three vectors written out here keep every group in the left column.
    static const PerType<std::vector<RowGroup>> groups{
        compareGroupColumn()[KQ_MV1],
        compareGroupColumn()[KQ_MV2],
        compareGroupColumn()[KQ_MV1_R],
        std::vector<RowGroup>{{1, {1, 2, 4}}, {2, span(10, 12) + QList<int>{32}}, {3, {13, 14, 15}}, {5, {21}},
                            {6, span(22, 26)}, {7, {27, 28}}, {8, {30, 31}}},
        std::vector<RowGroup>{{1, span(1, 3)}, {2, span(4, 9)}, {3, span(10, 17)}, {4, {18}}, {5, {19}}, {6, span(20, 24)},
                            {7, span(25, 27)}, {8, span(28, 34)}, {9, {35, 36}}},
        std::vector<RowGroup>{{1, {1}}, {2, span(2, 7)}, {3, span(8, 14)}, {4, {15}}, {5, {16}}, {6, span(17, 21)},
                            {7, span(22, 25)}, {9, {26, 27}}},
        compareGroupColumn()[KS_MV6]};
    return groups;
}

// The displacement amplifier's windows keep the design they were drawn with.
const PerType<bool> kFixedDesign{true, false, false, false, false, false, false};

} // namespace

// The catalogue check comes first, so kFixedDesign is only read for a known type.
bool fixedDesign(int t)
{
    return lnk::isAmpType(t) && kFixedDesign.of(t);
}

// Comes from the catalogue row's airParticle flag. Any type the catalogue does not know gives
// false.
bool particleDesign(int t)
{
    return lnk::isAmpType(t) && lnk::ampTypeRow(t).airParticle;
}

// Returns a copy, so a caller may change it freely. Any type the catalogue does not know gives an
// empty vector, which lays out no boxes.
std::vector<RowGroup> compareGroups(int t)
{
    if (!lnk::isAmpType(t))
        return {};
    return compareGroupColumn().of(t);
}

std::vector<RowGroup> listGroups(int t)
{
    if (!lnk::isAmpType(t))
        return {};
    return listGroupColumn().of(t);
}

namespace {

using Captions = std::array<int, 10>;
// Types 1..5 (comparison) and 0..3 (list): lblDisp(1..7) on boxes 1..7 in the order
// measurement, judgement, hold, scaling, monitor focus, display, special; lblDisp(0) on
// the threshold box; the type-4 comparison names its distance box with lblDisp(9).
constexpr Captions kBoxes{-1, 1, 2, 3, 4, 5, 6, 7, 0, 9};
// Air-particle comparison: lblDisp(1..4) boxes 1..4, (6),(7) boxes 6,7, (8) box 8.
constexpr Captions kAirCompare{-1, 1, 2, 3, 4, 5, 6, 7, 8, -1};
// Setting Lists of types 4..6: the tab captions lblDisp(1..5), display and special
// functions lblDisp(8), (9), the distance or particle box lblDisp(10), thresholds
// lblDisp(0).
const PerType<Captions> kListCaptions{kBoxes,
                                      kBoxes,
                                      kBoxes,
                                      kBoxes,
                                      Captions{-1, 1, 2, 3, 4, 5, 8, 9, 10, 0},
                                      Captions{-1, 1, 2, 3, 4, 5, 8, 9, -1, 0},
                                      Captions{-1, 1, 2, 3, 4, 5, 8, 9, 10, -1}};
// Indexed by box 0..9, with -1 meaning the box has no caption label. With kBoxes, box 8 (the
// threshold box) takes lblDisp(0). Only the last type uses the air-particle captions.
const PerType<Captions> kCompareCaptions{kBoxes, kBoxes, kBoxes, kBoxes, kBoxes, kBoxes, kAirCompare};
// The box of the thresholds (-1: none).
const PerType<int> kListThresholdBox{8, 8, 8, 8, 9, 9, -1};
// The last type has -1, so isThresholdBox gives false for all of its boxes and they are all cyan.
// In the list table, the fifth and sixth types move the threshold box to 9.
const PerType<int> kCompareThresholdBox{8, 8, 8, 8, 8, 8, -1};

} // namespace

// The range check keeps box inside the ten-entry Captions array. For example, the list of the
// fifth type with box 8 looks up Captions{-1, 1, 2, 3, 4, 5, 8, 9, 10, 0} and returns 10.
int groupCaptionIndex(int t, int box, bool list)
{
    if (!lnk::isAmpType(t) || box < 0 || box > 9)
        return -1;
    const Captions& byBox = (list ? kListCaptions : kCompareCaptions)[ampType(t)];
    return byBox[static_cast<size_t>(box)];
}

// Both name tables have nine entries, which is why box is limited to 0..8. A nullptr entry becomes
// an empty QString. For example, box 8 gives "Label1" on the list and an empty string on the
// comparison window.
QString typeZeroCaptionName(int box, bool list)
{
    static const char* const listNames[] = {nullptr, "Label2", "Label3", nullptr, "Label4",
                                             "Label5", "Label8", "Label9", "Label1"};
    static const char* const compareNames[] = {nullptr, "Label2", "Label3", nullptr, nullptr,
                                                nullptr, "Label4", "Label5", nullptr};
    if (box < 0 || box > 8)
        return {};
    const char* name = list ? listNames[box] : compareNames[box];
    return name ? QLatin1String(name) : QString();
}

// For a type outside the catalogue, box 8 counts as the threshold box. For the list of the fifth
// type, box 9 is the threshold box, so that type's box 8 stays cyan.
bool isThresholdBox(int t, int box, bool list)
{
    if (!lnk::isAmpType(t))
        return box == 8;
    const int threshold = (list ? kListThresholdBox : kCompareThresholdBox)[ampType(t)];
    return threshold >= 0 && box == threshold;
}

} // namespace sfile
