// The view file over registered field tables: the reader fills each table's globals
// and tells the table which keys the file held, the writer stores the tables in the
// order registered, and the reset walks them. Two small tables share a section here.
#include "test_support/app_config_fixture.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_fields.h"

using namespace cfgtest;

namespace {

int mode = 0;
double level = 0;
std::array<int, 3> cells{};
std::array<QString, 2> names;
int32_t place = 0;
int derived = 0;
QStringList afterReads;   // "owner:section:held keys"

// The first owner's rules: which keys the reader held, and a value derived from Mode.
struct FirstRules final : cfg::ViewTableRules {
    void afterRead(const QString& section, const cfg::ViewFieldsRead& read) const override
    {
        QString held;
        for (const auto& [global, letter] : {std::pair<const void*, char>{&mode, 'M'}, {&cells, 'C'}, {&level, 'L'}})
            if (read.held(global))
                held += QLatin1Char(letter);
        afterReads << QStringLiteral("first:") + section + QLatin1Char(':') + held;
        derived = mode * 2;
    }
    void resetDerived() const override { derived = 0; }
};

// The second owner's rule: the second name is stored in capitals.
struct SecondRules final : cfg::ViewTableRules {
    void beforeWrite() const override { names[1] = names[1].toUpper(); }
};

// The first owner: two keys of EDIT and one of GRAPH.
cfg::ViewFieldTable first()
{
    cfg::ViewFieldTable t;
    t.fields = {
        cfg::wholeField("EDIT", "Mode", mode, 7),
        cfg::listField("EDIT", "Cells", cells, cfg::everyElement<int, 3>(1), cfg::everyElement<int, 3>(-1)),
        cfg::realField("GRAPH", "Level", level, -1.5),
    };
    static const FirstRules rules{};
    t.rules = &rules;
    return t;
}

// The second owner: one more key of EDIT (after the first's) and one of POSITION.
cfg::ViewFieldTable second()
{
    cfg::ViewFieldTable t;
    t.fields = {
        cfg::listField("EDIT", "Names", names),
        cfg::wholeField<int32_t>("POSITION", "Place", place, 9999),
    };
    static const SecondRules rules{};
    t.rules = &rules;
    return t;
}

class ViewFileFieldsTest : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        cfg::clearViewFieldTables();
        cfg::registerViewFieldTable(firstTable);
        cfg::registerViewFieldTable(secondTable);
        cfg::resetViewFileFields();
        afterReads.clear();
    }
    void TearDown() override
    {
        cfg::clearViewFieldTables();
        ProgramDirTest::TearDown();
    }
    const cfg::ViewFieldTable firstTable = first();
    const cfg::ViewFieldTable secondTable = second();
};

} // namespace

TEST_F(ViewFileFieldsTest, ResetGivesTheStartValues)
{
    mode = 3, level = 2, cells = {4, 5, 6}, names = {"a", "b"}, place = 1, derived = 5;
    cfg::resetViewFileFields();
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(level, -1.5);
    EXPECT_EQ(cells, (std::array<int, 3>{}));
    EXPECT_EQ(names, (std::array<QString, 2>{}));
    EXPECT_EQ(place, 9999);
    EXPECT_EQ(derived, 0);
}

TEST_F(ViewFileFieldsTest, WritesTheTablesInTheOrderRegistered)
{
    mode = 3, level = 0.25, cells = {4, -5, 6}, names = {"x,y", "b"}, place = 12;
    fnkWriteViewFile(path("v.ini"));
    const QString expected = QString::fromUtf8("[EDIT]\r\nMode=3\r\nCells=4,-5,6\r\nNames=x\uFF0Cy,B\r\n\r\n"
                                               "[GRAPH]\r\nLevel=0.25\r\n\r\n[POSITION]\r\nPlace=12\r\n");
    EXPECT_EQ(readBytes("v.ini"), plat::toAnsi(expected));
    EXPECT_EQ(names[1], QStringLiteral("B"));   // made fit before writing
}

TEST_F(ViewFileFieldsTest, ReadsEveryTablesKeysAndTellsWhichWereHeld)
{
    struct Case {
        const char* file;
        int mode;
        std::array<int, 3> cells;
        double level;
        int32_t place;
        QStringList afterReads;
        int reports;
    };
    const Case cases[] = {
        // Nothing held: the defaults; a missing list is filled by its own rule.
        {"", 7, {1, 1, 1}, -1.5, 9999, {"first:GRAPH:", "first:EDIT:"}, 0},
        // A short list is padded first; keys are found whatever their case.
        {"[edit]\nMODE=2\ncells=8\n[GRAPH]\nLevel=2.5\n[POSITION]\nPlace=-3\n", 2, {8, -1, -1}, 2.5, -3,
         {"first:GRAPH:L", "first:EDIT:MC"}, 0},
        // Bad values keep their defaults and are reported once for the file.
        {"[EDIT]\nMode=x\nCells=1,2,3,4\n[GRAPH]\nLevel=1e999\n[POSITION]\nPlace=99999999999\n", 7, {1, 1, 1}, -1.5,
         9999, {"first:GRAPH:", "first:EDIT:"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        afterReads.clear();
        clearReports();
        mode = 0, cells = {5, 5, 5}, level = 0, place = 0;
        writeFile("v.ini", QString::fromLatin1(c.file));
        ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(derived, c.mode * 2);
        EXPECT_EQ(afterReads, c.afterReads);
        EXPECT_EQ(reports(), c.reports);
    }
    const QString text = reportTexts().at(0);
    for (const char* key : {"Mode", "Cells", "Level", "Place"})
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
}
