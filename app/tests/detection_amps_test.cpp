/*
 * Tests the amplifier detection, firmware-image reading and start-up reads against the emulated
 * unit of DetectionFixture. Each test writes a TYPE.INI or firmware images into the program
 * folder, starts the emulator with a configuration of channels and calls fnkDetectAmps, which
 * returns an answer code such as "0000", "9999" or an amplifier's response code. The test then
 * checks the link image's per-channel arrays, the message boxes shown and end.ends, the number of
 * times the program was ended. Some tests go on to subCheckFirmware and fnkReadAllSettings and
 * compare the commands the emulator logged with the expected sequences. Globals such as
 * gIntStartupChoice, gIntSubDigital and the graph settings are set before the call that reads
 * them.
 */
#include "frame/core/reason_texts.h"
#include "frame/startup/detection.h"
#include "app/read_all_wiring.h"
#include "app/screen_wiring.h"

#include "frame/config/app_config.h"
#include "frame/shell/main_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/config/setting_ini.h"
#include "app/tests/detection_test_support.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/amp_catalogue.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/read_all.h"
#include "platform/controls/form.h"
#include "lang/message_ids.h"
#include "test_support/program_graph_model.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

using detecttest::DetectionFixture;
using readtest::expectedReadAll;
using detecttest::expectedDetectionAndCheck;
using readtest::tokensOf;
using readtest::words;

namespace {

// The settings of the graph's model the program's graph screen and view file keep.
mon::GraphSettings& ampGraph = testsupport::programGraphModel().settings;

// An empty subclass, so that the TEST_F cases below run on the detection fixture under their own
// suite name.
class DetectAmpsTest : public DetectionFixture {};

} // namespace

// The online start of every amplifier type, on channel 1 and on channel 2: detection,
// firmware check and read-all send exactly their reads, and the image is filled.
class OnlineStartTest : public DetectionFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(OnlineStartTest, OnlineStartOfEveryTypeOnBothChannels)
{
    // Runs seven types on two channels, each with its own emulator and fixture state; TearDown and
    // SetUp at the end of the body reset the fixture between runs.
    for (int type = 0; type <= 6; ++type) {
        for (int channel : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " channel " << channel);
            // Two channels of the same type, which is why the expected detection sequence is built
            // for 2 channels.
            startEmulator(unitOf({type, type}));
            EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
            // Cleared before the firmware check, as FirmwareCheckTest does too; the
            // NoReplyWhileConnecting test shows that no messages appear while the start-up
            // connects.
            link.image().gIntStartupConnecting = 0;
            subCheckFirmware(link);
            link.image().gIntCurCh = static_cast<int16_t>(channel);
            EXPECT_TRUE(fnkReadAllSettings(link));
            // Only the commands sent on the chosen channel are compared: the detection and check
            // for a 2-channel unit, followed by that type's read-all.
            EXPECT_EQ(tokensOf(sim->commands(), channel),
                      expectedDetectionAndCheck(2, channel) + expectedReadAll(type, channel));
            // The per-channel arrays are indexed from 1, with element 0 unused, so two channels
            // give a size of 3.
            ASSERT_EQ(link.image().gAryAmpType.size(), 3u);
            EXPECT_EQ(link.image().gAryAmpType[1], type);
            EXPECT_EQ(link.image().gAryAmpType[2], type);
            // The emulator's firmware 1500 shows as thousands, then three digits: "1.500".
            EXPECT_EQ(link.image().gAryAmpVersion[channel], QStringLiteral("1.500"));
            EXPECT_EQ(link.image().gAryAmpBaseVersion[1], QStringLiteral("0.000"));
            EXPECT_EQ(link.image().gAryFirmFileName[1], lnk::firmImageOfType(type));
            EXPECT_EQ(gAryAmpSubType[1], 0);
            EXPECT_EQ(end.ends, 0);
            EXPECT_TRUE(boxes.shown().isEmpty());
            // gtest calls TearDown once more after the test, so the final SetUp here is balanced.
            TearDown();
            SetUp();
        }
    }
}

// Combine yields 14 pairs, one for each type from 0 to 6 on channel 1 and on channel 2.
INSTANTIATE_TEST_SUITE_P(TypesAndChannels, OnlineStartTest,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(1, 2)));

TEST_F(DetectAmpsTest, ModelListFromTheTypeTable)
{
    // Each line is a hexadecimal type code, then a base, a label and a model, with an optional
    // second triple. The 05 line carries spaces and a tab that detection strips.
    writeTypeIni("01=0,KQ-MV1,KQ-MV1\n"
                 "05 = 1 000 ,\tLabel X , KQ-MV9\n"
                 "0B=0,Air A,KS-MV6,30000,Air B,KS-MV6\n");
    gIntStartupChoice = StartOffline;
    EXPECT_EQ(fnkDetectAmps(link), QString());
    // One item for each label, with its spaces removed, so the two-model 0B line gives both AirA
    // and AirB.
    EXPECT_EQ(link.image().gAryAmpModelList,
              (QStringList{"KQ-MV1,0", "LabelX,2", "AirA,6", "AirB,6"}));
    // The entries are indexed by type code up to 0B, which is 11, so there are 12 elements; code 2
    // has no line and stays empty.
    ASSERT_EQ(link.image().gAryTypeIniEntry.size(), 12);
    EXPECT_EQ(link.image().gAryTypeIniEntry[5], QStringLiteral("1000,LabelX,KQ-MV9"));
    EXPECT_EQ(link.image().gAryTypeIniEntry[2], QString());
    EXPECT_EQ(link.image().gAryAmpType.size(), 2u);   // offline: elements 0 and 1 only
    EXPECT_EQ(link.image().gAryAmpVersion.size(), 2u);
}

// A type table of megabytes, or a pipe or device in its place, is not read: the
// detection goes on with no model known and a message names the file and the reason.
TEST_F(DetectAmpsTest, ATypeTableThatIsNoFileOrFarTooLargeIsNamed)
{
    // Each case makes TYPE.INI in another form; make returns false when that setup fails, which
    // stops the test.
    const QString table = path("TYPE.INI");
    const struct {
        const char* what;
        std::function<bool()> make;
        long id;
    } cases[] = {
        {"2 MB", [&] {
             writeTypeIni("01=0,KQ-MV1,KQ-MV1\n");
             QFile f(table);
             // Grows the one-line table to 2 MiB by padding, leaving its first line readable.
             return f.open(QIODevice::ReadWrite) && f.resize(2 * 1024 * 1024);
         }, msg::kFileTooLargeNotRead},
        {"pipe", [&] { return ::mkfifo(QFile::encodeName(table).constData(), 0600) == 0; }, msg::kFileNotRegularNotRead},
        {"link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), table); }, msg::kFileNotRegularNotRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case made, since mkfifo and QFile::link fail if the name
        // exists.
        QFile::remove(table);
        ASSERT_TRUE(c.make());
        boxes.clear();
        gIntStartupChoice = StartOffline;
        EXPECT_EQ(fnkDetectAmps(link), QString());
        EXPECT_TRUE(link.image().gAryAmpModelList.isEmpty());
        ASSERT_EQ(boxes.shown().size(), 1);
        // The exact text is the message, a newline and the path.
        EXPECT_EQ(boxes.shown().first().text, fncFenwickLoadResString(c.id) + QStringLiteral("\n") + table);
    }
}

// A type table that is a folder, or holds NUL characters (damaged, or written as UTF-16),
// has no table the profile functions can read: the message names the file and why,
// instead of an unknown model later.
TEST_F(DetectAmpsTest, ATypeTableThatCannotBeReadOrIsDamagedIsNamed)
{
    const QString table = path("TYPE.INI");
    // The length is given because the bytes hold NULs and would otherwise end at the first one.
    const QByteArray utf16("\xff\xfe[\0A\0M\0P\0_\0T\0Y\0P\0E\0]\0\r\0\n\0", 26);
    const struct {
        const char* what;
        std::function<bool()> make;
        QString text;
    } cases[] = {
        {"a folder", [&] { return QDir().mkpath(table); },
         fncFenwickLoadResString(msg::kFileCouldNotBeRead) + "\n" + table + " (" + core::systemReasonText(EISDIR) + ")"},
        {"UTF-16", [&] {
             QFile f(table);
             return f.open(QIODevice::WriteOnly) && f.write(utf16) == utf16.size();
         }, fncFenwickLoadResString(msg::kDamageNulCharacters) + "4"},
        {"NULs after a cut", [&] {
             QFile f(table);
             // "[AMP_TYPE]\r\n01=0,KQ" is 19 bytes, so the first NUL is byte 20.
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray("[AMP_TYPE]\r\n01=0,KQ") + QByteArray(300, '\0')) > 0;
         }, fncFenwickLoadResString(msg::kDamageNulCharacters) + "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both removals run because the previous case may have left a folder or a file.
        QDir(table).removeRecursively();
        QFile::remove(table);
        ASSERT_TRUE(c.make());
        boxes.clear();
        gIntStartupChoice = StartOffline;
        EXPECT_EQ(fnkDetectAmps(link), QString());
        EXPECT_TRUE(link.image().gAryAmpModelList.isEmpty());
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_TRUE(text.contains(table)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
    }
    QDir(table).removeRecursively();
}

// Channels the table does not identify end the program at once after message 420.
struct UnidentifiedCase {
    // name is only for the trace; typeCode and firmware are what the emulated channel 1 reports.
    const char* name;
    int typeCode;
    int firmware;
};

class UnidentifiedModelTest : public DetectionFixture, public ::testing::WithParamInterface<UnidentifiedCase> {};

TEST_P(UnidentifiedModelTest, UnidentifiedModelsEndTheProgram)
{
    const UnidentifiedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // 01 has one base at 1000, 07 has bases 1000 and 30000, and 0C has base 0.
    writeTypeIni("01=1000,KQ-MV1,KQ-MV1\n"
                 "07=1000,LA,KQ-MV2,30000,LB,KQ-MV4\n"
                 "0C=0,Other,KQ-MV9\n");
    ampsim::SystemConfig config = unitOf({1});
    config.channels[0].typeCode = c.typeCode;
    config.channels[0].firmware = c.firmware;
    startEmulator(config);
    // Any answer but "0000" is accepted, since the test checks only message 420 and the end.
    EXPECT_NE(fnkDetectAmps(link), QStringLiteral("0000"));
    EXPECT_TRUE(shownMessage(420));
    EXPECT_EQ(end.ends, 1);
    // The channel was read before the end, so the end follows the identification rather than
    // replacing it.
    EXPECT_FALSE(sim->commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnidentifiedModelTest,
                         ::testing::Values(UnidentifiedCase{"no table entry", 0x33, 1500},
                                           UnidentifiedCase{"firmware equal to base A, no base B", 0x01, 1000},
                                           UnidentifiedCase{"difference of 9999", 0x01, 10999},
                                           UnidentifiedCase{"fits neither base", 0x07, 500}));

// A model that TYPE.INI names but the program does not know (a newer amplifier) does not
// end the start: the channel keeps the cleared type, gets its versions and no image file.
TEST_F(DetectAmpsTest, ModelTextOutsideTheKnownModelsGoesOn)
{
    // Channel 1 reports 0C, whose model KQ-MV9 the program does not know; channel 2 reports 02,
    // which it does know.
    writeTypeIni("02=1000,KQ-MV2,KQ-MV2\n0C=0,Other,KQ-MV9\n");
    ampsim::SystemConfig config = unitOf({1, 1});
    config.channels[0].typeCode = 0x0C;
    config.channels[0].firmware = 1500;
    config.channels[1].typeCode = 0x02;
    config.channels[1].firmware = 1500;
    startEmulator(config);
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    EXPECT_FALSE(shownMessage(420));
    EXPECT_EQ(end.ends, 0);
    ASSERT_EQ(link.image().gAryAmpType.size(), 3u);
    // The unknown model keeps type 0, with no image file or image version, yet still gets its
    // versions: "1.500", and base "0.000" from the entry's base of 0.
    EXPECT_EQ(link.image().gAryAmpType[1], 0);
    EXPECT_EQ(link.image().gAryFirmFileName[1], QString());
    EXPECT_EQ(link.image().gAryFirmFileVersion[1], QString());
    EXPECT_EQ(link.image().gAryAmpVersion[1], QStringLiteral("1.500"));
    EXPECT_EQ(link.image().gAryAmpBaseVersion[1], QStringLiteral("0.000"));
    // Code 02 with base 1000 gives type 1, image kqmv2.bin and base "1.000".
    EXPECT_EQ(link.image().gAryAmpType[2], 1);
    EXPECT_EQ(link.image().gAryFirmFileName[2], QStringLiteral("kqmv2.bin"));
    EXPECT_EQ(link.image().gAryAmpBaseVersion[2], QStringLiteral("1.000"));
}

TEST_F(DetectAmpsTest, SecondBaseSelectsTheSecondModel)
{
    // 31050 is at or above the second base of 30000, so the 07 entry's second model, KQ-MV4, is
    // chosen.
    writeTypeIni("07=1000,LA,KQ-MV2,30000,LB,KQ-MV4\n0B=0,A,KS-MV6\n");
    ampsim::SystemConfig config = unitOf({1, 6});
    config.channels[0].typeCode = 0x07;
    config.channels[0].firmware = 31050;
    config.channels[1].typeCode = 0x0B;
    startEmulator(config);
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    // The result is type 5 with image kqmv4.bin and base "30.000", while the version stays the raw
    // 31050 as "31.050".
    EXPECT_EQ(link.image().gAryAmpType[1], 5);
    EXPECT_EQ(link.image().gAryAmpVersion[1], QStringLiteral("31.050"));
    EXPECT_EQ(link.image().gAryAmpBaseVersion[1], QStringLiteral("30.000"));
    EXPECT_EQ(link.image().gAryFirmFileName[1], QStringLiteral("kqmv4.bin"));
    EXPECT_EQ(link.image().gAryAmpType[2], 6);
    EXPECT_EQ(gAryAmpSubType[2], 1);   // odd type code
}

TEST_F(DetectAmpsTest, ReadFailureGivesItsResponseCode)
{
    startEmulator(unitOf({6, 6}));
    // The emulator answers command "0101D5" with "1103", and detection returns that code unchanged
    // without ending the program.
    sim->addFault({"0101D5", ampsim::FaultKind::Response, "1103"});
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("1103"));
    EXPECT_EQ(end.ends, 0);
}

TEST_F(DetectAmpsTest, NoChannelGivesAnEmptyAnswer)
{
    // A unit with no channel gives an empty answer rather than "0000".
    ampsim::SystemConfig none = unitOf({});
    startEmulator(none);
    EXPECT_EQ(fnkDetectAmps(link), QString());
    EXPECT_EQ(end.ends, 0);
}

TEST_F(DetectAmpsTest, NoReplyWhileConnectingShowsNoMessage)
{
    startEmulator(unitOf({6}));
    // With no reply to "0601" the answer is "9999".
    sim->addFault({"0601", ampsim::FaultKind::NoReply});
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("9999"));
    EXPECT_TRUE(boxes.shown().isEmpty());   // no messages while the start-up connects
}

// types are the channels of the unit, firmware is given to every channel, and support is the
// expected gIntNewCmdSupport, 0 or -1.
struct CommandFormCase {
    std::vector<int> types;
    int firmware;
    int16_t support;
};

class NewerCommandFormTest : public DetectionFixture, public ::testing::WithParamInterface<CommandFormCase> {};

TEST_P(NewerCommandFormTest, NewerCommandFormNeedsEveryChannel)
{
    const CommandFormCase& c = GetParam();
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels.clear();
    for (int t : c.types) {
        config.channels.push_back(ampsim::defaultChannel(t));
        config.channels.back().firmware = c.firmware;
    }
    startEmulator(config);
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    EXPECT_EQ(link.image().gIntNewCmdSupport, c.support) << c.types.front() << " at " << c.firmware;
}

INSTANTIATE_TEST_SUITE_P(Cases, NewerCommandFormTest,
                         ::testing::Values(CommandFormCase{{1}, 1399, 0}, CommandFormCase{{1}, 1400, -1},
                                           CommandFormCase{{3}, 1199, 0}, CommandFormCase{{3}, 1200, -1},
                                           CommandFormCase{{6, 0}, 1500, 0}, CommandFormCase{{4, 5, 6}, 1000, -1}));

class SubDisplayChoiceTest : public DetectionFixture, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(SubDisplayChoiceTest, SubDisplayChoiceFollowsTheLastAmplifier)
{
    // gIntSubDigital starts at 3 and, on a unit of types 6 and 4, is kept when gIntLastAmp is 4
    // and cleared to 0 when it is 2.
    const auto [lastAmp, kept] = GetParam();
    gIntLastAmp = lastAmp;
    gIntSubDigital = 3;
    startEmulator(unitOf({6, 4}));
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    EXPECT_EQ(gIntSubDigital, kept ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(LastAmplifier, SubDisplayChoiceTest,
                         ::testing::Values(std::pair{4, true}, std::pair{2, false}));

TEST_F(DetectAmpsTest, ImageVersionsBesideThePrograms)
{
    // The interface image krif10.bin at 1400 shows as "1.4", a shorter form than the amplifier
    // images' three digits.
    writeImage("krif10.bin", 1400);
    writeImage("kqmv2.bin", 1064);
    writeImage("ksmv6.bin", 2000, kFirmImageSize - 1);
    startEmulator(unitOf({1, 1, 6}));
    EXPECT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    EXPECT_EQ(gStrIfuFileVersion, QStringLiteral("1.4"));
    // Channels 1 and 2 are both type 1 and so share kqmv2.bin.
    EXPECT_EQ(link.image().gAryFirmFileVersion[1], QStringLiteral("1.064"));
    EXPECT_EQ(link.image().gAryFirmFileVersion[2], QStringLiteral("1.064"));
    EXPECT_EQ(link.image().gAryFirmFileVersion[3], QString());   // one byte short
}

TEST_F(DetectAmpsTest, ImageFileRules)
{
    // read is fnkReadFirmFile's expected return and version is firmFileVersion's. Only the whole,
    // non-zero image of exactly kFirmImageSize bytes gets a version, and 1500 reads back as "1.5".
    const struct {
        const char* name;
        long size;
        uint8_t fill;
        long read;
        const char* version;
    } cases[] = {
        {"whole image", kFirmImageSize, 0x11, kFirmImageSize, "1.5"},
        {"one byte short", kFirmImageSize - 1, 0x11, kFirmImageSize - 1, ""},
        {"one byte long", kFirmImageSize + 1, 0x11, kFirmImageSize + 1, ""},
        {"leading zeros", kFirmImageSize, 0x00, 10000, ""},
        {"small file", 20, 0x11, 20, ""},
    };
    for (const auto& c : cases) {
        writeImage("x.bin", 1500, c.size, c.fill);
        std::vector<uint8_t> buffer;
        EXPECT_EQ(fnkReadFirmFile(QStringLiteral("x.bin"), buffer), c.read) << c.name;
        EXPECT_EQ(startup::firmFileVersion(QStringLiteral("x.bin")), QString::fromLatin1(c.version)) << c.name;
    }
    std::vector<uint8_t> buffer;
    // A missing file reads as 0 bytes.
    EXPECT_EQ(fnkReadFirmFile(QStringLiteral("missing.bin"), buffer), 0);
    // A pipe or a device under an image's name is no image, and nothing waits on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.bin")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.bin")));
    EXPECT_EQ(fnkReadFirmFile(QStringLiteral("pipe.bin"), buffer), 0);
    EXPECT_EQ(fnkReadFirmFile(QStringLiteral("zero.bin"), buffer), 0);
}

TEST_F(DetectAmpsTest, AmpReadAfterThePanelRoad)
{
    // Offline, fnkAmpRead succeeds without the unit and zeroes the channel count.
    link.image().gLngOnline = 0;
    link.image().gDblChCount = 4;
    EXPECT_TRUE(fnkAmpRead(link));
    EXPECT_EQ(link.image().gDblChCount, 0);

    ampsim::SystemConfig config = unitOf({6, 2});
    // 0x1ABC masked to its low 12 bits is 0xABC, which is 2748, hence "2.748" below.
    config.channels[1].firmware = 0x1ABC;   // type 2 keeps the low 12 bits
    startEmulator(config);
    link.image().gLngOnline = 1;
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    // gIntCurCh starts at 0 and then at 7, and each time the read settles on channel 2 of the two
    // channels.
    for (int before : {0, 7}) {
        link.image().gIntCurCh = static_cast<int16_t>(before);
        EXPECT_TRUE(fnkAmpRead(link));
        EXPECT_EQ(link.image().gIntCurCh, 2);
        EXPECT_EQ(link.image().gDblChCount, 2);
        EXPECT_EQ(link.image().gAryAmpVersion[2], QStringLiteral("2.748"));
    }
    // A refused "0601" still returns true but ends the program once.
    sim->addFault({"0601", ampsim::FaultKind::Response, "230F"});
    EXPECT_TRUE(fnkAmpRead(link));
    EXPECT_EQ(end.ends, 1);
}

// The program's default sets reach the graph screens: types 1, 2, 4, 5 and 6 show one
// wave in one window, types 0 and 3 leave the graph as it was.
TEST_F(DetectAmpsTest, DefaultSetsReachTheGraphScreens)
{
    // Registers the program's screens so that the default sets reach the graph screens.
    registerProgramScreens();
    for (int type = 0; type <= 6; ++type) {
        // Values that differ from the defaults, set before each type, so that a change or its
        // absence shows.
        gIntWaveNumber = 4;
        ampGraph.gIntDisplayNumber = 3;
        fnkLoadDefaults(link, static_cast<int16_t>(type));
        const bool single = type != 0 && type != 3;
        EXPECT_EQ(gIntWaveNumber, single ? 1 : 4) << type;
        EXPECT_EQ(ampGraph.gIntDisplayNumber, single ? 1 : 3) << type;
    }
}

// The read-all shows the channel it settled on in the channel header strip, and only
// while the strip is up.
TEST_F(DetectAmpsTest, ReadAllShowsTheChannelInAVisibleHeader)
{
    startEmulator(unitOf({6, 6}));
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    link.image().gIntStartupConnecting = 0;
    // Sizes the configuration model before the screens and the main window are built.
    cfg::sizeConfigModel();
    registerProgramScreens();
    frmMAIN(link).show();
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "header shown" : "header hidden");
        ctl::Form* header = shell::screenWindow(QStringLiteral("frmCommon"));
        ASSERT_NE(header, nullptr);
        // processEvents lets the visibility change take effect before the read-all.
        header->setVisibleFlag(shown);
        QCoreApplication::processEvents();
        // Clears the log, so that only the read-all's commands are compared.
        sim->clearLog();
        link.image().gIntCurCh = 2;
        EXPECT_TRUE(fnkReadAllSettings(link));
        const QStringList sent = tokensOf(sim->commands(), 2);
        ASSERT_GE(sent.size(), 3);
        EXPECT_EQ(sent[0], QStringLiteral("0601"));
        // The second command sent depends on whether the header strip is visible, while "0501" is
        // sent either way.
        EXPECT_EQ(sent[1], shown ? QStringLiteral("@D5") : QStringLiteral("0501"));
        EXPECT_TRUE(sent.contains(QStringLiteral("0501")));
    }
    // Destroys the main window so that later tests do not start with it up.
    shell::destroyMainWindow();
    EXPECT_EQ(end.ends, 0);
}
