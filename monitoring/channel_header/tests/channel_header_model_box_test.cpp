// The online header's model box: the model of a channel is identified by its type code
// ("D5") and firmware number ("D4"), read through the settings the header is handed.
#include "frame/core/startup_globals.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/tests/header_settings.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/combo_box.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

// A "D4" reply whose firmware number (bytes 6 on, big-endian) is the given one.
lnk::ByteArray firmwareReply(uint16_t number)
{
    return {0x01, 0x01, 0x30, 0x30, 0x00, 0x00, static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
}

class ModelBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setMessageBoxService(&boxes);
        image.gIntCurCh = 0;   // nothing is read while the header loads
        image.gDblChCount = 2;
        image.gAryAmpModelList = {QStringLiteral("KQ-MV1,0"), QStringLiteral("KQ-MV1-R,2"), QStringLiteral("KS-MV6,6"),
                            QStringLiteral("KQ-MV2,1")};
        image.gAryTypeIniEntry = {QStringLiteral("1000,KQ-MV1,M1,,,"), QStringLiteral("1000,KQ-MV2,M2,,,"),
                            QStringLiteral("1000,KQ-MV1-R,M1R,20000,KS-MV6,M6")};
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
    }

    mon::NoSettingsWindow settings;
    mon::NoGraphService noGraph;
    mon::DigitalService noDigital;
    headertest::HeaderSettings amplifier;
    // The amplifier system's state the header reads through the amplifier it is handed.
    lnk::SystemImage& image = amplifier.systemImage;
    plat::ScriptedMessageBoxes boxes;
};

} // namespace

// Each case shows channel 2 with the model box at entry 3 beforehand.
TEST_F(ModelBoxTest, ShowsTheModelItsReadsIdentify)
{
    const lnk::Answer none(QStringLiteral("0000"), {});
    const struct Case {
        const char* what;
        lnk::Answer typeCode;
        lnk::Answer firmware;
        QStringList reads;
        int index;     // the model box afterwards
        int reports;   // common error reports shown
    } cases[] = {
        {"label A of the type's entry", {QStringLiteral("0000"), {0x01, 0x01, 0x30, 0x30, 0x00, 0x02}},
         {QStringLiteral("0000"), firmwareReply(1500)}, {"D5 2", "D4 2"}, 1, 0},
        {"label B above its base", {QStringLiteral("0000"), {0x01, 0x01, 0x30, 0x30, 0x00, 0x02}},
         {QStringLiteral("0000"), firmwareReply(20500)}, {"D5 2", "D4 2"}, 2, 0},
        {"no label for the firmware: the first entry", {QStringLiteral("0000"), {0x01, 0x01, 0x30, 0x30, 0x00, 0x01}},
         {QStringLiteral("0000"), firmwareReply(900)}, {"D5 2", "D4 2"}, 0, 0},
        {"a type code without an entry: the first entry, no firmware read",
         {QStringLiteral("0000"), {0x01, 0x01, 0x30, 0x30, 0x00, 0x09}}, none, {"D5 2"}, 0, 0},
        {"a failed type read changes nothing", {QStringLiteral("9999"), {}}, none, {"D5 2"}, 3, 0},
        {"a failed firmware read is reported and changes nothing",
         {QStringLiteral("0000"), {0x01, 0x01, 0x30, 0x30, 0x00, 0x00}}, {QStringLiteral("2205"), {}},
         {"D5 2", "D4 2"}, 3, 1},
    };
    FrmCommon header(nullptr, settings, settings, noGraph, noDigital, amplifier);
    header.load();
    ASSERT_TRUE(amplifier.calls.isEmpty());
    ASSERT_EQ(header.cmbAmp->listCount(), 4);
    image.gIntCurCh = 2;
    for (const Case& c : cases) {
        header.cmbAmp->setListIndex(3);
        amplifier.calls.clear();
        boxes.clear();
        amplifier.typeCode = c.typeCode;
        amplifier.firmware = c.firmware;
        header.subDispChannel(2);
        EXPECT_EQ(amplifier.calls, c.reads) << c.what;
        EXPECT_EQ(header.cmbAmp->listIndex(), c.index) << c.what;
        EXPECT_EQ(boxes.shown().size(), c.reports) << c.what;
    }
}

// Without a current channel (no amplifier detected) nothing is read.
TEST_F(ModelBoxTest, ReadsNothingWithoutACurrentChannel)
{
    FrmCommon header(nullptr, settings, settings, noGraph, noDigital, amplifier);
    header.load();
    header.subDispChannel(1);
    EXPECT_TRUE(amplifier.calls.isEmpty());
}
