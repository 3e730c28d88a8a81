// The updater's own texts and its message box: the table word for word, the composed
// messages, the titles and the progress message.
#include "updater/form_texts.h"
#include "updater/frm_main.h"
#include "updater/messages.h"
#include "updater/string_table.h"
#include "updater/tests/updater_test_support.h"
#include "updater/updater_globals.h"

namespace upd::testing {
namespace {

// Adds nothing to UpdaterTest: tests that compose a box set gLngLangIndex and gLngTextOffset
// themselves, since the routines read the language from those globals.
class Texts : public UpdaterTest {};

TEST_F(Texts, TableHoldsEveryTextInBothLanguages)
{
    // Each id must hold a Japanese text and, 10000 higher, an English one, so 2004 is looked up at
    // 2004 and at 12004.
    const long ids[] = {101,  103,  1001, 1002, 1003, 1004, 1006, 1007, 1008, 1102, 1103,
                        1104, 1105, 1201, 1204, 1301, 1302, 1303, 1304, 1305, 1306, 2002, 2003,
                        2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2013, 2014, 2015, 2017,
                        2018, 2019, 2020, 2021, 3023, 3031, 3032, 3033, 3034, 3035, 3036};
    for (long id : ids) {
        EXPECT_TRUE(hasTableText(id)) << id;
        EXPECT_TRUE(hasTableText(id + 10000)) << id;
    }
    // 1005 lies among the listed ids yet has no text, and tableText throws for it instead of
    // handing back a text.
    EXPECT_THROW(tableText(1005), std::exception);
}

TEST_F(Texts, TextsAsTheProgramShowsThem)
{
    // Rows are compared character for character, CR-LF pairs included; 2019 starts with a closing
    // parenthesis because it is the tail that message 3031 ends with.
    const struct {
        long id;
        const char* japanese;
        const char* english;
    } cases[] = {
        {1003, "書換ソフト", "The rewriteing firmware"},
        {1102, "終了", "Cancel"},
        {2007, "通信ポートの設定に誤りがあります。確認して下さい。", "An error is in a setup of a COM port.Please check."},
        {2014,
         "センサと正常に通信できることを確認できませんでした。続行してよろしいですか？\r\n（「キャンセル」し、再度実行することをお勧めします）",
         "I could not check that it communicate with a sensor normally. May I continue work ? \r\n( I recommend you to "
         "choose \"cancellation\" and perform again)"},
        {2019, ")は有効ではありません", ")is not effective."},
        {2021, "ユニット接続状態が異常です。\r\n一度電源を切って接続を確認して下さい。", "Unit connection state is unusual."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tableText(c.id), QString::fromUtf8(c.japanese)) << c.id;
        EXPECT_EQ(tableText(c.id + 10000), QString::fromUtf8(c.english)) << c.id;
    }
}

TEST_F(Texts, MessageBoxComposesItsTexts)
{
    // The part goes where each message wants it: 2004 puts it after "RES : ", 3031 puts it after
    // "COM" and ends with the text of 2019, and 2003 puts it first with two fixed lines after it.
    // 2013 drops its part, and 2002 with an empty part shows only its own text.
    const struct {
        long language;
        long id;
        const char* part;
        const char* shown;
    } cases[] = {
        {1, 2004, "0000", "Application error.\r\nRES : 0000"},
        {1, 3031, "3", "The present communication port(COM3)is not effective."},
        {0, 3031, "3", "現在の通信ポート(COM3)は有効ではありません"},
        {1, 2003, "Communication error.", "Communication error.\r\nApplication is shut down by [cancel].\r\n"},
        {1, 2002, "", "It is a receiving timeout error."},
        {1, 2013, "ignored", "Since the loaded file is not adapted to the connected unit, firmware upgrade cannot be performed."},
    };
    for (const auto& c : cases) {
        // shown() keeps every box since the last clear, so without this the second row would find
        // two boxes.
        boxes_.clear();
        gLngLangIndex = c.language;
        // The offset follows the index, so id 3031 gives its Japanese row for 0 and its English
        // row at 13031 for 1.
        gLngTextOffset = c.language == 0 ? 0 : 10000;
        fncMsgBox(c.id, vbCritical, QString::fromUtf8(c.part));
        ASSERT_EQ(boxes_.shown().size(), 1u);
        EXPECT_EQ(boxes_.shown()[0].text, QString::fromUtf8(c.shown)) << c.id;
        EXPECT_EQ(boxes_.shown()[0].title, QStringLiteral("Sondrel"));
    }
}

TEST_F(Texts, UnexpectedErrorEndsOnlyForItsOwnText)
{
    gLngTextOffset = 10000;
    subUnexpectedError(amp(), QStringLiteral("Overflow"));
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(boxTexts().value(0), QStringLiteral("Application error.\r\nRES : Overflow"));
    // Only this exact text ends the program, moving the count of ends from 0 to 1.
    subUnexpectedError(amp(), QStringLiteral("The unexpected error occurred."));
    EXPECT_EQ(ends_, 1);
}

// A window's load hands its own text routine over: the offset and the font name of the
// run's language are set first, and a fault in the routine is shown, not thrown on.
TEST_F(Texts, WindowCaptionsRunTheRoutineHandedOver)
{
    // For language 1 the routine sees offset 10000 and the font name of text 10101; for language 0
    // it sees offset 0 and text 101.
    for (long language : {0L, 1L}) {
        gLngLangIndex = language;
        // Starting at -1 makes a routine that never ran fail here.
        long offsetSeen = -1;
        QString fontSeen;
        subLoadFormCaptions(amp(), [&] {
            offsetSeen = gLngTextOffset;
            fontSeen = gStrFontFace;
        });
        EXPECT_EQ(offsetSeen, language == 0 ? 0 : 10000) << language;
        EXPECT_EQ(fontSeen, tableText(101 + offsetSeen)) << language;
    }
    boxes_.clear();
    // The throw does not escape: what() becomes the part of message 2004, and the program is not
    // ended.
    subLoadFormCaptions(amp(), [] { throw std::runtime_error("Overflow"); });
    EXPECT_EQ(boxTexts().value(0), QStringLiteral("Application error.\r\nRES : Overflow"));
    EXPECT_EQ(ends_, 0);
}

TEST_F(Texts, ProgressMessageAndTitle)
{
    // The last argument picks the English wording.
    EXPECT_EQ(progressMessage(QStringLiteral("KS-CU"), QStringLiteral("1.064"), true),
              QStringLiteral("KS-CU is under updating to ver1.064."));
    EXPECT_EQ(progressMessage(QStringLiteral("KS-CU"), QStringLiteral("1.064"), false),
              QStringLiteral("KS-CU のソフトウェアを ver1.064 にアップデート中です。"));
    // With both parts empty, only the fixed words remain and nothing precedes "is".
    EXPECT_EQ(progressMessage(QString(), QString(), true), QStringLiteral("is under updating to ver."));
    EXPECT_EQ(programTitleWithVersion(), QStringLiteral("Sondrel ver1.004"));
}

} // namespace
} // namespace upd::testing
