// The threshold tab: the teaching state machine with its operations, states and read
// backs, the direct input's checks and write order.
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "link/link_codes.h"
#include "link/settings_access.h"
#include "settings_screen/teach_panel.h"
#include "settings_screen/teach_window.h"
#include "settings_screen/tests/settings_test_support.h"
#include "test_support/refusing_settings.h"
#include "link/system_image.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace cfgscr;

// The panel's host and the amplifier's settings, both recorded: the operations, the
// parameter reads (C000 answers 1500, any other 300) and the writes, on the current
// channel as the panel sends them.
class TeachFixture : public ::testing::Test, public TeachHost, public testsupport::RefusingSettings {
protected:
    // An amplifier of the type on channel 1 with thresholds HIGH 10, LOW 2, hysteresis 1,
    // two decimals.
    void open(int type)
    {
        // The decimal point is set to "." so the texts compared below, such as "3.00", use it.
        gStrDecimal = QStringLiteral(".");
        systemImage.gLngOnline = 1;
        // Two entries, so that channel 1, the current channel, has the given type; index 0 gets
        // the same type.
        systemImage.gAryAmpType.assign(2, static_cast<int16_t>(type));
        gAryAmpSubType.assign(2, 0);
        systemImage.gIntCurCh = 1;
        systemImage.gTypParamImage = typParamImage{};
        // Point code 2 with factor 100 means values go out in hundredths: a threshold of 12 is
        // written as 1200.
        systemImage.gTypParamImage.lngPoint = 2;
        systemImage.gTypParamImage.dblPointFactor = 100;
        systemImage.gTypParamImage.lngDirectPoint = 2;
        systemImage.gTypParamImage.dblDirectFactor = 100;
        systemImage.gTypParamImage.dblHighThreshold = 10;
        systemImage.gTypParamImage.dblLowThreshold = 2;
        systemImage.gTypParamImage.dblHysteresis = 1;
        // The panel is made after the image is set. tabShown then chooses the HIGH target, whose
        // value fills the direct input, as "10.00".
        panel = std::make_unique<TeachPanel>(*this, *this);
        panel->tabShown();
    }

    // Returns the flag a case sets, so the panel sees the display as polling or not at the click.
    bool displayPolling() override { return polling; }
    void stopPolling() override { log << QStringLiteral("stop"); }
    // Records each operation as "op" plus its code. A code found in answers returns that answer;
    // any other returns "0000".
    QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh);
        EXPECT_EQ(info, QStringLiteral("0000"));
        EXPECT_EQ(noDialog, 0);   // the operation's messages are shown
        log << QStringLiteral("op") + op;
        return answers.count(op) ? answers[op] : QStringLiteral("0000");
    }
    // C000 reads 1500 and any other code reads 300. With factor 100 these become 15 and 3, as seen
    // in "seg1:15" and in the LOW threshold of 3 after an automatic teaching.
    QString readParam(const QString& code, int channel, double& value, int format) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh);
        EXPECT_EQ(format, FormatSigned);
        log << QStringLiteral("read") + code;
        value = code == QLatin1String("C000") ? 1500 : 300;
        return QStringLiteral("0000");
    }
    // The answer is looked up by parameter code, so a test can refuse one write with "2203".
    QString writeParam(const QString& code, int channel, double value, int byteFlag) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh);
        EXPECT_EQ(byteFlag, 0);   // the word form
        log << code + QLatin1Char('=') + QString::number(value);
        return answers.count(code) ? answers[code] : QStringLiteral("0000");
    }
    // The panel asks nothing else of the amplifier (the refusing base fails the test).
    long message(long id) override
    {
        log << QStringLiteral("msg%1").arg(id);
        return 1L;
    }
    long rangeMessage(long id, const QString& lower, const QString& upper, const QString& step) override
    {
        log << QStringLiteral("msg%1 %2..%3/%4").arg(id).arg(lower, upper, step);
        return 1L;
    }
    // true gives the screens back and false takes them, logged as "unlock" and "lock".
    void lockOthers(bool on) override { log << (on ? QStringLiteral("unlock") : QStringLiteral("lock")); }
    void lockMenus(bool on) override { log << (on ? QStringLiteral("menus on") : QStringLiteral("menus off")); }
    void showSegment(int kind, double value, int) override { log << QStringLiteral("seg%1:%2").arg(kind).arg(value); }
    void resumeMonitoring() override { log << QStringLiteral("resume"); }

    // Remade by each open. log, answers and polling are not reset by open, so they carry across
    // the cases of one test unless the test clears them.
    std::unique_ptr<TeachPanel> panel;
    QStringList log;
    std::map<QString, QString> answers;
    bool polling = false;
};

TEST_F(TeachFixture, OperationsOfEveryModeStepAndTarget)
{
    struct Case {
        int type;
        TeachMode mode;
        ThresholdTarget target;
        QStringList ops;
    };
    const std::vector<Case> cases = {
        {1, TeachMode::Position, ThresholdTarget::High, {"op30"}},
        {1, TeachMode::Position, ThresholdTarget::Tolerance, {"op34"}},
        {1, TeachMode::TwoPoint, ThresholdTarget::High, {"op30", "op31"}},
        {1, TeachMode::TwoPoint, ThresholdTarget::Low, {"op34", "op35"}},
        {1, TeachMode::Automatic, ThresholdTarget::Low, {"op32", "op33"}},
        {0, TeachMode::Automatic, ThresholdTarget::Low, {"op36", "op37"}},
        {6, TeachMode::Automatic, ThresholdTarget::High, {"op32", "op33"}},
    };
    // Each case opens a new panel, picks the target and then the mode, and presses teach once per
    // expected operation. Only the "op" entries are kept, and after the last press the panel must
    // be idle.
    for (const Case& c : cases) {
        open(c.type);
        panel->selectTarget(c.target);
        panel->selectMode(c.mode);
        QStringList sent;
        for (int step = 0; step < c.ops.size(); ++step) {
            log.clear();
            panel->teach();
            sent << log.filter(QStringLiteral("op"));
        }
        EXPECT_EQ(sent, c.ops) << "type " << c.type << " mode " << int(c.mode);
        EXPECT_EQ(panel->state(), TeachState::Idle);
    }
}

TEST_F(TeachFixture, TwoPointWaitsForTheSecondPointLockedAndReadsBack)
{
    open(1);
    panel->selectMode(TeachMode::TwoPoint);
    EXPECT_EQ(panel->teachCaptionId(), 1622);
    // The first press locks the other screens, sends 30, shows its message and reads back only
    // C000. 1500 in hundredths shows as 15 on segment 1, while segment 2 keeps the image's LOW of
    // 2.
    panel->teach();
    EXPECT_EQ(log, (QStringList{"lock", "op30", "msg1630", "readC000", "seg1:15", "seg2:2", "resume"}));
    EXPECT_EQ(panel->state(), TeachState::WaitingSecond);
    EXPECT_EQ(panel->teachCaptionId(), 1623);
    EXPECT_EQ(panel->statusId1, 1622);
    EXPECT_EQ(panel->statusId2, 1620);
    // While the panel waits for the second point, the direct write and the position mode are
    // disabled.
    EXPECT_FALSE(panel->writeEnabled());
    EXPECT_FALSE(panel->modeEnabled(TeachMode::Position));
    log.clear();
    // The second press sends 31 and unlocks before the read-back, and the write is enabled again.
    panel->teach();
    EXPECT_EQ(log, (QStringList{"op31", "msg1631", "unlock", "readC000", "seg1:15", "seg2:2", "resume"}));
    EXPECT_EQ(panel->teachCaptionId(), 1622);
    EXPECT_EQ(panel->statusId1, 1628);
    EXPECT_TRUE(panel->writeEnabled());
}

// The toolbar and the menus are locked for two-point and automatic teaching only when
// the digital display was polling at the click; the other screens are locked for those
// two modes either way. Both come back when the teaching ends.
TEST_F(TeachFixture, ToolbarAndMenusLockedOnlyWhileTheDisplayPolled)
{
    // first lists the lock entries of the first press; last lists those of the second.
    struct Case { TeachMode mode; bool polling; QStringList first; QStringList last; };
    const std::vector<Case> cases = {
        {TeachMode::Position, false, {}, {}},
        {TeachMode::Position, true, {"stop"}, {}},
        {TeachMode::TwoPoint, false, {"lock"}, {"unlock"}},
        {TeachMode::TwoPoint, true, {"stop", "menus off", "lock"}, {"menus on", "unlock"}},
        {TeachMode::Automatic, false, {"lock"}, {"unlock"}},
        {TeachMode::Automatic, true, {"stop", "menus off", "lock"}, {"menus on", "unlock"}},
    };
    // Only these entries count. The operations, messages and reads of the same press are left out.
    const QStringList kinds{"stop", "lock", "unlock", "menus off", "menus on"};
    const auto locks = [&] {
        QStringList out;
        for (const QString& entry : log)
            if (kinds.contains(entry))
                out << entry;
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << (c.polling ? " polling" : " not polling"));
        open(1);
        polling = c.polling;
        panel->selectMode(c.mode);
        log.clear();
        panel->teach();
        // Position teaching has a single press, so only its first entries are checked.
        if (c.mode == TeachMode::Position) {
            EXPECT_EQ(locks(), c.first);
            continue;
        }
        EXPECT_EQ(locks(), c.first);
        // stopPolling only logs, so the flag is cleared here to match how the panel would find the
        // display at the second press.
        polling = false;   // the first step stopped it
        log.clear();
        panel->teach();
        EXPECT_EQ(locks(), c.last);
        EXPECT_EQ(panel->state(), TeachState::Idle);
    }
}

// Entering the settings screen again while a teaching waits for its second step gives
// the other screens back.
TEST_F(TeachFixture, ResetWhileWaitingUnlocksTheOtherScreens)
{
    open(1);
    panel->selectMode(TeachMode::TwoPoint);
    panel->teach();
    ASSERT_EQ(panel->state(), TeachState::WaitingSecond);
    // The first reset logs the unlock. A second reset finds nothing locked and logs nothing.
    log.clear();
    panel->reset();
    EXPECT_EQ(log, (QStringList{"unlock"}));
    log.clear();
    panel->reset();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(TeachFixture, FailedFirstStepReturnsToIdleWithoutReading)
{
    open(2);
    // Operation 30 answers "2203": the panel shows 1632, unlocks, resumes, and reads nothing.
    answers["30"] = "2203";
    panel->selectMode(TeachMode::TwoPoint);
    panel->teach();
    EXPECT_EQ(log, (QStringList{"lock", "op30", "msg1632", "unlock", "resume"}));
    EXPECT_EQ(panel->state(), TeachState::Idle);
}

TEST_F(TeachFixture, AutomaticReadsBothThresholdsOnTypes1To5)
{
    // On type 3 the first automatic press reads nothing and disables the targets. The second press
    // reads both C000 and C004.
    open(3);
    polling = true;
    panel->selectTarget(ThresholdTarget::Low);
    panel->selectMode(TeachMode::Automatic);
    panel->teach();
    EXPECT_EQ(panel->statusId1, 1626);
    EXPECT_FALSE(panel->targetsEnabled());
    EXPECT_TRUE(log.filter(QStringLiteral("read")).isEmpty());
    log.clear();
    panel->teach();
    EXPECT_EQ(log.filter(QStringLiteral("read")), (QStringList{"readC000", "readC004"}));
    EXPECT_TRUE(log.contains(QStringLiteral("msg1620")));
    EXPECT_TRUE(panel->targetsEnabled());
    // C004's 300 in hundredths is 3, and the LOW target's direct input shows it with two decimals.
    EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblLowThreshold, 3);
    // The LOW target's direct input follows the read-back.
    EXPECT_EQ(panel->valueText, QStringLiteral("3.00"));
}

TEST_F(TeachFixture, AutomaticOfferedByHold)
{
    struct Case { int type; int hold; bool offered; };
    // Type 0 offers automatic with hold 3 but not with hold 4. Type 2 does not offer it with hold
    // 3, and type 6 does. Two-point is enabled in every case.
    for (const Case& c : std::vector<Case>{{0, 4, false}, {0, 3, true}, {2, 3, false}, {6, 3, true}}) {
        open(c.type);
        systemImage.gTypParamImage.lngHold = c.hold;
        EXPECT_EQ(panel->modeEnabled(TeachMode::Automatic), c.offered) << c.type << " hold " << c.hold;
        EXPECT_TRUE(panel->modeEnabled(TeachMode::TwoPoint));
    }
}

TEST_F(TeachFixture, ResetOnEnteringTheScreen)
{
    // Which teaching modes the reset leaves shown: two-point only on types 0 and 6,
    // automatic hidden on type 3 unless its hold disables it.
    struct Case { int type; int hold; bool twoPoint; bool automatic; };
    for (const Case& c : std::vector<Case>{{0, 4, true, true}, {1, 0, false, true}, {3, 0, false, false},
                                           {3, 3, false, true}, {5, 3, false, true}, {6, 0, true, true}}) {
        // The hold is set after open, since open rebuilds the image's parameters. Each case leaves
        // a two-point teaching waiting before the reset.
        open(c.type);
        systemImage.gTypParamImage.lngHold = c.hold;
        panel->selectMode(TeachMode::TwoPoint);
        panel->teach();   // waiting for the second point
        panel->reset();
        EXPECT_EQ(panel->mode(), TeachMode::Position) << c.type;
        EXPECT_EQ(panel->state(), TeachState::Idle);
        EXPECT_TRUE(panel->writeEnabled());
        EXPECT_TRUE(panel->modeVisible(TeachMode::Position));
        EXPECT_EQ(panel->modeVisible(TeachMode::TwoPoint), c.twoPoint) << c.type;
        EXPECT_EQ(panel->modeVisible(TeachMode::Automatic), c.automatic) << c.type << " hold " << c.hold;
    }
}

TEST_F(TeachFixture, ResetShowsTeachWithNoTargetUntilOneIsChosen)
{
    // After a reset on type 0 the teach caption is 550, both status ids are 0, and no target
    // button is shown.
    open(0);
    panel->reset();
    EXPECT_EQ(panel->teachCaptionId(), 550);
    EXPECT_EQ(panel->statusId1, 0);
    EXPECT_EQ(panel->statusId2, 0);
    EXPECT_FALSE(panel->shownTarget());
    // Without a selected HIGH button the teaching goes to LOW; the direct input to HIGH.
    panel->valueText = QStringLiteral("12");
    EXPECT_EQ(panel->directWrite(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("C000=1200"))) << log.join(' ').toStdString();
    log.clear();
    panel->teach();
    EXPECT_TRUE(log.contains(QStringLiteral("op34"))) << log.join(' ').toStdString();
    EXPECT_FALSE(panel->shownTarget());   // the read-back leaves the buttons as they were
    // Showing the threshold tab chooses HIGH again; a mode click shows its own caption.
    panel->reset();
    panel->tabShown();
    EXPECT_EQ(panel->shownTarget(), ThresholdTarget::High);
    EXPECT_EQ(panel->teachCaptionId(), 550);
    panel->selectMode(TeachMode::Automatic);
    EXPECT_EQ(panel->teachCaptionId(), 1624);
    // A chosen tolerance stays shown through a reset.
    panel->selectTarget(ThresholdTarget::Tolerance);
    panel->reset();
    EXPECT_EQ(panel->shownTarget(), ThresholdTarget::Tolerance);
}

TEST_F(TeachFixture, DirectInputChecks)
{
    struct Case {
        int type;
        ThresholdTarget target;
        const char* text;
        long message;
        int intensityMode = 0;
        int directPoint = 2;
        double hysteresis = 1;
    };
    // With LOW 2, HIGH 10 and H 1, HIGH is accepted from 3 (LOW + H) and LOW up to 9 (HIGH - H).
    // The tolerance starts at 0.5 (H / 2), and 0.555 has a third decimal against the code's two.
    // Empty text gives 435; non-numbers give 444 on type 1 and 452 on type 6.
    const std::vector<Case> cases = {
        {1, ThresholdTarget::High, "", 435},
        {1, ThresholdTarget::High, "abc", 444},
        {6, ThresholdTarget::High, "abc", 452},
        {1, ThresholdTarget::High, "3", 0},        // LOW + H is accepted
        {1, ThresholdTarget::High, "2.99", 447},   // one step below
        {1, ThresholdTarget::High, "600", 447},
        {1, ThresholdTarget::Low, "9", 0},
        {1, ThresholdTarget::Low, "9.01", 451},
        {1, ThresholdTarget::Low, "1.1234", 449, 0, 1},
        {1, ThresholdTarget::Low, "1.12341", 0, 0, 0},   // the fifth decimal rounds away
        {1, ThresholdTarget::High, "5.00005", 0, 1},     // ... a half to the even neighbour: 5.0000
        {1, ThresholdTarget::High, "5.00015", 446, 1},   // 5.0002
        {1, ThresholdTarget::High, "2", 0, 0, 0, 0.00005},   // H of 0.00005 is 0.0000: LOW + H is 2
        {1, ThresholdTarget::Low, "1.5", 450, 1},
        {1, ThresholdTarget::Low, "1.0", 0, 1},
        {6, ThresholdTarget::Low, "1.234", 457},
        {1, ThresholdTarget::Tolerance, "0.4", 442},   // below H / 2
        {1, ThresholdTarget::Tolerance, "0.5", 0},
        {1, ThresholdTarget::Tolerance, "0.555", 437},
    };
    for (const Case& c : cases) {
        open(c.type);
        // Set after open, which resets these fields, and before selectTarget, so that the target's
        // limits use them.
        systemImage.gTypParamImage.lngIntensityMode = c.intensityMode;
        systemImage.gTypParamImage.lngDirectPoint = c.directPoint;
        systemImage.gTypParamImage.dblHysteresis = c.hysteresis;
        panel->selectTarget(c.target);
        // checkInput returns the id of the refusing message, or 0 when the text is accepted.
        EXPECT_EQ(panel->checkInput(c.target, QString::fromLatin1(c.text)), c.message)
            << "type " << c.type << " target " << int(c.target) << " '" << c.text << "'";
    }
}

// A value outside the direct input's range is refused by the program's message with the
// range and the step the tab shows, in the language of the run.
TEST_F(TeachFixture, OutOfRangeMessagesNameTheRangeAndTheStep)
{
    struct Case {
        bool english;
        int type;
        ThresholdTarget target;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {true, 1, ThresholdTarget::High, "2.99",
         "Please enter a HIGH threshold from 3.00 to 599.99 (inclusive).\nStep of the value: 0.01 units."},
        {true, 1, ThresholdTarget::Low, "9.01",
         "Please enter a LOW threshold from -199.99 to 9.00 (inclusive).\nStep of the value: 0.01 units."},
        {true, 1, ThresholdTarget::Tolerance, "0.4",
         "Please enter a value from 0.50 to 199.99 (inclusive).\nStep of the value: 0.01 units."},
        {true, 6, ThresholdTarget::High, "-1",
         "Please enter a HIGH particle threshold from 0.00 to 599.99 (inclusive).\nStep of the value: 0.01 units."},
        {true, 6, ThresholdTarget::Low, "600",
         "Please enter a LOW particle threshold from 0.00 to 599.99 (inclusive).\nStep of the value: 0.01 units."},
        {false, 1, ThresholdTarget::High, "600",
         "HIGH のしきい値の入力範囲は 3.00 から 599.99 までです。\n入力単位は 0.01 です。"},
        {false, 1, ThresholdTarget::Tolerance, "200",
         "入力範囲は 0.50 から 199.99 までです。\n入力単位は 0.01 です。"},
    };
    // The boxes are scripted so the shown text can be read back. The program folder points the
    // library load at the build, and its previous value is put back after the loop.
    plat::ScriptedMessageBoxes boxes;
    plat::setMessageBoxService(&boxes);
    const QByteArray previous = qgetenv("QEL_PROGRAM_DIR");
    qputenv("QEL_PROGRAM_DIR", settingstest::buildProgramDir().toLocal8Bit());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // English loads with a resource offset of 10000 and the other language with 0, as
        // loadEnglish does.
        gIntResOffset = c.english ? 10000 : 0;
        ASSERT_TRUE(core::loadResLibraryFor(c.english));
        open(c.type);
        // This panel runs over a ProgramTeachHost, so the refusal appears as a message box rather
        // than as an id in the fixture's log.
        ProgramTeachHost host(nullptr, nullptr);
        TeachPanel program(host, *this);
        program.tabShown();
        program.selectTarget(c.target);
        program.valueText = QString::fromLatin1(c.typed);
        boxes.clear();
        // A refused value makes directWrite return nonzero, with exactly one box shown.
        EXPECT_NE(program.directWrite(), 0);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(c.text));
    }
    qputenv("QEL_PROGRAM_DIR", previous);
    plat::setMessageBoxService(nullptr);
    core::resetLanguageLibrary();
}

TEST_F(TeachFixture, ToleranceLowerLimitIsHalfTheHysteresisAtTheCodesDecimals)
{
    // Decimal code c keeps 4 - c decimals of H / 2; the next decimal rounds away from 0.
    struct Case { int point; double factor; double hysteresis; const char* lower; const char* refused; const char* accepted; };
    const std::vector<Case> cases = {
        {4, 1, 1, "1", "0", "1"},              // 0.5 -> 1: a tolerance of 0 (HIGH = LOW) is refused
        {2, 100, 0.125, "0.06", "0.05", "0.06"},   // 0.0625 -> 0.06
        {3, 10, 0.3, "0.2", "0.1", "0.2"},         // 0.15 -> 0.2
    };
    // The measured and direct fields get the same code and factor, so either path gives the same
    // decimals. Each case checks that one step under the limit is refused with 442 and that the
    // limit itself is accepted.
    for (const Case& c : cases) {
        open(1);
        systemImage.gTypParamImage.lngPoint = c.point;
        systemImage.gTypParamImage.dblPointFactor = c.factor;
        systemImage.gTypParamImage.lngDirectPoint = c.point;
        systemImage.gTypParamImage.dblDirectFactor = c.factor;
        systemImage.gTypParamImage.dblHysteresis = c.hysteresis;
        panel->selectTarget(ThresholdTarget::Tolerance);
        EXPECT_EQ(panel->lowerLimit, QString::fromLatin1(c.lower)) << "code " << c.point;
        EXPECT_EQ(panel->checkInput(ThresholdTarget::Tolerance, QString::fromLatin1(c.refused)), 442) << "code " << c.point;
        EXPECT_EQ(panel->checkInput(ThresholdTarget::Tolerance, QString::fromLatin1(c.accepted)), 0) << "code " << c.point;
    }
}

TEST_F(TeachFixture, OfflineTeachingLeavesTheThresholdsAsTheyWere)
{
    open(1);
    // Offline, neither position nor automatic teaching reads anything back, and the image
    // thresholds stay at 10 and 2. Automatic needs a second press to finish.
    systemImage.gLngOnline = 0;
    for (TeachMode mode : {TeachMode::Position, TeachMode::Automatic}) {
        panel->selectMode(mode);
        panel->teach();
        if (mode == TeachMode::Automatic)
            panel->teach();
        EXPECT_TRUE(log.filter(QStringLiteral("read")).isEmpty()) << int(mode);
        EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblHighThreshold, 10) << int(mode);
        EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblLowThreshold, 2) << int(mode);
    }
}

TEST_F(TeachFixture, ToleranceWriteOrderAndMessage)
{
    struct Case { double high; QStringList writes; };
    // A tolerance of 2 writes HIGH 2 and LOW -2, that is 200 and -200 in hundredths. With HIGH at
    // 1, the new LOW of -2 stays under it and LOW goes first. With HIGH at -3, the new LOW would
    // pass it and HIGH goes first.
    for (const Case& c : std::vector<Case>{{1, {"C004=-200", "C000=200"}}, {-3, {"C000=200", "C004=-200"}}}) {
        open(1);
        systemImage.gTypParamImage.dblLowThreshold = -5;
        systemImage.gTypParamImage.dblHighThreshold = c.high;
        panel->selectTarget(ThresholdTarget::Tolerance);
        panel->valueText = QStringLiteral("2");
        log.clear();
        EXPECT_EQ(panel->directWrite(), 0);
        EXPECT_EQ(log.filter(QStringLiteral("=")), c.writes) << c.high;
        // 313 is shown after the writes, and the image takes the new thresholds.
        EXPECT_TRUE(log.contains(QStringLiteral("msg313")));
        EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblHighThreshold, 2);
        EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblLowThreshold, -2);
    }
}

TEST_F(TeachFixture, RefusedWriteKeepsTheImageAndShowsNo313)
{
    open(1);
    // C000 answers "2203". directWrite still returns 0, the image keeps HIGH 10, 313 is not shown,
    // and monitoring resumes.
    answers["C000"] = "2203";
    panel->valueText = QStringLiteral("12");
    EXPECT_EQ(panel->directWrite(), 0);
    EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblHighThreshold, 10);
    EXPECT_FALSE(log.contains(QStringLiteral("msg313")));
    EXPECT_TRUE(log.contains(QStringLiteral("resume")));
}

TEST_F(TeachFixture, SpinStepsWithinTheLimits)
{
    open(1);
    EXPECT_EQ(panel->lowerLimit, QStringLiteral("3.00"));
    EXPECT_EQ(panel->upperLimit, QStringLiteral("599.99"));
    // The input starts at HIGH 10.00, and one step up gives 10.01.
    panel->spin(true);
    EXPECT_EQ(panel->valueText, QStringLiteral("10.01"));
    panel->valueText = QStringLiteral("3");
    // At the lower limit 3, a step down leaves the text as typed. A non-number is likewise left
    // alone.
    panel->spin(false);
    EXPECT_EQ(panel->valueText, QStringLiteral("3"));
    panel->valueText = QStringLiteral("x");
    panel->spin(true);
    EXPECT_EQ(panel->valueText, QStringLiteral("x"));
}

// No read gives a KQ-MV1 a direct-input code: its direct input takes the measured value's
// code and factor (three decimals here), whatever the direct-input fields hold.
TEST_F(TeachFixture, DisplacementDirectInputUsesTheMeasuredValueCode)
{
    // Type 0 uses code 1 with factor 1000 here, which gives three decimals, while the direct-input
    // fields hold 0.
    open(0);
    systemImage.gTypParamImage.lngPoint = 1;
    systemImage.gTypParamImage.dblPointFactor = 1000;
    systemImage.gTypParamImage.lngDirectPoint = 0;
    systemImage.gTypParamImage.dblDirectFactor = 0;
    systemImage.gTypParamImage.dblHighThreshold = 12.5;
    systemImage.gTypParamImage.dblLowThreshold = -0.25;
    systemImage.gTypParamImage.dblHysteresis = 0.125;
    panel->selectTarget(ThresholdTarget::High);
    EXPECT_EQ(panel->valueText, QStringLiteral("12.500"));
    // The lower limit is LOW + H = -0.25 + 0.125 = -0.125. A fourth decimal, as in 1.2345, gives
    // 445.
    EXPECT_EQ(panel->lowerLimit, QStringLiteral("-0.125"));
    EXPECT_EQ(panel->upperLimit, QStringLiteral("59.999"));
    EXPECT_EQ(panel->stepText, QStringLiteral("0.001"));
    EXPECT_EQ(panel->checkInput(ThresholdTarget::High, QStringLiteral("1.2345")), 445);
    panel->valueText = QStringLiteral("-0.123");
    log.clear();
    EXPECT_EQ(panel->directWrite(), 0);
    // -0.123 at factor 1000 is written as -123, and a step up from it gives -0.122.
    EXPECT_EQ(log.filter(QStringLiteral("=")), QStringList{QStringLiteral("C000=-123")});
    EXPECT_DOUBLE_EQ(systemImage.gTypParamImage.dblHighThreshold, -0.123);
    panel->spin(true);
    EXPECT_EQ(panel->valueText, QStringLiteral("-0.122"));
}

TEST_F(TeachFixture, AirParticleTabContents)
{
    // Type 6 shows neither the tolerance nor the teaching, and its HIGH caption is 1612.
    open(6);
    EXPECT_FALSE(panel->toleranceVisible());
    EXPECT_FALSE(panel->teachingVisible());
    EXPECT_EQ(panel->targetCaptionId(ThresholdTarget::High), 1612);
    EXPECT_TRUE(panel->inputVisible());
    // Sub type 1 on the current channel hides the direct input.
    gAryAmpSubType[1] = 1;
    EXPECT_FALSE(panel->inputVisible());
}

} // namespace
