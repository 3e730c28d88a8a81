// The message box: compositions over a fake text table, styles per id, the box as shown
// (command text, title, answers), the literal box, the error reporter and the helpers.
#include "frame/core/message_compose.h"
#include "frame/core/message_styles.h"
#include "frame/core/messages.h"
#include "frame/shell/progress_window.h"
#include "frame/core/startup_globals.h"
#include "test_support/plain_link.h"
#include "test_support/startup_test_support.h"
#include "link/comm_log.h"
#include "link/amplifier.h"
#include "platform/codec.h"
#include "test_support/link_fields.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QVariant>

using namespace startup_test;

namespace {

// Text n is "<n>" (410 has blanks around it to show the trims), own text 1 "T".
class FakeTexts final : public MessageTexts {
public:
    // Sets the three fixed lines the composer splices in: the expected rows show "CTX:" before the
    // check texts 435 to 439 and the AMP and IFU lines inside message 505.
    FakeTexts()
    {
        checkContext = QStringLiteral("CTX:");
        firmAmpLine = QStringLiteral("AMP");
        firmIfuLine = QStringLiteral("IFU");
    }
    // Every id comes back as "<id>" except those listed here. The blanks around 404 and 439 to 443
    // show where a composition trims. Row 404 expects "<404>T<405>" with no blanks, while the
    // range rows keep them, as in " <439> 1 <440> 9 <441>".
    QString language(long id) const override
    {
        switch (id) {
        case 404: return QStringLiteral("  <404>  ");
        case 440: return QStringLiteral(" <440> ");
        case 441: return QStringLiteral(" <441> ");
        case 439: return QStringLiteral(" <439> ");
        case 442: return QStringLiteral(" <442> ");
        case 443: return QStringLiteral(" <443> ");
        // The expected "CH3 of 99" for item "3" shows that only the first 99 takes the item.
        case 1155: return QStringLiteral("CH99 of 99");
        default: return QStringLiteral("<%1>").arg(id);
        }
    }
    // Own text 1 is "T": every composed title must equal it, and rows such as 432 put it into the
    // text. Any other id reads "<ownN>", as row 513 shows with "<own9906>".
    QString own(int id) const override { return id == 1 ? QStringLiteral("T") : QStringLiteral("<own%1>").arg(id); }
};

// One row: the message id, up to three items (an empty string is no item) and the exact text
// expected.
struct ComposeCase {
    long id;
    const char* i1;
    const char* i2;
    const char* i3;
    const char* expected;
};

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, ComposesTheRowOfItsId)
{
    // The three items go in as UTF-8, so the rows may hold non-ASCII text; the expected text is
    // compared as std::string so a failure prints readably.
    const ComposeCase& c = GetParam();
    const ComposedMessage m = core::composeMessage(c.id, QString::fromUtf8(c.i1), QString::fromUtf8(c.i2),
                                                QString::fromUtf8(c.i3), FakeTexts());
    EXPECT_TRUE(m.show);
    EXPECT_EQ(m.title, QStringLiteral("T"));
    EXPECT_EQ(m.text.toStdString(), std::string(c.expected));
}

// Each row is composed over the fake texts, so "<n>" marks where text n lands and "\n" each line
// break. Row 432 shows the item rules: a second item "X" is appended and repeated on its own line
// ("<511>X\nX"), a blank "  " is appended as it is and adds no line, and no second item adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, ComposeTest,
    ::testing::Values(
        ComposeCase{0, "literal", "", "", "literal"},
        ComposeCase{301, "x", "", "", "<301>"},
        ComposeCase{20501, "C", "U", "P", "<20501>\nCatg  : C\nUnit   : U\nParm  : P"},
        ComposeCase{434, "IFU", "BPS", "", "<434>\n<634>IFU<635>BPS"},
        ComposeCase{432, "desc", "", "", "T<432>\n<510>desc<511>"},
        ComposeCase{432, "desc", "X", "", "T<432>\n<510>desc<511>X\nX"},
        ComposeCase{432, "desc", "  ", "", "T<432>\n<510>desc<511>  "},
        ComposeCase{512, "0601", "E", "", "T<432>\n<636>0601\n<633>E\nE"},
        ComposeCase{401, " cmd ", "", "", "<401>\n<402>cmd<403>\n"},
        ComposeCase{401, "cmd", "more", "", "<401>\n<402>cmd<403>\n\nmore"},
        ComposeCase{403, " e ", "", "", "<401>\n<637><633>e<638>\n"},
        ComposeCase{402, " a ", " b ", "", "<401>\n<636>a\n<633>b\n\n b "},
        ComposeCase{404, "<401>", "", "", "<401>\n<404>T<405>\n"},
        ComposeCase{413, " 17 ", "", "", "<413>17<414>"},
        ComposeCase{470, "", "", "", "T<470>"},
        ComposeCase{326, "", "", "", "T<326>"},
        ComposeCase{489, "", "", "", "<489>\nT<326>"},
        // The start's ends say that the program ends; 30850 names what came back, when known.
        ComposeCase{30000, "", "", "", "<30000>\nT<326>"},
        ComposeCase{30002, "", "", "", "<30002>\nT<326>"},
        ComposeCase{30850, "why", "", "", "<30850>\nwhy\nT<326>"},
        ComposeCase{30850, "", "", "", "<30850>\nT<326>"},
        ComposeCase{490, "", "", "", "<490>T<491>\n\n<492>\n<493>\n<494>T<495>"},
        ComposeCase{496, "", "", "", "<496>T<497>\n\n<498>\nT<499>\n<500>\n<501>\n<502>"},
        ComposeCase{505, "", "", "", "<504>\n\nAMP\nIFU\n\nT<506>\n<507>\n<508>"},
        ComposeCase{513, "", "", "", "<513>\n<own9906>"},
        ComposeCase{472, "", "", "", "<472>\n<473>"},
        ComposeCase{474, "", "", "", "<474>\n<475>"},
        ComposeCase{485, "", "", "", "<485>\n<486>"},
        ComposeCase{487, "", "", "", "<487>\n<488>"},
        ComposeCase{527, "", "", "", "<527>\n<528>"},
        ComposeCase{320, "", "", "", "<320>\n<321>"},
        ComposeCase{461, "", "", "", "<461>\n<462>\n<463>"},
        ComposeCase{461, "A1", "", "", "<461>\n<30747>A1\n<462>\n<463>"},
        ComposeCase{482, "", "", "", "<482>\n<483>\n<484>\""},
        ComposeCase{435, "", "", "", "CTX:<435>"},
        ComposeCase{436, "", "", "", "CTX:<436>"},
        ComposeCase{437, "", "", "", "CTX:<437>"},
        ComposeCase{439, "1", "9", "", "CTX: <439> 1 <440> 9 <441>"},   // one blank before the range
        ComposeCase{442, "1", "9", "0.5", "<439> 1 <440> 9 <441>\n<442> 0.5 <443>"},
        ComposeCase{447, "1", "9", "0.5", "<447> 1 <440> 9 <441>\n<442> 0.5 <443>"},
        ComposeCase{451, "1", "9", "0.5", "<451> 1 <440> 9 <441>\n<442> 0.5 <443>"},
        ComposeCase{455, "1", "9", "0.5", "<455> 1 <440> 9 <441>\n<442> 0.5 <443>"},
        ComposeCase{459, "1", "9", "0.5", "<459> 1 <440> 9 <441>\n<442> 0.5 <443>"},
        ComposeCase{464, "1", "9", "", "<464> 1 <440> 9 <441>"},
        ComposeCase{469, "1", "9", "note", "<469> 1 <440> 9 <441>\nnote"},
        ComposeCase{303, "Page", "", "", "<303>Page<304>"},
        ComposeCase{305, "Grp", "", "", "<305>Grp<306>"},
        ComposeCase{309, "0", "99", "", "<309>\n<2210>0\n<2211>99"},
        ComposeCase{319, "12", "", "", "12<319>"},
        ComposeCase{1620, "", "", "", "<1627><1620>"},
        ComposeCase{1155, "3", "", "", "CH3 of 99"},
        ComposeCase{11815, "50", "", "", "<11815> 50"},   // the number on the text's own line
        ComposeCase{11816, "f.dat", "", "", "<11816>\nf.dat"}));

// This is the one composition that hides the box: message 404 whose first item is the fake text of
// 410.
TEST(ComposeSpecial, Message404WithText410ShowsNothing)
{
    const ComposedMessage m = core::composeMessage(404, QStringLiteral("<410>"), {}, {}, FakeTexts());
    EXPECT_FALSE(m.show);
}

// One row: the id, the style the caller asks for and the style the box must get.
struct StyleCase {
    long id;
    long callerStyle;
    long expected;
};

class StyleTest : public ::testing::TestWithParam<StyleCase> {};

// The style follows the id's group. The caller's style survives only for ids outside every group,
// as ids 0, 1155 and 407 show.
TEST_P(StyleTest, StyleOfTheId)
{
    EXPECT_EQ(core::effectiveMessageStyle(GetParam().id, GetParam().callerStyle), GetParam().expected);
}

// For example, 505 asked with 49 becomes Question, Yes/No, second button default; 404 asked as
// Critical becomes OK/Cancel; 11809 asked as Critical becomes Exclamation.
INSTANTIATE_TEST_SUITE_P(
    EveryGroup, StyleTest,
    ::testing::Values(StyleCase{432, vbYesNo, vbCritical}, StyleCase{20501, vbOKOnly, vbCritical},
                      StyleCase{408, vbOKOnly, vbExclamation}, StyleCase{11809, vbCritical, vbExclamation},
                      StyleCase{301, vbOKOnly, vbInformation}, StyleCase{2706, vbOKOnly, vbInformation},
                      StyleCase{505, 49, vbQuestion | vbYesNo | vbDefaultButton2},
                      StyleCase{303, vbOKOnly, vbQuestion | vbYesNo | vbDefaultButton2},
                      StyleCase{522, vbOKOnly, vbQuestion | vbYesNo}, StyleCase{2703, vbOKOnly, vbQuestion | vbYesNo},
                      StyleCase{487, vbOKOnly, vbExclamation | vbYesNo},
                      StyleCase{496, vbOKOnly, vbExclamation | vbOKCancel},
                      StyleCase{474, vbOKOnly, vbQuestion | vbOKCancel}, StyleCase{404, vbCritical, vbOKCancel},
                      StyleCase{419, vbCritical, vbOKOnly}, StyleCase{0, vbYesNo, vbYesNo},
                      StyleCase{1155, vbYesNo | vbQuestion, vbYesNo | vbQuestion},
                      StyleCase{407, vbRetryCancel | vbInformation, vbRetryCancel | vbInformation}));

// The box as the program shows it, with the Japanese library of the build.
class MessageBoxTest : public ::testing::Test {
protected:
    // Loads the language library with false as its argument. It turns the amplifier's
    // communication log off and clears its last command, so each test starts with no log and no
    // command.
    void SetUp() override
    {
        ASSERT_TRUE(loadLanguage(false));
        link.amp().image().gLngCommLog = 0;
        testsupport::linkFields(link.amp()).lastCommand.clear();
    }
    // Leaves the shared amplifier as SetUp found it, whatever the test set.
    void TearDown() override
    {
        link.amp().image().gLngCommLog = 0;
        testsupport::linkFields(link.amp()).lastCommand.clear();
    }
    // Records each request that would show a box and hands back the scripted answers, so nothing
    // is shown on screen.
    ScriptedBoxes boxes;
    // The program's amplifier, whose command under way a box of the link answers.
    testsupport::PlainLink link;
};

// A scripted No must come back as vbNo. The recorded request must carry the program's title, the
// question icon, Yes/No and the second button as default, which is the style the table gives 505.
TEST_F(MessageBoxTest, ShowsTitleIconButtonsAndReturnsTheAnswer)
{
    boxes.answer(plat::MbNo);
    EXPECT_EQ(fnkMessageBox(505, 49), vbNo);
    ASSERT_EQ(boxes.shown().size(), 1);
    const plat::MessageBoxRequest& r = boxes.shown().first();
    EXPECT_EQ(r.title, fnkLoadAppString(1));
    EXPECT_EQ(r.icon, plat::MbIcon::Question);
    EXPECT_EQ(r.buttons, plat::MbButtons::YesNo);
    EXPECT_EQ(r.defaultButton, 2);
}

// With the communication log on, the command a box answers is written to the log; the
// user's box shows the message alone. Every box empties the command.
TEST_F(MessageBoxTest, CommandTextGoesToTheCommunicationLogNotIntoTheBox)
{
    // Points the program folder at a fresh temporary folder for this test's scope; the log is then
    // read from the amplifier's log path.
    QTemporaryDir folder;
    ScopedEnv programDir("QEL_PROGRAM_DIR", folder.path());
    // Loaded beforehand so the box can be checked to show the message text itself.
    const QString plain = fncFenwickLoadResString(401);
    link.amp().image().gLngCommLog = 1;
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("0601");
    // The log is on and the command is 0601: the log gets "[Msg] 401 0601", the box text leaves
    // the command out, and the command is emptied.
    fnkMessageBox(link.amp(), 401, vbCritical);
    EXPECT_FALSE(boxes.shown().last().text.contains(QStringLiteral("0601")));
    EXPECT_TRUE(boxes.shown().last().text.contains(plain));
    EXPECT_TRUE(testsupport::linkFields(link.amp()).lastCommand.isEmpty());

    // Ids that show no command text drop it before their box.
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("3005");
    // Message 525 drops the command: the final check finds no 3005 anywhere in the log.
    fnkMessageBox(link.amp(), 525, vbOKOnly);
    EXPECT_FALSE(boxes.shown().last().text.contains(QStringLiteral("3005")));

    // The log off: nothing is written.
    link.amp().image().gLngCommLog = 0;
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("0501");
    // The log is off, so the command 0501 must not reach the file either.
    fnkMessageBox(link.amp(), 401, vbCritical);

    // Only the first write reached the log: its first line ends in "[Msg] 401 0601", and neither
    // later command appears.
    QFile log(lnk::commLogPath(link.amp()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_GE(lines.size(), 1);
    EXPECT_TRUE(lines.first().trimmed().endsWith("[Msg] 401 0601")) << lines.first().toStdString();
    const QByteArray all = lines.join('\n');
    EXPECT_FALSE(all.contains("3005"));
    EXPECT_FALSE(all.contains("0501"));
}

// A box answers the exchange of the amplifier it was handed, also when another was made
// since: the other keeps its command. A box handed none answers no exchange: it notes and
// forgets nothing, the error report's box included.
TEST_F(MessageBoxTest, ABoxAnswersTheAmplifierItWasHanded)
{
    QTemporaryDir folder;
    ScopedEnv programDir("QEL_PROGRAM_DIR", folder.path());
    link.amp().image().gLngCommLog = 1;
    // A second link with its own amplifier, also logging, made after the first.
    testsupport::PlainLink later;
    later.amp().image().gLngCommLog = 1;
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("0601");
    testsupport::linkFields(later.amp()).lastCommand = QStringLiteral("0501");
    // Only the handed amplifier's command is logged and cleared; the other keeps 0501.
    fnkMessageBox(link.amp(), 401, vbCritical);
    EXPECT_TRUE(testsupport::linkFields(link.amp()).lastCommand.isEmpty());
    EXPECT_EQ(testsupport::linkFields(later.amp()).lastCommand, QStringLiteral("0501"));

    // Neither the box nor the error report handed no amplifier may touch any command or write to
    // the log.
    fnkMessageBox(401, vbCritical);
    subReportError(QStringLiteral("C04A: 230F"));
    EXPECT_EQ(testsupport::linkFields(later.amp()).lastCommand, QStringLiteral("0501"));
    // Handed the later amplifier, the error report logs its command as message 432 and clears it.
    subReportError(later.amp(), QStringLiteral("C04A: 230F"));
    EXPECT_TRUE(testsupport::linkFields(later.amp()).lastCommand.isEmpty());
    // All four boxes show, but only two were handed an amplifier.
    EXPECT_EQ(boxes.shown().size(), 4);

    QFile log(lnk::commLogPath(link.amp()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The two lines must be in order: first the 401 box, then the error report's 432.
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].trimmed().endsWith("[Msg] 401 0601")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].trimmed().endsWith("[Msg] 432 0501")) << lines[1].toStdString();
}

// Message 419 shows without an icon and without the command, and sets the amplifier's log flag to
// 0. The next box's command then also stays out of its text.
TEST_F(MessageBoxTest, Message419TurnsTheCommunicationLogOffForGood)
{
    link.amp().image().gLngCommLog = 1;
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("0501");
    fnkMessageBox(link.amp(), 419, vbCritical);
    EXPECT_FALSE(boxes.shown().last().text.contains(QStringLiteral("0501")));
    EXPECT_EQ(boxes.shown().last().icon, plat::MbIcon::None);
    EXPECT_EQ(link.amp().image().gLngCommLog, 0);
    testsupport::linkFields(link.amp()).lastCommand = QStringLiteral("0601");
    fnkMessageBox(link.amp(), 401, vbCritical);
    EXPECT_FALSE(boxes.shown().last().text.contains(QStringLiteral("0601")));
}

TEST_F(MessageBoxTest, Message404WithTheSuppressedTextShowsNoBox)
{
    // With the real text 410 as its item, message 404 returns 0 and records no box.
    EXPECT_EQ(fnkMessageBox(404, vbOKCancel, fncFenwickLoadResString(410)), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MessageBoxTest, LiteralBoxTurnsBackslashNIntoLineBreaksInTheCallersText)
{
    // Own text 9907 holds a literal backslash-n (the OwnStrings test checks it). fnkMessageBoxText
    // rewrites the caller's string in place, so afterwards it holds exactly one real line break
    // and equals the text shown.
    QString prompt = fnkLoadAppString(9907);
    fnkMessageBoxText(prompt, vbYesNo | vbQuestion);
    EXPECT_EQ(prompt.count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(prompt.contains(QStringLiteral("\\n")));
    EXPECT_EQ(boxes.shown().last().text, prompt);
    EXPECT_EQ(boxes.shown().last().title, fnkLoadAppString(1));
}

TEST_F(MessageBoxTest, ErrorReporterShows432AndEndsOnlyForText431)
{
    // Counts the program ends that happen while it lives.
    EndObserver end;
    subReportError(QStringLiteral("C04A: 230F"));
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("C04A: 230F")));
    EXPECT_EQ(boxes.shown().last().icon, plat::MbIcon::Error);
    EXPECT_EQ(end.ends, 0);
    // The runtime's own words are told in the language of the run (Japanese here).
    subReportError(QStringLiteral("Overflow"));
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("オーバーフロー")));
    EXPECT_FALSE(boxes.shown().last().text.contains(QStringLiteral("Overflow")));
    EXPECT_EQ(end.ends, 0);

    // Only the text of 431 ends the program. The end frees the language library, so the test loads
    // it again for later tests.
    subReportError(fncFenwickLoadResString(431));
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(core::programEnding());
    ASSERT_TRUE(loadLanguage(false));   // the end freed the library
}

// A hold keeps the reports of a step whose failure ends the program for the box that
// ends it: taken, they are not shown; released, those not taken show in their order. A
// second hold while one stands holds nothing, and an end of the program drops them.
TEST_F(MessageBoxTest, AHoldKeepsTheReportsForTheBoxThatEnds)
{
    {
        // While the hold stands, reports are kept instead of shown, and taking them returns them
        // in order and empties the list.
        core::ReportHold hold;
        subReportError(QStringLiteral("first"));
        subReportError(link.amp(), QStringLiteral("second"));
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(core::takeHeldReports(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        // Held after the take, so it is among those shown on release.
        subReportError(QStringLiteral("third"));
        {
            // A hold inside another holds nothing itself: "fourth" stays with the outer hold, and
            // no box shows on the inner release.
            core::ReportHold inner;
            subReportError(QStringLiteral("fourth"));
            inner.release();
        }
        EXPECT_TRUE(boxes.shown().isEmpty());
        // Releasing shows what was not taken, in order, and later reports show at once.
        hold.release();
        ASSERT_EQ(boxes.shown().size(), 2);
        EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("third")));
        EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("fourth")));
        subReportError(QStringLiteral("after"));
        EXPECT_EQ(boxes.shown().size(), 3);
    }
    // Nothing stays held once the hold is gone.
    EXPECT_TRUE(core::takeHeldReports().isEmpty());
    EndObserver end;
    {
        // An end of the program while held drops the held report, so the count of shown boxes
        // stays at three.
        core::ReportHold hold;
        subReportError(QStringLiteral("dropped"));
        subFreeResourceEnd();
    }
    EXPECT_EQ(boxes.shown().size(), 3);
    ASSERT_TRUE(loadLanguage(false));   // the end freed the library
}

TEST(OwnStrings, OffsetMissingIdsAndLiteralEscapes)
{
    // The offset picks the language block of the own texts: id 4 reads differently at 0 and at
    // 10000. An id missing from the block reads "@ERROR@", for example 5 at offset 0 and 9909 at
    // offset 10000.
    gIntResOffset = 0;
    EXPECT_EQ(fnkLoadAppString(1), QStringLiteral("Brisvane"));
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("▼"));
    EXPECT_TRUE(fnkLoadAppString(9907).contains(QStringLiteral("\\n")));
    EXPECT_EQ(fnkLoadAppString(5), QStringLiteral("@ERROR@"));
    gIntResOffset = 10000;
    EXPECT_EQ(fnkLoadAppString(4), QStringLiteral("Open"));
    EXPECT_EQ(fnkLoadAppString(9903), QStringLiteral("May I end \"Brisvane\"?\n"));
    EXPECT_EQ(fnkLoadAppString(9908),
              QStringLiteral("Please adjust the processing item substitution character string to 30 bytes or \nless. \n"));
    EXPECT_EQ(fnkLoadAppString(9000), QStringLiteral("◆ユーザエラー"));
    EXPECT_EQ(fnkLoadAppString(9909), QStringLiteral("@ERROR@"));
    gIntResOffset = 0;
}

// One row: the text, the byte limit and the expected cut.
struct CutCase {
    const char* text;
    long limit;
    const char* expected;
};

class AnsiCutTest : public ::testing::TestWithParam<CutCase> {};

// Counts bytes as CP932 does: ASCII and half-width katakana take one byte, kanji two. For "日本語"
// with limit 5, "日本" uses 4 bytes and the third character would make 6, so the cut stops after two
// characters. With "a日本" and limit 2, the first kanji would make 3, so only "a" stays.
TEST_P(AnsiCutTest, CutsByCp932BytesWithoutSplittingACharacter)
{
    EXPECT_EQ(fnkAnsiCut(QString::fromUtf8(GetParam().text), GetParam().limit).toStdString(),
              std::string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnsiCutTest,
                         ::testing::Values(CutCase{"abcdef", 4, "abcd"}, CutCase{"abc", 10, "abc"},
                                           CutCase{"日本語", 4, "日本"}, CutCase{"日本語", 5, "日本"},
                                           CutCase{"a日本", 2, "a"}, CutCase{"ab", 0, ""},
                                           CutCase{"ｱｲｳ", 2, "ｱｲ"}));

// The cut ends at the first NUL even when the limit would allow more.
TEST(AnsiCut, StopsAtTheFirstNul)
{
    EXPECT_EQ(fnkAnsiCut(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), 10), QStringLiteral("ab"));
}

// Numbers are joined in their short general form, so 0.1 + 0.2 joins as 0.3. The invalid variant
// joins as empty, which leaves a trailing delimiter.
TEST(JoinVariantArray, NumbersInTheGeneralFormJoinedByTheDelimiter)
{
    const QVariantList values{QVariant(1.5), QVariant(int(12)), QVariant(QStringLiteral("x")), QVariant(0.1 + 0.2),
                              QVariant()};
    EXPECT_EQ(fnkJoinVariantArray(values, QStringLiteral(",")), QStringLiteral("1.5,12,x,0.3,"));
}

struct StepCase {
    long from;
    long fast;
    long expected;
};

class StepProgressTest : public ::testing::TestWithParam<StepCase> {};

// The percent is advanced through its reference and copied into the global, the bar and the label.
// Slowly it adds one below 90, 90 and 91 both land on 92, and 100 stays at 100; fast adds two
// below 90 and takes 90 to 93.
TEST_P(StepProgressTest, StepsTheVisibleProgressWindow)
{
    FrmLoging& window = frmLoging();
    window.show();
    gLngProgressFast = GetParam().fast;
    long percent = GetParam().from;
    fnkStepProgress(percent);
    EXPECT_EQ(percent, GetParam().expected);
    EXPECT_EQ(gLngProgress, GetParam().expected);
    EXPECT_EQ(window.pgsBar->value(), GetParam().expected);
    EXPECT_EQ(window.lblParsent->text().toLong(), GetParam().expected);
    // Resets the speed and unloads the window so that the next row, and the tests after it, start
    // without a progress window.
    gLngProgressFast = 0;
    shell::unloadProgressWindow();
}

INSTANTIATE_TEST_SUITE_P(Steps, StepProgressTest,
                         ::testing::Values(StepCase{0, 0, 1}, StepCase{89, 0, 90}, StepCase{90, 0, 92},
                                           StepCase{91, 0, 92}, StepCase{99, 0, 100}, StepCase{100, 0, 100},
                                           StepCase{0, 1, 2}, StepCase{1, 1, 3}, StepCase{90, 1, 93}));

TEST(StepProgress, DoesNothingWhileTheWindowIsHidden)
{
    // Neither an unloaded window nor a loaded one that is not shown moves the percent.
    long percent = 40;
    fnkStepProgress(percent);
    EXPECT_EQ(percent, 40);
    frmLoging();
    fnkStepProgress(percent);
    EXPECT_EQ(percent, 40);
    shell::unloadProgressWindow();
}

TEST(ProgressWindow, CountsAsAnOpenDialogWhileLoaded)
{
    // Loading the progress window counts one more open dialog, and unloading gives it back and
    // leaves no loaded window.
    const int before = gIntOpenDialogs;
    frmLoging();
    EXPECT_EQ(gIntOpenDialogs, before + 1);
    shell::unloadProgressWindow();
    EXPECT_EQ(gIntOpenDialogs, before);
    EXPECT_EQ(shell::progressWindowIfLoaded(), nullptr);
}

} // namespace

namespace {

TEST(RangeText, JoinsTheTextsMinimumUnitAndMaximumWithoutBlanks)
{
    // The range text joins the language texts 439, 440 and 441 as they are, with the unit after
    // the minimum and again before the maximum, and no blanks added between.
    ASSERT_TRUE(loadLanguage(false));
    EXPECT_EQ(fnkRangeText(QVariant(0.5), QVariant(int(100)), QStringLiteral("mm")),
              fncFenwickLoadResString(439) + QStringLiteral("0.5mm") + fncFenwickLoadResString(440) +
                  QStringLiteral("mm100") + fncFenwickLoadResString(441));
}

} // namespace
