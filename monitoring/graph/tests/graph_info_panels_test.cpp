// The cursor and wave tables of the graph screen: the values of each wave at both
// cursors in every draw mode, and the output, colour and unit of each wave.
#include "monitoring/graph/graph_info_panels.h"
#include "test_support/graph_screen_support.h"
#include "platform/controls/grid.h"
#include "frame/core/language_library.h"
#include "frame/core/own_strings.h"
#include "platform/testsupport/scoped_env.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;

// Collects the text of every column of one grid row, left to right, so a whole row is compared at
// once and a failure prints every cell.
QStringList rowTexts(const ctl::Grid* g, int row)
{
    QStringList texts;
    for (int c = 0; c < g->cols(); ++c)
        texts << g->textMatrix(row, c);
    return texts;
}

// Turns UTF-8 literals into a QStringList, so the expected rows, including the Japanese captions,
// compare directly with the grid texts.
QStringList row(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Gives every test a ring of ten samples on two outputs, display factors for both waves, and both
// info panels made fresh; TearDown deletes the panels and puts back the layout entry it changed.
class GraphInfoPanels : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        judgeFirst_ = gTypAppConfig.lngUnitLayout[4 * CatJudge];
        // Sets the same slot value that the ring heads of output 0 carry in their top byte below.
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
        image.gIntUnitNo = 0;
        // Ring places 0..9 alternate between output 0 (slot 20h, values 100 + i) and
        // output 1 (slot 21h, values 2000 + i), all of unit 0.
        for (int i = 0; i < 10; ++i) {
            const bool first = i % 2 == 0;
            model.buffers().gAryWaveRing1.value[static_cast<size_t>(i)] = first ? 100 + i : 2000 + i;
            // The slot goes in the head's top byte, and the same low bits are added at every
            // place; only the slot tells the two outputs apart.
            model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)] = (first ? 0x20000000 : 0x21000000) + 0x10;
        }
        // Each factor divides the stored value for display: place 4 holds 104 and shows as 10.4
        // under factor 10, and place 5 holds 2005 and shows as 20.05 under factor 100.
        model.run.gAryWaveFactor.fill(1);
        model.run.gAryWaveFactor[0] = 10;
        model.run.gAryWaveFactor[1] = 100;
        // Wave0 is output 0 and Wave1 is output 1.
        setWaves({0, 1});
        // Both panels are made without a parent; the fixture owns them and deletes them in
        // TearDown.
        cursor = mon::createGrpCursor(nullptr);
        scale = mon::createGrpScale(nullptr);
    }
    void TearDown() override
    {
        delete cursor;
        delete scale;
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = judgeFirst_;
        GraphModelTest::TearDown();
    }

    FrmGrpInfo* cursor = nullptr;
    FrmGrpInfo* scale = nullptr;

private:
    // The layout value saved in SetUp.
    int judgeFirst_ = 0;
};

// Both panels are loaded when they are made (the screen switch only places them): their
// captions are those of the run's language before they are first shown.
TEST_F(GraphInfoPanels, CaptionsAreInTheLanguageOfTheRunOnceMade)
{
    // Points the program directory at the build for the length of this test, so that loading a
    // language library below has a place to look.
    plat::testsupport::ScopedEnv program("QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR"));
    // The fixture's panels were made before any library was loaded, so they are dropped and made
    // again after each load.
    delete cursor;
    delete scale;
    const struct {
        bool english;
        const char* cursorCaption;
        const char* scaleCaption;
    } cases[] = {
        {false, "< カーソル情報 >", "< 波形情報 >"},
        {true, "< Cursor Information >", "< Wave Information >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Japanese");
        ASSERT_TRUE(core::loadResLibraryFor(c.english));
        cursor = mon::createGrpCursor(nullptr);
        scale = mon::createGrpScale(nullptr);
        // A newly made panel is not yet visible, yet its caption is already set.
        EXPECT_FALSE(cursor->visible());
        EXPECT_EQ(cursor->caption(), QString::fromUtf8(c.cursorCaption));
        EXPECT_EQ(scale->caption(), QString::fromUtf8(c.scaleCaption));
        delete cursor;
        delete scale;
        // Unloads the language, so the next case loads its own library from a clean state.
        core::resetLanguageLibrary();
    }
    // Makes the panels again so that TearDown has live objects to delete.
    cursor = mon::createGrpCursor(nullptr);
    scale = mon::createGrpScale(nullptr);
}

TEST_F(GraphInfoPanels, CursorTableOfOneWindow)
{
    // Cursor 1 at 0.05 s looks from ring place 5 down, cursor 2 at 0 s at place 0 only.
    model.axes.gAryCursor1[0] = 0.05;
    // Cursor 2 at 0 s reads place 0, which holds output 0; Wave1 has no sample there, so its cell
    // shows E.
    model.axes.gAryCursor2[0] = 0;
    const struct {
        const char* name;
        int drawMode;
        std::vector<QStringList> rows;
    } cases[] = {
        {"every wave", 1,
         {row({"Graph", "Cursor", "Time(ms)", "Wave0", "Wave1"}), row({"1", "1", "0.05", "10.4", "20.05"}),
          row({"1", "2", "0", "10", "E"}), row({"1", "1 - 2", "0.05", "0.4", "E"})}},
        {"first wave only", 0,
         {row({"Graph", "Cursor", "Time(ms)", "Wave0", "Wave1"}), row({"1", "1", "0.05", "10.4", ""}),
          row({"1", "2", "0", "10", ""}), row({"1", "1 - 2", "0.05", "0.4", ""})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Draw mode 0 fills only the first wave's column and leaves the Wave1 cells empty; mode 1
        // fills every wave.
        model.settings.gIntDrawMode = c.drawMode;
        mon::setCursorGrid(model, image);
        const ctl::Grid* g = cursor->grid;
        // One header row plus the rows for cursor 1, cursor 2 and their difference; three fixed
        // columns plus one column for each wave.
        ASSERT_EQ(g->rows(), 4);
        ASSERT_EQ(g->cols(), 5);
        EXPECT_EQ(g->fixedRows(), 1);
        EXPECT_EQ(g->fixedCols(), 1);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rowTexts(g, r), c.rows[static_cast<size_t>(r)]) << "row " << r;
        for (int col = 0; col < 5; ++col)
            EXPECT_NEAR(g->colWidthTwips(col), 800, 15);   // whole pixels
    }
    // The panel stores raw ring values, not scaled ones: 2005 rather than 20.05, and kNoValue
    // where cursor 2 finds no Wave1 sample.
    EXPECT_DOUBLE_EQ(model.axes.gAryCursorValue1[1], 2005);
    EXPECT_DOUBLE_EQ(model.axes.gAryCursorValue2[1], mon::kNoValue);
}

TEST_F(GraphInfoPanels, CursorTableWithoutAnOutputWritesTimesButNoValues)
{
    model.settings.gIntDrawMode = 1;
    // Without an output the rows still give the graph, the cursor and the time (both cursors at
    // 0), but the value cell stays empty.
    model.settings.gAryTargetOut[0] = -1;
    mon::setCursorGrid(model, image);
    const ctl::Grid* g = cursor->grid;
    EXPECT_EQ(g->cols(), 4);   // N + 2
    EXPECT_EQ(rowTexts(g, 1), row({"1", "1", "0", ""}));
    EXPECT_EQ(rowTexts(g, 3), row({"1", "1 - 2", "0", ""}));
}

TEST_F(GraphInfoPanels, CursorTableOfOneWindowPerOutput)
{
    // Draw mode 2 gives one block of three rows per output window, with a single Value column and
    // the header written as time(ms).
    model.settings.gIntDrawMode = 2;
    // Place 4 is output 0: 104 / 10 = 10.4; place 2 gives 10.2; the difference row shows 0.02 s
    // and 0.2.
    model.axes.gAryCursor1[0] = 0.04;   // place 4: output 0
    model.axes.gAryCursor2[0] = 0.02;
    // Place 9 is output 1: 2009 / 100 = 20.09 and place 7 gives 20.07, so both differences are
    // 0.02.
    model.axes.gAryCursor1[1] = 0.09;   // place 9: output 1
    model.axes.gAryCursor2[1] = 0.07;
    mon::setCursorGrid(model, image);
    const ctl::Grid* g = cursor->grid;
    ASSERT_EQ(g->rows(), 7);
    ASSERT_EQ(g->cols(), 4);
    const std::vector<QStringList> expected = {
        row({"Graph", "Cursor", "time(ms)", "Value"}), row({"1", "1", "0.04", "10.4"}), row({"1", "2", "0.02", "10.2"}),
        row({"1", "1 - 2", "0.02", "0.2"}),           row({"2", "1", "0.09", "20.09"}), row({"2", "2", "0.07", "20.07"}),
        row({"2", "1 - 2", "0.02", "0.02"})};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(rowTexts(g, r), expected[static_cast<size_t>(r)]) << "row " << r;
}

TEST_F(GraphInfoPanels, WaveTableNamesOutputColourAndUnit)
{
    // Three wave places: output 2, none, and output 4; the place without an output yields an empty
    // row.
    setWaves({2, -1, 4});
    gIntWaveNumber = 3;
    // With gIntGrpDraw 0 every row takes the first unit; with 1 each wave takes its own unit (kPa
    // for the third); with 2 only the colour column is filled.
    model.axes.gAryUnitText[0] = QStringLiteral("mm");
    model.axes.gAryUnitText[1] = QStringLiteral("V");
    model.axes.gAryUnitText[2] = QStringLiteral("kPa");
    const struct {
        int grpDraw;
        QStringList first, second, third;
    } cases[] = {
        {0, row({"Wave0", "CH3", "Black", "mm"}), row({"", "", "", ""}), row({"Wave2", "CH5", "Green", "mm"})},
        {1, row({"Wave0", "CH3", "Black", "mm"}), row({"", "", "", ""}), row({"Wave2", "CH5", "Green", "kPa"})},
        {2, row({"", "", "Black", ""}), row({"", "", "", ""}), row({"", "", "Green", ""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grpDraw);
        model.settings.gIntGrpDraw = c.grpDraw;
        mon::setWaveGrid(model);
        const ctl::Grid* g = scale->grid;
        ASSERT_EQ(g->rows(), 4);
        ASSERT_EQ(g->cols(), 4);
        EXPECT_EQ(rowTexts(g, 0), row({"Wave", "CH", "Colors", "Unit"}));
        EXPECT_EQ(rowTexts(g, 1), c.first);
        EXPECT_EQ(rowTexts(g, 2), c.second);
        EXPECT_EQ(rowTexts(g, 3), c.third);
        // The colour cell of the third wave is painted Green, the value fnkGetColor gives for
        // index 2.
        EXPECT_EQ(g->cellForeColorAt(3, 2), 0x00FF00);
        EXPECT_NEAR(g->colWidthTwips(2), 1200, 15);
    }
}

// The headers of both tables are the same literal texts in a Japanese and an English run
// ("CH" is the program's own text 2 in both halves of its string table).
TEST_F(GraphInfoPanels, TableHeadersAreTheSameInBothLanguages)
{
    model.settings.gIntDrawMode = 1;
    // gIntResOffset picks a half of the program's string table, and the headers are the same in
    // both halves.
    for (const int offset : {0, 10000}) {
        SCOPED_TRACE(offset == 0 ? "Japanese" : "English");
        gIntResOffset = offset;
        mon::setWaveGrid(model);
        mon::setCursorGrid(model, image);
        EXPECT_EQ(rowTexts(scale->grid, 0), row({"Wave", "CH", "Colors", "Unit"}));
        EXPECT_EQ(rowTexts(cursor->grid, 0), row({"Graph", "Cursor", "Time(ms)", "Wave0", "Wave1"}));
    }
    // Puts the program's own strings back for the tests that follow.
    core::resetOwnStrings();
}

// Index 0..9 returns a colour with red in the low byte (Red is 0x0000FF, Blue 0xFF0000) and writes
// its name; any other index returns 0 and leaves the name as it was.
TEST(GraphInfoColours, TraceColourTable)
{
    const struct {
        int index;
        const char* name;
        int32_t colour;
    } cases[] = {{0, "Black", 0x000000}, {1, "Red", 0x0000FF},        {2, "Green", 0x00FF00},
                 {3, "Blue", 0xFF0000},  {4, "Yellow", 0x00FFFF},     {5, "Light Blue", 0xFFFF00},
                 {6, "Purple", 0xFF00FF}, {7, "Gray", 0x646464},      {8, "Brown", 0x0000A0},
                 {9, "Dark Green", 0x00A000}, {10, "unchanged", 0x000000}, {-1, "unchanged", 0x000000}};
    for (const auto& c : cases) {
        // Preset so that the cases outside the table can show the name was not touched.
        QString name = QStringLiteral("unchanged");
        EXPECT_EQ(fnkGetColor(c.index, name), c.colour) << c.index;
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.index;
    }
}

} // namespace
