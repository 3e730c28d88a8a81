// The two-value dialog: field checks, the order of the values, writes of changed values.
#include "frame/core/globals_text.h"
#include "settings_screen/dialog_double.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace cfgscr;

DialogDouble dialog()
{
    gStrDecimal = QStringLiteral(".");
    DialogDouble d;
    d.limits = {10, 99.9, -99.9};
    d.stored = {500, 100};   // 50.0 and 10.0 shown
    d.text = {QStringLiteral("50"), QStringLiteral("10")};
    return d;
}

TEST(DialogDouble, FieldChecks)
{
    struct Case { const char* text; long message; };
    for (const Case& c : std::vector<Case>{{"", 435}, {"x", 436}, {"100", 439}, {"-100", 439}, {"1.25", 437}, {"1.5", 0}}) {
        DialogDouble d = dialog();
        d.text[1] = QString::fromLatin1(c.text);
        const auto failure = d.checkField(1);
        EXPECT_EQ(failure ? failure->messageId : 0, c.message) << c.text;
    }
}

TEST(DialogDouble, UpperBelowLowerKeepsTheDialogOpenWith410)
{
    DialogDouble d = dialog();
    d.text = {QStringLiteral("5"), QStringLiteral("6")};
    int writes = 0;
    const auto failure = d.ok([&](int, double) { return ++writes > 0; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageId, 410);
    EXPECT_EQ(failure->field, 0);
    EXPECT_EQ(writes, 0);
}

TEST(DialogDouble, WritesOnlyChangedValuesAndStoresAccepted)
{
    DialogDouble d = dialog();
    d.text = {QStringLiteral("60"), QStringLiteral("10")};
    std::vector<std::pair<int, double>> sent;
    EXPECT_FALSE(d.ok([&](int pair, double value) {
        sent.emplace_back(pair, value);
        return true;
    }));
    EXPECT_EQ(sent, (std::vector<std::pair<int, double>>{{1, 600}}));
    EXPECT_DOUBLE_EQ(d.stored[0], 600);
    // A refused write leaves the value unstored and goes on with the next.
    d.text = {QStringLiteral("70"), QStringLiteral("20")};
    sent.clear();
    d.ok([&](int pair, double value) {
        sent.emplace_back(pair, value);
        return pair == 2;
    });
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(d.stored[0], 600);
    EXPECT_DOUBLE_EQ(d.stored[1], 200);
}

TEST(DialogDouble, LeavingAFieldMarksItsLabel)
{
    DialogDouble d = dialog();
    d.text[0] = QString();
    d.leaveField(0);
    EXPECT_EQ(d.text[0], QStringLiteral("0"));
    EXPECT_TRUE(d.marked[0]);
    d.text[1] = QStringLiteral("10");
    d.leaveField(1);
    EXPECT_FALSE(d.marked[1]);
}

} // namespace
