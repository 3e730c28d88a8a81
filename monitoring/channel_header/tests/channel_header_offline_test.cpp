// The offline channel header: the model box selects the entry of the offline type (not
// the list position), and a chosen model loads that type's defaults once.
#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_header_offline.h"
#include "monitoring/channel_header/tests/header_settings.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/combo_box.h"
#include "test_support/plain_link.h"

#include <gtest/gtest.h>

namespace {

class OfflineHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetInterfaceState();
        image = lnk::SystemImage{};
        image.gLngOnline = 0;
        image.gIntCurCh = 0;
        image.gAryAmpType = {6};
        image.gAryAmpModelList = {QStringLiteral("KQ-MV1,0"), QStringLiteral("KQ-MV1-R,2"), QStringLiteral("KS-MV6,6"),
                            QStringLiteral("KQ-MV2,1")};
    }
    void TearDown() override
    {
        core::resetInterfaceState();
        image = lnk::SystemImage{};
    }
    int graphResets = 0;
    int layouts = 0;
    // Counts the graph resets and the settings window's layouts of a model change.
    struct Layouts final : mon::NoSettingsWindow {
        explicit Layouts(OfflineHeaderTest& t) : t_(t) {}
        void cfg_SetteiAll() override { ++t_.layouts; }
        OfflineHeaderTest& t_;
    } settings{*this};
    struct GraphResets final : mon::GraphService {
        explicit GraphResets(OfflineHeaderTest& t) : t_(t) {}
        void clearData() override { ++t_.graphResets; }
        const mon::GraphModel& model() const override { return model_; }
        OfflineHeaderTest& t_;
        mon::GraphModel model_;
    } graph{*this};
    // The amplifier whose settings take a chosen model's defaults.
    testsupport::PlainLink link;
    // The amplifier system's state the header reads through the amplifier it is handed.
    lnk::SystemImage& image = link.amp().image();
};

} // namespace

TEST_F(OfflineHeaderTest, SelectsTheEntryOfTheOfflineType)
{
    FrmCommonOffline header(nullptr, settings, settings, graph, link.amp());
    header.load();
    EXPECT_EQ(header.cmbAmp->text(), QStringLiteral("KS-MV6"));
    // Selecting it at load finds the same type: nothing is reloaded.
    EXPECT_EQ(graphResets, 0);
    EXPECT_EQ(layouts, 0);
}

TEST_F(OfflineHeaderTest, ChosenModelMatchesItsWholeLabel)
{
    FrmCommonOffline header(nullptr, settings, settings, graph, link.amp());
    header.load();
    header.cmbAmp->setListIndex(1);   // "KQ-MV1-R": not the entry of "KQ-MV1"
    EXPECT_EQ(image.gAryAmpType[0], 2);
    EXPECT_EQ(graphResets, 1);
    EXPECT_EQ(layouts, 1);
    header.cmbAmp->setListIndex(0);
    EXPECT_EQ(image.gAryAmpType[0], 0);
}

// A chosen model's defaults go to the settings the header is handed, once for each
// change of type; the type selected at load loads none.
TEST_F(OfflineHeaderTest, AChosenModelsDefaultsGoToTheSettingsItIsHanded)
{
    headertest::HeaderSettings amplifier;
    amplifier.systemImage = image;
    FrmCommonOffline header(nullptr, settings, settings, graph, amplifier);
    header.load();
    EXPECT_TRUE(amplifier.calls.isEmpty());
    header.cmbAmp->setListIndex(1);   // "KQ-MV1-R", type 2
    header.cmbAmp->setListIndex(2);   // "KS-MV6", type 6
    EXPECT_EQ(amplifier.calls, (QStringList{"defaults 2", "defaults 6"}));
    EXPECT_EQ(amplifier.systemImage.gAryAmpType[0], 6);
}

namespace {

// The online header's title follows the language of the run, as its frame caption does.
TEST(ChannelHeaderTitle, SpeaksTheLanguageOfTheRun)
{
    mon::NoSettingsWindow none;
    mon::NoGraphService noGraph;
    mon::DigitalService noDigital;
    testsupport::PlainLink link;
    for (bool english : {false, true}) {
        ASSERT_TRUE(startup_test::loadLanguage(english));
        FrmCommon header(nullptr, none, none, noGraph, noDigital, link.amp());
        EXPECT_EQ(header.caption(), fncFenwickLoadResString(1253)) << english;
        EXPECT_FALSE(header.caption().isEmpty());
    }
    core::freeResLibrary();
    FrmCommon withoutLibrary(nullptr, none, none, noGraph, noDigital, link.amp());
    EXPECT_EQ(withoutLibrary.caption(), QStringLiteral("Channel"));
}

} // namespace
