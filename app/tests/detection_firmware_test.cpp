#include "frame/startup/detection.h"

#include "app/tests/detection_test_support.h"

#include "frame/config/app_config.h"
#include "lang/message_ids.h"

using detecttest::DetectionFixture;
using readtest::tokensOf;

namespace {

class FirmwareCheckTest : public DetectionFixture {
protected:
    // Detects a unit of one amplifier of the type, then runs the check.
    void detectThenCheck(const ampsim::SystemConfig& config)
    {
        startEmulator(config);
        ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
        link.image().gIntStartupConnecting = 0;
        sim->clearLog();
        subCheckFirmware(link);
    }
    bool portOpen() const { return link.lineInUse() != nullptr; }
};

} // namespace

TEST_F(FirmwareCheckTest, NothingOutdatedGoesOn)
{
    writeImage("kqmv2.bin", 1500);        // the same as the amplifier's
    writeImage("krif10.bin", 1500);       // the same as the unit's "V1.500"
    detectThenCheck(unitOf({1}));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(end.ends, 0);
    EXPECT_EQ(tokensOf(sim->commands(), 1), (QStringList{"0501", "0601", "@D4"}));
}

TEST_F(FirmwareCheckTest, OfflineChecksNothing)
{
    link.image().gLngOnline = 0;
    subCheckFirmware(link);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(end.ends, 0);
}

// An older amplifier firmware or a newer interface-unit image asks message 505 with the
// matching line; No goes on, Yes closes the port, starts the updater and ends.
struct OutdatedCase {
    const char* name;
    int ampImage;
    int ifuImage;
    int answer;
    bool ampLine, ifuLine;
};

class OutdatedFirmwareTest : public FirmwareCheckTest, public ::testing::WithParamInterface<OutdatedCase> {};

TEST_P(OutdatedFirmwareTest, OutdatedFirmwareOffersTheUpdater)
{
    const OutdatedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    if (c.ampImage)
        writeImage("ksmv6.bin", c.ampImage);
    if (c.ifuImage)
        writeImage("krif10.bin", c.ifuImage);
    boxes.answer(c.answer);
    // The texts, taken before a Yes frees the language library.
    const QString head = fncFenwickLoadResString(504);
    const QString ampLine = fncFenwickLoadResString(517);
    const QString ifuLine = fncFenwickLoadResString(518);
    const QString restart = fncFenwickLoadResString(513);
    const QString channelLine = fncFenwickLoadResString(msg::kFirmwareChannelLine);
    const QString unitLine = fncFenwickLoadResString(msg::kFirmwareUnitLine);
    detectThenCheck(unitOf({6}));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown()[0].text.contains(head));
    EXPECT_EQ(boxes.shown()[0].text.contains(ampLine), c.ampLine);
    EXPECT_EQ(boxes.shown()[0].text.contains(ifuLine), c.ifuLine);
    // Each line is followed by what it is about: the amplifier (channel, model) with the
    // firmware it runs and the update's version, the unit with both versions.
    const auto version = [](int number) { return QStringLiteral("%1.%2").arg(number / 1000).arg(number % 1000, 3, 10, QLatin1Char('0')); };
    const QString text = boxes.shown()[0].text;
    if (c.ampLine) {
        const QString channel = channelLine.arg(QStringLiteral("1"), QStringLiteral("KS-MV6"), QStringLiteral("1.500"),
                                                version(c.ampImage));
        EXPECT_TRUE(text.contains(ampLine + QStringLiteral("\n") + channel)) << text.toStdString();
    }
    if (c.ifuLine) {
        const QString unit = unitLine.arg(QStringLiteral("1.500"), version(c.ifuImage));
        EXPECT_TRUE(text.contains(ifuLine + QStringLiteral("\n") + unit)) << text.toStdString();
    }
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    const bool yes = c.answer == plat::MbYes;
    EXPECT_EQ(boxes.shown().size() == 2 && boxes.shown()[1].text.contains(restart), yes);
    EXPECT_EQ(end.ends, yes ? 1 : 0);
    EXPECT_EQ(portOpen(), !yes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutdatedFirmwareTest,
                         ::testing::Values(OutdatedCase{"amplifier older, No", 1501, 0, plat::MbNo, true, false},
                                           OutdatedCase{"interface unit newer, No", 0, 1600, plat::MbNo, false, true},
                                           OutdatedCase{"both, Yes", 2000, 2000, plat::MbYes, true, true}));

// The offer names an amplifier's firmware and the update's version above its model's base
// version in TYPE.INI, the version Help > About and the updater show for it; the check
// itself compares the numbers as read.
TEST_F(FirmwareCheckTest, OfferNamesTheVersionsAboveTheModelsBase)
{
    writeTypeIni("0A=1000,KS-MV6,KS-MV6\n");
    writeImage("ksmv6.bin", 2600);
    boxes.answer(plat::MbNo);
    const QString channelLine = fncFenwickLoadResString(msg::kFirmwareChannelLine);
    detectThenCheck(unitOf({6}));   // the emulated amplifier runs 1500
    ASSERT_EQ(link.image().gAryAmpVersion.size(), 2u);
    ASSERT_EQ(link.image().gAryAmpVersion[1], QStringLiteral("1.500"));
    ASSERT_EQ(link.image().gAryAmpBaseVersion[1], QStringLiteral("1.000"));
    ASSERT_FALSE(boxes.shown().isEmpty());
    const QString text = boxes.shown()[0].text;
    EXPECT_TRUE(text.contains(channelLine.arg(QStringLiteral("1"), QStringLiteral("KS-MV6"), QStringLiteral("0.500"),
                                              QStringLiteral("1.600"))))
        << text.toStdString();
}

TEST_F(FirmwareCheckTest, UnitWithoutChannelOrInFaultEnds)
{
    startEmulator(unitOf({6}));
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    link.image().gIntStartupConnecting = 0;
    sim->withDevice([](ampsim::Device& d) { d.setUnitStatus("01"); });
    subCheckFirmware(link);
    EXPECT_TRUE(shownMessage(489));
    EXPECT_EQ(end.ends, 1);
}

struct FailureCase {
    const char* name;
    const char* refused;       // command prefix the emulator refuses
    const char* ampCountMax;   // AmpCountMax of the configuration; nullptr: as delivered
    std::vector<int> types;
    long message;              // the message that says why, 0: none asked for
};

class FirmwareCheckFailureTest : public FirmwareCheckTest, public ::testing::WithParamInterface<FailureCase> {};

// The configuration is the program's own: the check reads AmpCountMax from the
// application configuration file of the program folder.
TEST_P(FirmwareCheckFailureTest, FailuresEndTheProgram)
{
    const FailureCase& c = GetParam();
    SCOPED_TRACE(c.name);
    if (c.ampCountMax)
        setAmpCountMax(c.ampCountMax);
    const QString why = c.message ? fncFenwickLoadResString(c.message) : QString();
    startEmulator(unitOf(c.types));
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    link.image().gIntStartupConnecting = 0;
    if (c.refused)
        sim->addFault({c.refused, ampsim::FaultKind::Response, "230F"});
    subCheckFirmware(link);
    EXPECT_EQ(end.ends, 1);
    if (c.message) {
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_TRUE(boxes.shown().last().text.contains(why)) << boxes.shown().last().text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FirmwareCheckFailureTest,
                         ::testing::Values(FailureCase{"status read", "0601", nullptr, {6}, 30850},
                                           FailureCase{"firmware read", "0101D4", nullptr, {6}, 30850},
                                           FailureCase{"more channels than allowed", nullptr, "1", {6, 6}, 30002},
                                           FailureCase{"no maximum configured", nullptr, "", {6}, 30000}));

// The connected count becomes the configuration's, and a count within the maximum goes on.
TEST_F(FirmwareCheckTest, AllowedCountGoesOnWithTheConnectedCount)
{
    setAmpCountMax("2");
    for (int32_t set = 0; set <= 2; ++set)
        cfg::configSet(set).record.lngAmpCount = 7;
    detectThenCheck(unitOf({6, 6}));
    EXPECT_EQ(end.ends, 0);
    for (int32_t set = 0; set <= 2; ++set)
        EXPECT_EQ(cfg::configSet(set).record.lngAmpCount, 2);
}

TEST_F(FirmwareCheckTest, UnreadableModelAsksForTheUpdate)
{
    startEmulator(unitOf({6}));
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    link.image().gIntStartupConnecting = 0;
    sim->addFault({"0501", ampsim::FaultKind::Response, "230F"});
    boxes.answer(plat::MbNo);
    subCheckFirmware(link);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown()[0].text.contains(fncFenwickLoadResString(517)));
    EXPECT_EQ(end.ends, 0);
}

// The updater writes only a unit with one amplifier connected alone: with two, the offer
// says so instead of ending the program for an update that cannot run, whichever
// image is newer and also when the model could not be read.
struct TwoAmplifierCase {
    const char* name;
    int ampImage;
    int ifuImage;
    bool modelUnreadable;
};

class TwoAmplifierFirmwareTest : public FirmwareCheckTest, public ::testing::WithParamInterface<TwoAmplifierCase> {};

TEST_P(TwoAmplifierFirmwareTest, UpdateNeedsOneAmplifierAndTheStartGoesOn)
{
    const TwoAmplifierCase& c = GetParam();
    SCOPED_TRACE(c.name);
    setAmpCountMax("2");
    if (c.ampImage)
        writeImage("ksmv6.bin", c.ampImage);
    if (c.ifuImage)
        writeImage("krif10.bin", c.ifuImage);
    boxes.answer(plat::MbYes);
    const QString why = fncFenwickLoadResString(msg::kFirmwareUpdateNeedsOneAmplifier).arg(QStringLiteral("2"));
    startEmulator(unitOf({6, 6}));
    ASSERT_EQ(fnkDetectAmps(link), QStringLiteral("0000"));
    link.image().gIntStartupConnecting = 0;
    if (c.modelUnreadable)
        sim->addFault({"0501", ampsim::FaultKind::Response, "230F"});
    subCheckFirmware(link);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(why)) << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(boxes.shown()[0].text.contains(fncFenwickLoadResString(504)));
    EXPECT_FALSE(boxes.shown()[0].text.contains(fncFenwickLoadResString(506)));
    EXPECT_EQ(end.ends, 0);
    EXPECT_TRUE(portOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoAmplifierFirmwareTest,
                         ::testing::Values(TwoAmplifierCase{"amplifier older", 1501, 0, false},
                                           TwoAmplifierCase{"interface unit newer", 0, 1600, false},
                                           TwoAmplifierCase{"model unreadable", 0, 0, true}));
