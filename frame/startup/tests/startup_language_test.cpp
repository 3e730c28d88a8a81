// The language rule of the entry: Setting.INI [OPERATION] Language, else the user's
// language; and the file names that carry the language code.
#include "frame/startup/program_language.h"
#include "frame/core/language_rule.h"
#include "frame/core/own_strings.h"
#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "platform/codec.h"

#include <QFile>

using namespace startup_test;

namespace {

struct RuleCase {
    const char* setting;
    int userLang;
    bool english;
};

class LanguageRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LanguageRuleTest, SettingWordDecidesElseTheUsersLanguage)
{
    EXPECT_EQ(core::languageIsEnglish(QString::fromUtf8(GetParam().setting), GetParam().userLang), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Rule, LanguageRuleTest,
                         ::testing::Values(RuleCase{"", kLangIdJapanese, false}, RuleCase{"", 1033, true},
                                           RuleCase{"english", kLangIdJapanese, true},
                                           RuleCase{"JAPANESE", 1033, false}, RuleCase{"Japanese", 1033, false},
                                           RuleCase{"GERMAN", kLangIdJapanese, false},
                                           RuleCase{"GERMAN", 1031, true}, RuleCase{" ENGLISH", kLangIdJapanese, false}));

TEST(SelectLanguage, SetsTheLanguageGlobalsAndFileNamesFromTheFile)
{
    QTemporaryDir dir;
    ScopedEnv program("QEL_PROGRAM_DIR", dir.path());
    setUserDefaultLangIdSource([] { return kLangIdJapanese; });
    {
        QFile file(dir.filePath(QStringLiteral("Setting.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OPERATION]\r\nLanguage=English\r\n");
    }
    fnkInitMain();
    EXPECT_EQ(gLngEnglish, LangEnglish);
    EXPECT_EQ(gStrLangCode, QStringLiteral("ENG"));
    EXPECT_EQ(gIntResOffset, 10000);
    EXPECT_EQ(gStrObjectInfoDefFile, QStringLiteral("ObjectInfoDefENG.ini"));
    EXPECT_EQ(gStrObjectInfoLastFile, QStringLiteral("ObjectInfoLast.ini"));
    EXPECT_EQ(gStrLabelFile, QStringLiteral("LabelENG.ini"));
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("Open"));

    QFile::remove(dir.filePath(QStringLiteral("Setting.INI")));
    fnkInitMain();
    EXPECT_EQ(gLngEnglish, LangJapanese);
    EXPECT_EQ(gStrLabelFile, QStringLiteral("LabelJPN.ini"));
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("▼"));
    setUserDefaultLangIdSource(nullptr);
    gIntResOffset = 0;
}

} // namespace
