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

// One row holds the Setting.INI Language word, the user's language id, and whether English is
// expected.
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

// The word is matched without regard to case. An empty or unknown word falls back to the user's
// language, so GERMAN gives Japanese for a Japanese user but English for 1031. A leading blank, as
// in " ENGLISH", makes the word unknown.
INSTANTIATE_TEST_SUITE_P(Rule, LanguageRuleTest,
                         ::testing::Values(RuleCase{"", kLangIdJapanese, false}, RuleCase{"", 1033, true},
                                           RuleCase{"english", kLangIdJapanese, true},
                                           RuleCase{"JAPANESE", 1033, false}, RuleCase{"Japanese", 1033, false},
                                           RuleCase{"GERMAN", kLangIdJapanese, false},
                                           RuleCase{"GERMAN", 1031, true}, RuleCase{" ENGLISH", kLangIdJapanese, false}));

// The user's language is read from the environment at each call, as the system locale
// reads it at the program's start.
TEST(UserLanguage, FollowsTheEnvironmentAsTheLocaleDoes)
{
    // The columns are LC_ALL, LC_MESSAGES, LANG and LANGUAGE, then the expected id. The rows show
    // LC_ALL winning over LC_MESSAGES, which wins over LANG, and C and POSIX giving 1033 whatever
    // LANGUAGE says. LANGUAGE's first entry overrides LANG, while a list that opens with an empty
    // entry does not reach ja.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* languages;
        int langId;
    } cases[] = {
        {"", "", "ja_JP.UTF-8", "", kLangIdJapanese},
        {"", "", "en_US.UTF-8", "", 1033},
        {"ja_JP.UTF-8", "", "en_US.UTF-8", "", kLangIdJapanese},
        {"", "ja_JP.eucJP", "en_US.UTF-8", "", kLangIdJapanese},
        {"C", "", "ja_JP.UTF-8", "", 1033},
        {"", "", "C", "ja", 1033},
        {"", "", "POSIX", "", 1033},
        {"", "", "", "", 1033},
        {"", "", "en_US.UTF-8", "ja_JP:en", kLangIdJapanese},
        {"", "", "ja_JP.UTF-8", "en", 1033},
        {"", "", "en_US.UTF-8", ":ja", 1033},
        {"", "", "ja", "", kLangIdJapanese},
    };
    for (const auto& c : cases) {
        const ScopedEnv all("LC_ALL", QString::fromLatin1(c.all));
        const ScopedEnv messages("LC_MESSAGES", QString::fromLatin1(c.messages));
        const ScopedEnv lang("LANG", QString::fromLatin1(c.lang));
        const ScopedEnv languages("LANGUAGE", QString::fromLatin1(c.languages));
        EXPECT_EQ(core::userDefaultLangId(), c.langId) << c.all << "|" << c.messages << "|" << c.lang << "|" << c.languages;
    }
}

TEST(SelectLanguage, SetsTheLanguageGlobalsAndFileNamesFromTheFile)
{
    QTemporaryDir dir;
    ScopedEnv program("QEL_PROGRAM_DIR", dir.path());
    // With a Japanese user, only the file's Language=English can make the run English.
    const ScopedUserLanguage japanese(kLangIdJapanese);
    {
        QFile file(dir.filePath(QStringLiteral("Setting.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OPERATION]\r\nLanguage=English\r\n");
    }
    fnkInitMain();
    EXPECT_EQ(gLngEnglish, LangEnglish);
    EXPECT_EQ(gStrLangCode, QStringLiteral("ENG"));
    // English runs use offset 10000. The per-language files carry the ENG code, while
    // ObjectInfoLast.ini carries no code.
    EXPECT_EQ(gIntResOffset, 10000);
    EXPECT_EQ(gStrObjectInfoDefFile, QStringLiteral("ObjectInfoDefENG.ini"));
    EXPECT_EQ(gStrObjectInfoLastFile, QStringLiteral("ObjectInfoLast.ini"));
    EXPECT_EQ(gStrLabelFile, QStringLiteral("LabelENG.ini"));
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("Open"));

    // Without Setting.INI the rule falls back to the Japanese user, and the label file and app
    // string follow it.
    QFile::remove(dir.filePath(QStringLiteral("Setting.INI")));
    fnkInitMain();
    EXPECT_EQ(gLngEnglish, LangJapanese);
    EXPECT_EQ(gStrLabelFile, QStringLiteral("LabelJPN.ini"));
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("▼"));
    // Sets the global back to 0 so that later tests in the same process do not inherit it.
    gIntResOffset = 0;
}

} // namespace
