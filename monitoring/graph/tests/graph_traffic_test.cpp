// The graph acquisition against the amplifier emulator: the set-up commands of a Start
// and the once-a-second "F0" read stored into the rings.
#include "frame/config/app_config.h"
#include "frame/core/program_end.h"
#include "link/link_config.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"
#include "monitoring/graph/graph_acquisition.h"
#include "test_support/graph_screen_support.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "tools/ampsim/ampsim.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace graphtest;

class GraphTraffic : public GraphEmulatorTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        startEmulator(1);
    }
};

TEST_F(GraphTraffic, StartWithThreeWavesSelectsTheOutputsThenStartsTheGraph)
{
    setWaves({0, 1, 2});
    ASSERT_TRUE(mon::sendStartCommands(model, plainLink.amp()));
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"0202A010000080010020", "0202A010000080010121",
                                                         "0202A010000080010222", "0202A011000080010300",
                                                         "3005800000" "24"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(GraphTraffic, OneWaveSendsOnlyTheStartOperation)
{
    ASSERT_TRUE(mon::sendStartCommands(model, plainLink.amp()));
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"300580000023"}));
}

TEST_F(GraphTraffic, RefusedSelectionEndsTheStartWithAReport)
{
    setWaves({0, 1});
    sim->addFault(ampsim::FaultRule("0202A011", ampsim::FaultKind::Response, "2206"));
    image.gIntGrpCommState = 1;
    boxes.answer(plat::MbOk);
    boxes.answer(plat::MbOk);
    boxes.answer(plat::MbOk);
    EXPECT_FALSE(mon::sendStartCommands(model, plainLink.amp()));
    EXPECT_EQ(image.gIntGrpCommState, 0);
    for (const std::string& c : sim->commands())
        EXPECT_NE(c.substr(0, 4), "3005") << "no start after a refused selection";
}

TEST_F(GraphTraffic, ReadsOnceASecondStampedBeforeTheRead)
{
    EXPECT_TRUE(acquisition.tick());
    EXPECT_EQ(model.run.sensorPanel.Now_Getting_Data, -1);
    EXPECT_FALSE(acquisition.tick());   // within the second: nothing is read
    clock.offset += 999;
    EXPECT_FALSE(acquisition.tick());
    clock.offset += 1;
    EXPECT_TRUE(acquisition.tick());
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"0101F00000000001", "0101F00000000001"}));
    EXPECT_EQ(model.buffers().gLngWaveCount, 2);
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 2);
    const int32_t head = static_cast<int32_t>(model.buffers().gAryWaveRing1.head[0]);
    EXPECT_EQ((head >> 16) & 0xFF, 1) << "the record of output 1";
    EXPECT_EQ(head & 0xF, 1) << "the kind-1 pair of particle size 0";
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.head[1], model.buffers().gAryWaveRing1.head[1]);
    EXPECT_EQ(redraws, (QList<int>{1, 2}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The graph's samples come from its own reads only: a logging run or the digital display
// reading beside it publishes readings the graph does not store, and neither does the
// graph take a publication back from the feed: its read hands it its readings.
TEST_F(GraphTraffic, TakesOnlyItsOwnPublishedReadings)
{
    // Output 0 (record 1), kind 1, no decimals, raw value 7.
    const lnk::ByteArray reply{0x46, 0x30, 0x30, 0x30, 0x00, 0x01, 0x00, 0x01, 7, 0, 0, 0};
    lnk::ReadingTable theirs;
    for (lnk::ReadingAsker asker :
         {lnk::ReadingAsker::Logging, lnk::ReadingAsker::DigitalDisplay, lnk::ReadingAsker::Graph})
        ASSERT_TRUE(readings.publish(asker, reply, theirs));
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    // The graph's own read of the same value is stored.
    sim->withDevice([](ampsim::Device& d) { d.live().pin(1, 1, 7); });
    ASSERT_TRUE(acquisition.tick());
    EXPECT_EQ(model.buffers().gLngWaveCount, 1);
    EXPECT_EQ(model.buffers().gAryWaveRing1.value[0], 7);
}

TEST_F(GraphTraffic, FailedReadIsReportedAndTheNextComesASecondLater)
{
    sim->addFault(ampsim::FaultRule("0101F0", ampsim::FaultKind::Response, "2206"));
    for (int i = 0; i < 4; ++i)
        boxes.answer(plat::MbOk);
    EXPECT_FALSE(acquisition.tick());
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    sim->clearFaults();
    clock.offset += 1000;
    EXPECT_TRUE(acquisition.tick());
    EXPECT_EQ(model.buffers().gLngWaveCount, 1);
}

// A reply that does not decode (here: a record of an output beyond the table) is not
// stored: message 407 asks to retry or cancel, and the next tick reads again.
TEST_F(GraphTraffic, ADamagedReplyAsks407AndStoresNothing)
{
    std::vector<typMeasureData>& records = plainLink.amp().image().gAryMeasureTable;
    records.resize(1);
    boxes.answer(plat::MbRetry);
    EXPECT_FALSE(acquisition.tick());
    records.assign(lnk::kMeasureTableSize, typMeasureData{});
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, messageText(407));
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 0);
    clock.offset += 1000;
    EXPECT_TRUE(acquisition.tick());
    EXPECT_EQ(model.buffers().gLngWaveCount, 1);
}

// Offline no command fails: Start with several waves starts without a word and sends
// nothing, and the ticks neither ask "not in the operating mode" nor report.
TEST_F(GraphTraffic, OfflineStartAndTicksSendNothingAndShowNothing)
{
    image.gLngOnline = 0;
    setWaves({0, 1, 2});
    EXPECT_TRUE(mon::sendStartCommands(model, plainLink.amp()));
    EXPECT_FALSE(acquisition.tick());
    clock.offset += 1000;
    EXPECT_FALSE(acquisition.tick());
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    image.gLngOnline = 1;
}

} // namespace
