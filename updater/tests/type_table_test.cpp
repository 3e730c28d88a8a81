// Ini values, lists and the type-table lookups; Setting.INI's language and port.
#include "updater/setting_read.h"
#include "updater/tests/updater_test_support.h"
#include "updater/type_table.h"
#include "updater/updater_globals.h"

namespace upd::testing {
namespace {

class TypeTable : public UpdaterTest {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        // Written after the base SetUp, so it replaces the delivered TYPE.INI copied there with
        // entries for a trailing comment, two ranges, a value without a label, tab padding and a
        // value that is only a comment.
        writeProgramFile(QStringLiteral("TYPE.INI"),
                         QStringLiteral("[AMP_TYPE]\n"
                                        "01=1000,KQ-A,1 'comment\n"
                                        "02=1000,KQ-A,1,30000,KQ-B,1\n"
                                        "03=1000\n"
                                        "04=\t0\t,\tTABBED\n"
                                        "05='all comment\n"
                                        "[IFU_TYPE]\n"
                                        "KS-CU02=CU,x\n"
                                        "[IFU_BIN_TYPE]\n"
                                        "KRIF10=CU\n"
                                        "LOST=ZZ\n"
                                        "[IFU_DEFINE]\n"
                                        "CU=KS-CU\n"));
    }
};

TEST_F(TypeTable, ValueRules)
{
    const QString path = programPath(QStringLiteral("TYPE.INI"));
    // The text from the apostrophe on is dropped and the rest trimmed, leaving "1000,KQ-A,1".
    EXPECT_EQ(fnkProfileRead(amp(), QStringLiteral("AMP_TYPE"), QStringLiteral("01"), path), QStringLiteral("1000,KQ-A,1"));
    // Section names match whatever their case, and a value that is only a comment reads as empty.
    EXPECT_EQ(fnkProfileRead(amp(), QStringLiteral("amp_type"), QStringLiteral("05"), path), QString());
    // Each tab turns into a space before the ends are trimmed, so "\t0\t,\tTABBED" becomes "0 ,
    // TABBED".
    EXPECT_EQ(fnkProfileRead(amp(), QStringLiteral("AMP_TYPE"), QStringLiteral("04"), path), QStringLiteral("0 , TABBED"));
    // A missing key and a missing section both read as an empty string rather than an error.
    EXPECT_EQ(fnkProfileRead(amp(), QStringLiteral("AMP_TYPE"), QStringLiteral("99"), path), QString());
    EXPECT_EQ(fnkProfileRead(amp(), QStringLiteral("NONE"), QStringLiteral("01"), path), QString());
}

TEST_F(TypeTable, ListRules)
{
    QString text = QStringLiteral(",a\t, b ,,c");
    // Empty items are kept and each item is trimmed, giving five items.
    EXPECT_EQ(fnkSplitList(text), 5);
    EXPECT_EQ(gAryListItems, (QStringList{QString(), QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}));
    // The split also rewrites the tab in the caller's own text as a space.
    EXPECT_EQ(text, QStringLiteral(",a , b ,,c"));
    QStringList many;
    for (int i = 0; i < 105; ++i)
        many << QString::number(i);
    QString long105 = many.join(QLatin1Char(','));
    // 105 items go in and only 101 are counted.
    EXPECT_EQ(fnkSplitList(long105), 101);
}

TEST_F(TypeTable, AmplifierTypeLookup)
{
    // The expected version is firmNo minus the base of the range that holds it, and it must lie
    // from 0 to 9999. For "01", 2040 − 1000 = 1040, while 11000 − 1000 = 10000 is out of range and
    // there is no second range. For "02", 31050 is past the first range, so the second gives 31050
    // − 30000 = 1050 with KQ-B.
    const struct {
        const char* code;
        long firmNo;
        bool found;
        const char* label;
        long version;
    } cases[] = {
        {"01", 2040, true, "KQ-A", 1040},
        {"01", 10999, true, "KQ-A", 9999},
        {"01", 11000, false, "", 0},      // 10000: no second range
        {"01", 999, false, "", 0},        // below the base: never negative
        {"02", 31050, true, "KQ-B", 1050},
        {"04", 15, true, "TABBED", 15},
    };
    for (const auto& c : cases) {
        // The sentinels show which outputs get written. When the code is in the table but no range
        // fits, the label is cleared and the version is set to 0.
        QString label = QStringLiteral("kept");
        long version = -5;
        EXPECT_EQ(fnkAmpTypeLookup(amp(), QString::fromLatin1(c.code), c.firmNo, label, version), c.found) << c.code << c.firmNo;
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.code << c.firmNo;
        EXPECT_EQ(version, c.version) << c.code << c.firmNo;
    }
    // A type code the table lacks leaves label and version as they were.
    QString label = QStringLiteral("kept");
    long version = 7;
    EXPECT_FALSE(fnkAmpTypeLookup(amp(), QStringLiteral("7F"), 1000, label, version));
    EXPECT_EQ(label, QStringLiteral("kept"));
    EXPECT_EQ(version, 7);
    // A value without a label is a table error.
    EXPECT_THROW(fnkAmpTypeLookup(amp(), QStringLiteral("03"), 1500, label, version), std::exception);
}

TEST_F(TypeTable, UnitNameLookup)
{
    // The code is trimmed first. The first field of its value ("CU" in "CU,x") is then looked up
    // in IFU_DEFINE.
    EXPECT_EQ(fnkUnitNameLookup(amp(), QStringLiteral(" KS-CU02 "), QStringLiteral("IFU_TYPE")), QStringLiteral("KS-CU"));
    EXPECT_EQ(fnkUnitNameLookup(amp(), QStringLiteral("KRIF10"), QStringLiteral("IFU_BIN_TYPE")), QStringLiteral("KS-CU"));
    // A value with no IFU_DEFINE key and a code missing from the section both give an empty name.
    EXPECT_EQ(fnkUnitNameLookup(amp(), QStringLiteral("LOST"), QStringLiteral("IFU_BIN_TYPE")), QString());
    EXPECT_EQ(fnkUnitNameLookup(amp(), QStringLiteral("KQMV1"), QStringLiteral("IFU_BIN_TYPE")), QString());
}

TEST_F(TypeTable, LanguageAndPortOfSettingIni)
{
    const struct {
        const char* language;
        long index;
    } languages[] = {{"JAPANESE", 0}, {"  JAPANESE  ", 0}, {"japanese", 1}, {"ENGLISH", 1}, {"x", 1}};
    for (const auto& c : languages) {
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=%1\n").arg(QString::fromLatin1(c.language)));
        // Every case has a Language key, so the window must never be shown, and the counter checks
        // that.
        struct Windows final : LanguageChoice {
            int shown = 0;
            int userDefaultLangId() const override { return systemLangId(); }
            void showLanguageWindow() override { ++shown; }
        } windows;
        ASSERT_TRUE(fnkSettingRead(amp(), windows));
        EXPECT_EQ(gLngLangIndex, c.index) << c.language;
        EXPECT_EQ(gLngTextOffset, c.index == 0 ? 0 : 10000);
        EXPECT_EQ(windows.shown, 0);
    }

    const struct {
        const char* com;
        int port;
    } ports[] = {{"3", 3}, {"abc", 1}, {"", 1}, {"16", 16}, {"17", 1}, {"0", 1}, {"-2", 1}};
    for (const auto& c : ports) {
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=ENGLISH\n[IFU]\nCOM=%1\n").arg(QString::fromLatin1(c.com)));
        ASSERT_TRUE(fnkSettingRead(amp(), noLanguageWindow_));
        EXPECT_EQ(gIntPortNo, c.port) << c.com;
    }
}

TEST_F(TypeTable, MissingLanguageAsksWithTheUsersLanguageFirst)
{
    writeProgramFile(QStringLiteral("Setting.INI"), QStringLiteral("[IFU]\nCOM=2\n"));
    for (int langId : {1041, 1033}) {
        // The user's language is langId; the user picks the other language.
        struct User final : LanguageChoice {
            int langId;
            long seen = -1;
            explicit User(int id) : langId(id) {}
            int userDefaultLangId() const override { return langId; }
            void showLanguageWindow() override
            {
                // Records the index preset before the window opens: 1041 presets 0 and 1033
                // presets 1. The window then stores the other index, which fnkSettingRead keeps
                // and turns into the text offset.
                seen = gLngLangIndex;
                gLngLangIndex = langId == 1041 ? 1 : 0;
            }
        } user(langId);
        ASSERT_TRUE(fnkSettingRead(amp(), user));
        const long seen = user.seen;
        EXPECT_EQ(seen, langId == 1041 ? 0 : 1);
        EXPECT_EQ(gLngLangIndex, langId == 1041 ? 1 : 0);
        EXPECT_EQ(gLngTextOffset, langId == 1041 ? 10000 : 0);
    }
}

} // namespace
} // namespace upd::testing
