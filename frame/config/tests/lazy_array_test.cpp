// The configuration model's definition tables: they cost nothing until a file fills
// them, and then behave as fixed arrays.
#include "frame/config/app_config.h"
#include "frame/config/lazy_array.h"
#include "platform/vb_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

struct Def {
    int number = 0;
    QString name;
};

int subscriptErrorOf(const std::function<void()>& access)
{
    try {
        access();
    } catch (const plat::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(LazyArray, ReadsAsDefaultUntilWrittenThenKeepsItsElementsInPlace)
{
    cfg::LazyArray<Def, 40> keys;
    const auto& view = keys;
    EXPECT_EQ(view.size(), 40u);
    EXPECT_FALSE(keys.isMade());
    EXPECT_EQ(view[39].number, 0);
    EXPECT_TRUE(view[7].name.isEmpty());
    EXPECT_FALSE(keys.isMade());   // reading made nothing

    Def& first = keys[0];
    first.number = 11;
    keys[39] = Def{39, QStringLiteral("last")};
    first.name = QStringLiteral("first");   // still the element written first
    EXPECT_TRUE(keys.isMade());
    EXPECT_EQ(view[0].number, 11);
    EXPECT_EQ(view[0].name, QStringLiteral("first"));
    EXPECT_EQ(view.at(39).name, QStringLiteral("last"));
    EXPECT_EQ(view[20].number, 0);
}

TEST(LazyArray, CopiesAreIndependent)
{
    cfg::LazyArray<Def, 5> a;
    a[2].number = 2;
    cfg::LazyArray<Def, 5> b = a;
    b[2].number = 20;
    EXPECT_EQ(a[2].number, 2);
    EXPECT_EQ(b[2].number, 20);

    // Assigning an array never written empties the other.
    cfg::LazyArray<Def, 5> empty;
    b = empty;
    EXPECT_FALSE(b.isMade());
    EXPECT_EQ(std::as_const(b)[2].number, 0);
}

TEST(LazyArray, IndexOutsideRaisesTheSubscriptError)
{
    cfg::LazyArray<QString, 20> choices;
    const auto& view = choices;
    const struct {
        const char* name;
        std::function<void()> access;
    } cases[] = {
        {"read past the end", [&] { (void)view[20]; }},
        {"write past the end", [&] { choices[20] = QStringLiteral("x"); }},
        {"negative index", [&] { (void)view.at(static_cast<size_t>(-1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(subscriptErrorOf(c.access), plat::kErrSubscriptOutOfRange);
    }
    EXPECT_FALSE(choices.isMade());
}

// The three configuration sets are made before the program's first line: a set that no
// file has filled must be small, and an item the files leave out costs no definitions.
TEST(LazyArray, ConfigurationSetsCostLittleUntilFilled)
{
    EXPECT_LE(sizeof(typConfigGroup), size_t{256} * 1024);
    EXPECT_LE(sizeof(typItemDef), size_t{1024});
    cfg::resetConfigModel();
    for (const CfgTables* tables : {&gTypCfgTable, &gTypCfgTableCopy, &gTypCfgTableBackup}) {
        ASSERT_EQ(tables->size(), 1u);
        for (const typCategoryTable& table : (*tables)[0].typCategory)
            EXPECT_FALSE(table.typItem.isMade());
    }
}
