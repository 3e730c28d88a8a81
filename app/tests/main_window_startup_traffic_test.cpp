// What the main window and the channel header send at start-up, against the emulator:
// the time base of the graph and the model identification of the current channel.
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "test_support/startup_test_support.h"
#include "test_support/read_all_emulator.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_screen.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/shared_reset.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "test_support/program_graph_model.h"

using namespace readtest;

namespace {

class StartupTrafficTest : public EmulatorFixture {
protected:
    // No run or loaded wave in the rings, the graph's settings as at start.
    void SetUp() override
    {
        EmulatorFixture::SetUp();
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        mon::resetGraphLibrary(testsupport::programGraphModel());
    }
    startup_test::EndObserver end;
};

// The graph's reset is expected to send the time base last; the reply-free command "300580000023"
// ends in hex 0023, which is 35, the value the test name gives.
TEST_F(StartupTrafficTest, TimeBaseIsOperation80WithTheValue35)
{
    start(1, 2, 1);
    mon::GraphModel graphModel;
    graphModel.settings.gLngScaleX = 2;
    graphModel.settings.gLngScaleXLive = 6;
    // A start time with a year set makes the later comparison with a default-constructed start
    // time show that the reset cleared it.
    graphModel.run.gTypGrpStart.year = 2026;
    mon::GraphScreenHost noMainWindow;
    mon::MonitoringServices services;
    mon::GraphScreen graph(graphModel, noMainWindow, services, amp(), amp());
    graph.subReSetGrpDisplay(-1);
    EXPECT_EQ(graphModel.settings.gLngScaleX, 6);   // below 4: the live index
    ASSERT_FALSE(sim->commands().empty());
    EXPECT_EQ(QString::fromStdString(sim->commands().back()), QStringLiteral("300580000023"));
    EXPECT_EQ(graphModel.run.gTypGrpStart, GraphStartTime{});
    EXPECT_EQ(end.ends, 0);
}

// One case of the time base exchange: the emulator's reply to it and how many times the program is
// then expected to end.
struct TimeBaseAnswer {
    const char* response;
    int ends;
};

class TimeBaseAnswerTest : public StartupTrafficTest, public ::testing::WithParamInterface<TimeBaseAnswer> {};

TEST_P(TimeBaseAnswerTest, SomeRefusalsEndTheProgram)
{
    start(1, 1, 1);
    // Every command starting with "30058000" gets the case's reply in place of the emulator's own
    // answer.
    sim->addFault(ampsim::FaultRule("30058000", ampsim::FaultKind::Response, GetParam().response));
    mon::GraphModel graphModel;
    subSendTimeBase(graphModel, amp());
    EXPECT_EQ(end.ends, GetParam().ends) << GetParam().response;
}

// The refusals "1103" and "2204" each end the program once; "2203" is answered without ending it.
INSTANTIATE_TEST_SUITE_P(Answers, TimeBaseAnswerTest,
                         ::testing::Values(TimeBaseAnswer{"1103", 1}, TimeBaseAnswer{"2204", 1},
                                           TimeBaseAnswer{"2203", 0}));

class ChannelHeaderTrafficTest : public StartupTrafficTest {
protected:
    // The model tables of the started link as the start-up leaves them: three models in
    // the list, no [AMP_TYPE] line.
    void setModelTables()
    {
        lnk::SystemImage& image = amp().image();
        image.gAryTypeIniEntry = QStringList();
        // 256 empty entries let any one-byte type code index the table, and leave every type
        // unknown until a test fills one, as the first test does for 0x0A.
        for (int i = 0; i < 256; ++i)
            image.gAryTypeIniEntry << QString();
        image.gAryAmpModelList = QStringList{QStringLiteral("KQ-MV1,0"), QStringLiteral("KQ-MV2,1"),
                                             QStringLiteral("KQ-MV3,3")};
    }
};

// The 0x0A entry names KQ-MV2, the second item of the model list, so the combo is expected at
// index 1; the header first asks the type (@D5), then the firmware (@D4), since the firmware is
// only needed once the type has an entry.
TEST_F(ChannelHeaderTrafficTest, ReadsTypeThenFirmwareOfTheChannelAndSelectsItsModel)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels.assign(3, ampsim::defaultChannel(1));
    for (auto& channel : config.channels) {
        channel.typeCode = 0x0A;
        channel.firmware = 1500;
    }
    start(config, 2);
    setModelTables();
    amp().image().gAryTypeIniEntry[0x0A] = QStringLiteral("1000,KQ-MV2,M2,,,");   // firmware 1500 is above it
    // With three channels counted, the header's total label reads "3CH"; the combo still lists all
    // three models of the table.
    amp().image().gDblChCount = 3;
    mon::NoSettingsWindow settings;
    mon::NoGraphService noGraph;
    mon::DigitalService noDigital;
    FrmCommon header(nullptr, settings, settings, noGraph, noDigital, amp());
    header.load();
    EXPECT_EQ(header.lblAllCH->text(), QStringLiteral("3CH"));
    EXPECT_EQ(header.cmbAmp->listCount(), 3);
    EXPECT_EQ(header.cmbAmp->listIndex(), 1);
    EXPECT_EQ(tokens(), (QStringList{QStringLiteral("@D5"), QStringLiteral("@D4")}));
}

// Every type entry is empty here, so the type read finds no model, the first item is selected and
// the firmware is never asked for.
TEST_F(ChannelHeaderTrafficTest, AnUnknownModelSelectsTheFirstItemWithoutReadingTheFirmware)
{
    start(1, 1, 1);
    setModelTables();
    mon::NoSettingsWindow settings;
    mon::NoGraphService noGraph;
    mon::DigitalService noDigital;
    FrmCommon header(nullptr, settings, settings, noGraph, noDigital, amp());
    header.load();
    EXPECT_EQ(header.cmbAmp->listIndex(), 0);
    EXPECT_EQ(tokens(), (QStringList{QStringLiteral("@D5")}));
}

TEST_F(ChannelHeaderTrafficTest, NothingIsReadOffline)
{
    start(1, 1, 1);
    setModelTables();
    // A current channel of 0 is the offline case: the header loads without sending a single
    // command to the emulator.
    amp().image().gIntCurCh = 0;
    mon::NoSettingsWindow settings;
    mon::NoGraphService noGraph;
    mon::DigitalService noDigital;
    FrmCommon header(nullptr, settings, settings, noGraph, noDigital, amp());
    header.load();
    EXPECT_TRUE(sim->commands().empty());
}

} // namespace
