// The online apply's commands per amplifier type and rule, recorded without a port.
#include "settings_files/online_apply.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "link/system_image.h"
#include "test_support/refusing_settings.h"

#include <QRegularExpression>
#include <functional>
#include <map>

namespace {

using namespace sfile;
using sftest::linesOf;

// The settings role as the apply sees it: records every command as "W C000=150",
// "W 8001=3b", "O 39", "R C000"; answers "0000" unless a command is scripted to fail;
// reads give the scripted present values. Every command must go to the run's channel;
// anything else the apply has no business asking is noted by name and fails.
class RecordingSettings : public testsupport::RefusingSettings {
public:
    // Formats the write as code, value and a "b" when byteFlag is nonzero, so 3 sent as a byte to
    // 8001 becomes "W 8001=3b". The value goes through QString::arg's default 'g' form, so 2.5
    // stays "2.5" and 32783 stays whole.
    QString writeParam(const QString& code, int channel, double value, int byteFlag) override
    {
        const QString c = QStringLiteral("W %1=%2%3").arg(code).arg(value).arg(byteFlag != 0 ? "b" : "");
        note(c, channel);
        // Only a command whose recorded text equals failOn exactly gets the error answer, so a
        // test aims a failure at one write by its formatted string.
        if (failOn != c)
            return QStringLiteral("0000");
        // What the box of a line lost under this write would add.
        lostLineNoteAtFailure = lostLineNote ? lostLineNote() : QString();
        return QStringLiteral("230F");
    }
    // Keeps the callback so that a failing write can call it; the lost-line test checks that it is
    // empty again once the apply returns.
    void setLostLineNote(std::function<QString()> note) override { lostLineNote = std::move(note); }
    // Records "O " plus the operation and checks that every operation is sent with info "0000" and
    // the dialog not suppressed; only an operation named by failOn is answered "2203".
    QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override
    {
        note(QStringLiteral("O ") + op, channel);
        EXPECT_EQ(info, QStringLiteral("0000"));
        EXPECT_EQ(noDialog, 0);
        return failOn == QStringLiteral("O ") + op ? QStringLiteral("2203") : QStringLiteral("0000");
    }
    // Answers with the value scripted in present; std::map's operator[] inserts 0 for a code never
    // scripted, so an unscripted read gives 0.
    QString readParam(const QString& code, int channel, double& value, int format) override
    {
        note(QStringLiteral("R ") + code, channel);
        EXPECT_EQ(format, 0);
        value = present[code];
        return QStringLiteral("0000");
    }

    // Every command in the order sent, and also the names from refused calls, so an unexpected
    // call shows up in any comparison of this list.
    QStringList commands;
    QString failOn;
    std::function<QString()> lostLineNote;
    QString lostLineNoteAtFailure;
    std::map<QString, double> present;
    int channel = 1;   // the run's channel

private:
    // Appends before it checks the channel, so a command sent to the wrong channel still appears
    // in the list, and it is named in the failure message.
    void note(const QString& command, int to)
    {
        commands.append(command);
        EXPECT_EQ(to, channel) << command.toStdString();
    }
    // Calls the apply should never make land in the same command list, by name.
    void refused(const QString& what) override { commands.append(what); }
};

// The fixture is passed twice as the apply's own services and receives intensityModeWritten,
// collecting each old and new mode pair.
class OnlineApply : public sftest::SettingsFilesTest {
protected:
    // Commands pile up across runs unless the test clears target.commands, and the target's
    // expected channel is taken from the context before each apply.
    QStringList run(int type, const QStringList& lines, OnlineContext c = {})
    {
        target.channel = c.channel;
        ok = writeSettingsOnline(type, linesOf(lines), c, target, *this, *this);
        return target.commands;
    }
    void intensityModeWritten(int32_t oldMode, int32_t newMode) override { intensityChanges.append({oldMode, newMode}); }
    RecordingSettings target;
    bool ok = false;
    QList<std::pair<int, int>> intensityChanges;
};

TEST_F(OnlineApply, ThresholdsGoLowFirstWhenThePresentHighLiesAboveTheNewLow)
{
    // A present HIGH of 500 lies above the new LOW of 100, so after reading C000 and C004 the
    // apply writes LOW before HIGH; slicing from "R C000" ignores whatever comes before the reads.
    target.present[QStringLiteral("C000")] = 500;
    const QStringList c = run(1, {"HIGH THRESHOLD LEVEL=300", "LOW THRESHOLD LEVEL=100"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(c.mid(c.indexOf(QStringLiteral("R C000"))),
              QStringList({"R C000", "R C004", "W C004=100", "W C000=300"}));
    target.commands.clear();
    target.present[QStringLiteral("C000")] = 100;   // equal: HIGH first
    const QStringList d = run(1, {"HIGH THRESHOLD LEVEL=300", "LOW THRESHOLD LEVEL=100"});
    EXPECT_EQ(d.mid(d.indexOf(QStringLiteral("R C004")) + 1), QStringList({"W C000=300", "W C004=100"}));
    // Absent: both written as 0; the image is not touched.
    target.commands.clear();
    // The absent thresholds are written as 0, and a present HIGH of 5 is above that 0, so LOW
    // (C004) still goes first.
    target.present[QStringLiteral("C000")] = 5;
    // A nonzero image value shows that the zero writes are not copied back into the image.
    target.systemImage.gTypParamImage.dblHighThreshold = 1;
    const QStringList e = run(2, {"AVERAGE=1"});
    EXPECT_EQ(e.mid(e.indexOf(QStringLiteral("R C004")) + 1), QStringList({"W C004=0", "W C000=0"}));
    EXPECT_EQ(target.systemImage.gTypParamImage.dblHighThreshold, 1);
}

// A write that fails part way (the line lost under it) tells how many of the file's
// writes the amplifier took before it, of all the writes the whole file gives.
TEST_F(OnlineApply, ALostLineTellsHowManyOfTheFilesWritesWentThrough)
{
    const QStringList file = {"HIGH THRESHOLD LEVEL=300", "LOW THRESHOLD LEVEL=100", "HOLD=6", "AVERAGE=2",
                              "SUBDISPLAY FUNCTION=0"};
    const QStringList whole = run(1, file);
    ASSERT_TRUE(ok);
    // Only writes count, not reads or operations, because the note counts the file's settings
    // written.
    const QStringList writes = whole.filter(QRegularExpression(QStringLiteral("^W ")));
    ASSERT_GE(writes.size(), 4);
    // Failing write k means exactly k writes were taken before it, so the first write failing
    // gives "0 of N" and the last gives "N-1 of N".
    for (int k = 0; k < writes.size(); ++k) {
        target.commands.clear();
        // Cleared each round so that a run where the note is never called cannot pass on an
        // earlier round's text.
        target.lostLineNoteAtFailure.clear();
        target.failOn = writes[k];
        run(1, file);
        EXPECT_FALSE(ok) << k;
        EXPECT_EQ(target.lostLineNoteAtFailure,
                  QStringLiteral("Load Settings had written %1 of the %2 settings of the file when the connection "
                                 "was lost: the amplifier holds the file only in part.")
                      .arg(k)
                      .arg(writes.size()))
            << writes[k].toStdString();
    }
    // An empty std::function tests false, so this checks the apply cleared its note on return.
    EXPECT_FALSE(target.lostLineNote) << "the note outlives the apply";
}

TEST_F(OnlineApply, ScalingGroupByItsFlag)
{
    // Flag 1 sends operations 39, 41 and 43 first; flag 0 writes 8010 as byte 0 between 39 and 43
    // instead of 41; flag 2 sends only 39 then 43.
    EXPECT_EQ(run(1, {"SCALING FLAG=1"}).mid(0, 3), QStringList({"O 39", "O 41", "O 43"}));
    target.commands.clear();
    EXPECT_EQ(run(1, {"SCALING FLAG=0", "SCALING DISPLAY DATA1=5"}).mid(0, 3),
              QStringList({"O 39", "W 8010=0b", "O 43"}));
    target.commands.clear();
    EXPECT_EQ(run(1, {"SCALING FLAG=2", "SCALING DISPLAY DATA1=5"}).mid(0, 2), QStringList({"O 39", "O 43"}));
    target.commands.clear();
    // Under flag 1 the scaling data writes C025 and C029 go between operations 39 and 41, display
    // data before measured data.
    EXPECT_EQ(run(1, {"SCALING FLAG=1", "SCALING MEASURED DATA2=7", "SCALING DISPLAY DATA1=5"}).mid(0, 4),
              QStringList({"O 39", "W C025=5", "W C029=7", "O 41"}));
}

TEST_F(OnlineApply, ClampLevelOnAVoltageOutput)
{
    struct Case {
        const char* output1;
        const char* clamp;
        const char* written;
    };
    // An output of 100 to 110 adds 105 to the clamp (20 becomes 125); 99 and 111 leave 20 as
    // given; a clamp of 55555 under 105 is written unchanged.
    const Case cases[] = {{"105", "55555", "W C047=55555"}, {"100", "20", "W C047=125"},
                          {"110", "20", "W C047=125"},      {"99", "20", "W C047=20"},
                          {"111", "20", "W C047=20"}};
    for (const Case& c : cases) {
        target.commands.clear();
        // The clamp key carries a space before its value, "CLAMP LEVEL= ".
        const QStringList cmds = run(1, {QStringLiteral("MONITOR FOCUS OUTPUT1=") + QLatin1String(c.output1),
                                         QStringLiteral("CLAMP LEVEL= ") + QLatin1String(c.clamp)});
        EXPECT_TRUE(cmds.contains(QLatin1String(c.written))) << c.output1 << " " << c.clamp;
    }
}

TEST_F(OnlineApply, TranslationsOfHoldSpanAndSubDisplay)
{
    OnlineContext c;
    c.spanFactor = 10;
    // With span factor 10, SPAN 1.5 is written as 1.5 x 10 + 32768 = 32783; HOLD 5 goes out as
    // byte 6 on type 3.
    QStringList cmds = run(3, {"HOLD=5", "SPAN=1.5", "SUBDISPLAY FUNCTION=2"}, c);
    EXPECT_TRUE(cmds.contains(QStringLiteral("W 8001=6b")));
    EXPECT_TRUE(cmds.contains(QStringLiteral("W C0A0=32783")));
    EXPECT_TRUE(cmds.contains(QStringLiteral("W 800C=6b")));
    target.commands.clear();
    // Subdisplay 0 on type 1 and 2 on type 3 are both written as 6, while type 5 keeps 2 as it is.
    cmds = run(1, {"SUBDISPLAY FUNCTION=0"});
    EXPECT_TRUE(cmds.contains(QStringLiteral("W 800C=6b")));
    target.commands.clear();
    cmds = run(5, {"SUBDISPLAY FUNCTION=2"});
    EXPECT_TRUE(cmds.contains(QStringLiteral("W 800C=2b")));
}

TEST_F(OnlineApply, TypeZeroHoldIntensityAndZeroResetRules)
{
    // With HOLD 6 on type 0 the self trigger level goes to C00C last, a zero reset level of 0 is
    // not written, and hysteresis goes to C00A.
    QStringList cmds = run(0, {"HOLD=6", "SELF TRIGGER LEVEL=55", "ZERO RESET LEVEL=0", "INTENSITY MODE=1",
                               "HYSTERESIS=3"});
    EXPECT_EQ(cmds.last(), QStringLiteral("W C00C=55"));
    EXPECT_FALSE(cmds.contains(QStringLiteral("W C021=0")));
    EXPECT_TRUE(cmds.contains(QStringLiteral("W C00A=3")));
    target.commands.clear();
    // With HOLD 4 the self trigger is skipped, the zero reset level ends the run, and hysteresis
    // goes to C008 instead.
    cmds = run(0, {"HOLD=4", "SELF TRIGGER LEVEL=55", "ZERO RESET LEVEL=7", "HYSTERESIS=3"});
    EXPECT_FALSE(cmds.contains(QStringLiteral("W C00C=55")));
    EXPECT_EQ(cmds.last(), QStringLiteral("W C021=7"));
    EXPECT_TRUE(cmds.contains(QStringLiteral("W C008=3")));
}

TEST_F(OnlineApply, ZeroResetUnderItsFlagAndForfendOnChannelOne)
{
    // A zero reset flag of 0 drops the level write and ends with the flag byte; flag 1 writes the
    // level just before the flag.
    QStringList cmds = run(1, {"ZERO RESET FLAG=0", "ZERO RESET LEVEL=9"});
    EXPECT_EQ(cmds.last(), QStringLiteral("W 8013=0b"));
    EXPECT_FALSE(cmds.contains(QStringLiteral("W C021=9")));
    target.commands.clear();
    cmds = run(1, {"ZERO RESET FLAG=1", "ZERO RESET LEVEL=9"});
    EXPECT_EQ(cmds.mid(cmds.size() - 2), QStringList({"W C021=9", "W 8013=1b"}));
    // With one channel and the run on channel 1, FORFEND is not written for type 1 but is for type
    // 2; channel 2 of 2 skips it for type 2.
    OnlineContext one;
    one.channel = 1;
    one.channelCount = 1;
    target.commands.clear();
    EXPECT_FALSE(run(1, {"FORFEND =1"}, one).contains(QStringLiteral("W 8014=1b")));
    target.commands.clear();
    EXPECT_TRUE(run(2, {"FORFEND =1"}, one).contains(QStringLiteral("W 8014=1b")));
    one.channel = 2;
    one.channelCount = 2;
    target.commands.clear();
    EXPECT_FALSE(run(2, {"FORFEND =1"}, one).contains(QStringLiteral("W 8014=1b")));
}

TEST_F(OnlineApply, CuttersFollowTheComparison)
{
    EXPECT_TRUE(run(1, {"COMPRISON=1"}).contains(QStringLiteral("W C046=1")));
    target.commands.clear();
    EXPECT_FALSE(run(1, {"COMPRISON=0"}).contains(QStringLiteral("W C046=1")));
}

TEST_F(OnlineApply, DifferentialIsSkippedForTwoWithHoldMinusOne)
{
    // Type 2 with HOLD -1 drops the differential write; HOLD 0 keeps it.
    EXPECT_FALSE(run(2, {"HOLD=-1", "DIFFERENTIAL FUNCTION=2"}).contains(QStringLiteral("W 8005=2b")));
    target.commands.clear();
    EXPECT_TRUE(run(2, {"HOLD=0", "DIFFERENTIAL FUNCTION=2"}).contains(QStringLiteral("W 8005=2b")));
}

TEST_F(OnlineApply, IntensityBookkeeping)
{
    OnlineContext c;
    c.imageIntensityMode = 2;
    // Mode 1 replacing the image's 2 is written as byte 8004 right after the first command,
    // MEASURE follows, and the (2, 1) change is reported once.
    const QStringList cmds = run(2, {"INTENSITY MODE=1", "MEASURE=5"}, c);
    EXPECT_EQ(cmds.mid(1, 2), QStringList({"W 8004=1b", "W C015=5"}));
    EXPECT_EQ(intensityChanges, (QList<std::pair<int, int>>{{2, 1}}));
    // subDigitalSaveAfter gives 0, 1, 3 and 2 for these arguments, as the four checks pin.
    EXPECT_EQ(subDigitalSaveAfter(0, 0, 1), 0);
    EXPECT_EQ(subDigitalSaveAfter(2, 0, 1), 1);
    EXPECT_EQ(subDigitalSaveAfter(2, 1, 2), 3);
    EXPECT_EQ(subDigitalSaveAfter(2, 0, 2), 2);
}

TEST_F(OnlineApply, AFailedCommandEndsTheRun)
{
    // The failing AVERAGE write is the last command recorded, so nothing for the timer is sent
    // after it.
    target.failOn = QStringLiteral("W C042=4");
    const QStringList cmds = run(1, {"AVERAGE=4", "TIMER FUNCTION=1"});
    EXPECT_FALSE(ok);
    EXPECT_EQ(cmds.last(), QStringLiteral("W C042=4"));
    // The linear-adjustment operations never end it.
    target.commands.clear();
    // Failing operation 44 during an AVERAGE apply still leaves ok true.
    target.failOn = QStringLiteral("O 44");
    run(1, {"AVERAGE=4"});
    EXPECT_TRUE(ok);
}

TEST_F(OnlineApply, TypeSixWritesNoOperationNoThresholdsNoPeakHold)
{
    // Type 6 sends no reads and no operations, and drops PEAKHOLD and the threshold;
    // CLEANSTANDARD, SCALING FLAG and HYSTERESIS go to 8017, 8010 and C009.
    const QStringList cmds = run(6, {"PEAKHOLD=1", "HIGH THRESHOLD LEVEL=5", "SCALING FLAG=3", "HYSTERESIS=2.5",
                                     "CLEANSTANDARD=2"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(cmds, QStringList({"W 8017=2b", "W 8010=3b", "W C009=2.5"}));
}

} // namespace
