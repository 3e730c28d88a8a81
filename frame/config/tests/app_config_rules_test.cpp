// Check rules of a row: the evaluator and the rule run over a table row.
#include "frame/config/check_rules.h"
#include "test_support/app_config_fixture.h"

using namespace cfgtest;

// Tests of cfg::checkRuleValue, which evaluates a token list as an expression of comparison,
// arithmetic and logical keys and yields no value when the tokens do not form one. They also test
// fnkCheckRowRules, which runs an item definition's check rules over a table row, with KEYnn
// tokens standing for that row's parameter values. True is -1 and false is 0, so evaluateCheckRule
// passes a rule only at -1 and turns every failure into 0. Row rules stop at the first rule that
// fails and report its message.
TEST(CheckRuleEvaluator, ValuesOfExpressions)
{
    struct Case {
        QStringList tokens;
        std::optional<int32_t> value;
    };
    // A token may hold a whole expression ("5>=5") or a single key, and keys match without regard
    // to case. Values round half to even. Results beyond 32 bits, division by zero, calls of
    // unknown names, stray separators and unbalanced parentheses all give no value.
    const Case cases[] = {
        {{"5", ">", "3"}, -1},
        {{"5", "<", "3"}, 0},
        {{"5>=5"}, -1},
        {{"4", "<>", "4"}, 0},
        {{"1", "+", "2", "*", "3"}, 7},
        {{"(", "1", "+", "2", ")", "*", "3"}, 9},
        {{"-", "2", "^", "2"}, -4},
        {{"7", "\\", "2"}, 3},
        {{"7", "Mod", "4"}, 3},
        {{"2", "<", "3", "And", "3", "<", "4"}, -1},
        {{"2", "<", "3", "and", "3", ">", "4"}, 0},
        {{"2>3", "Or", "1=1"}, -1},
        {{"Not", "1", "=", "2"}, -1},   // Not binds looser than "="
        {{"6", "And", "3"}, 2},         // bitwise on whole numbers
        {{"1", "Xor", "3"}, 2},
        {{"2.5", "*", "2"}, 5},
        {{"2.5"}, 2},                   // halves to even
        {{"True"}, -1},
        {{"7", "/", "0"}, std::nullopt},
        {{"7", "Mod", "0"}, std::nullopt},
        {{"5", ">"}, std::nullopt},     // a key without a value leaves a hole
        {{">", "3"}, std::nullopt},
        {{"(", "1"}, std::nullopt},
        {{"1", ")"}, std::nullopt},
        {{}, std::nullopt},
        {{"CreateObject(\"WScript.Shell\")"}, std::nullopt},
        {{"1", ":", "2"}, std::nullopt},
        {{"1e400"}, std::nullopt},
        {{"3000000000"}, std::nullopt},   // beyond a whole number of 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfg::checkRuleValue(c.tokens), c.value) << c.tokens.join(' ').toStdString();
}

TEST(CheckRuleEvaluator, OnlyMinusOnePasses)
{
    // Only -1 passes: 5 is not -1, and a broken expression gives 0.
    EXPECT_EQ(cfg::evaluateCheckRule({"1", "=", "1"}), -1);
    EXPECT_NE(cfg::evaluateCheckRule({"5"}), -1);
    EXPECT_EQ(cfg::evaluateCheckRule({"1", "/"}), 0);
}

TEST(CheckRuleEvaluator, DeepNestingFailsInsteadOfOverflowing)
{
    // 100000 opening parentheses, or as many Not or minus keys in a row, must end in no value
    // instead of running out of stack.
    QStringList tokens;
    for (int i = 0; i < 100000; ++i)
        tokens << "(";
    tokens << "1";
    EXPECT_EQ(cfg::checkRuleValue(tokens), std::nullopt);
    for (const char* op : {"Not", "-"}) {
        QStringList chain;
        for (int i = 0; i < 100000; ++i)
            chain << op;
        chain << "1";
        EXPECT_EQ(cfg::checkRuleValue(chain), std::nullopt) << op;
    }
}

namespace {

// Puts the rule at index lngCheckCount and raises the count, so rules run in the order they were
// added.
void addRule(typItemDef& item, const QString& message, const QStringList& tokens)
{
    typCheckRule& rule = item.typCheck[item.lngCheckCount++];
    rule.strMessage = message;
    rule.lngTokenCount = static_cast<int32_t>(tokens.size());
    for (qsizetype i = 0; i < tokens.size(); ++i)
        rule.strToken[i] = tokens[i];
}

} // namespace

TEST_F(ModelTest, RowRulesUseTheRowsParameterValues)
{
    typItemDef& judge = gTypCfgTable[0].typCategory[CatJudge].typItem[0];
    // KEY01 and key02 match without regard to case and stand for the row's values of keys 1 and 2.
    addRule(judge, "HIGH above LOW", {"KEY01", ">", "key02"});
    EXPECT_EQ(fnkCheckRowRules(0, CatJudge, 0, 0), -1);   // 1200 > 300
    EXPECT_TRUE(reports() == 0);

    gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngPair[2][1] = 1500;
    EXPECT_EQ(fnkCheckRowRules(0, CatJudge, 0, 0), 0);
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(reportTexts()[0], "HIGH above LOW");
}

TEST_F(ModelTest, RowRulesStopAtTheFirstFailingRule)
{
    typItemDef& judge = gTypCfgTable[0].typCategory[CatJudge].typItem[0];
    addRule(judge, "first", {"KEY01", "<", "0"});
    addRule(judge, "second", {"0", "=", "1"});
    EXPECT_EQ(fnkCheckRowRules(0, CatJudge, 0, 0), 0);
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(reportTexts()[0], "first");
}

TEST_F(ModelTest, RowRuleWithAMissingValueFails)
{
    // Key 3 (parameter 7) exists, but the row has only three pairs counted.
    typItemDef& judge = gTypCfgTable[0].typCategory[CatJudge].typItem[0];
    // With only three pairs counted, KEY03 has no value, the expression has a hole and the rule
    // counts as failed.
    gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngPairCount = 3;
    addRule(judge, "needs out", {"KEY03", ">", "0"});
    EXPECT_EQ(fnkCheckRowRules(0, CatJudge, 0, 0), 0);
}

TEST_F(ModelTest, RowsWithoutARealItemPassWithoutRules)
{
    typItemDef& calc = gTypCfgTable[0].typCategory[CatCalc].typItem[0];
    addRule(calc, "never", {"0"});
    // A row holding a marker item, or an item number (77) with no definition, passes with -1 even
    // though the calc definition's only rule would always fail.
    for (int32_t item : {int32_t(ItemNoParams), int32_t(ItemUnreadable), int32_t(ItemNone), int32_t(77)}) {
        gTypCfgTable[0].typCategory[CatCalc].typRow[0].lngItem = item;
        EXPECT_EQ(fnkCheckRowRules(0, CatCalc, 0, 0), -1) << item;
    }
    EXPECT_TRUE(reports() == 0);
}
