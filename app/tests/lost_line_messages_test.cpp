// A line lost under a running graph, with the program's own link hooks: the user hears of
// the fault once. The graph's next ticks (as while the quit question is up) neither
// report the failed read again nor reach the line.
#include "app/tests/detection_test_support.h"

#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/shared/graph/graph_state.h"

#include <QFile>

using detecttest::DetectionFixture;

namespace {

class LostLineMessagesTest : public DetectionFixture {
protected:
    void SetUp() override
    {
        DetectionFixture::SetUp();
        sim = std::make_unique<testsupport::EmulatorOnPort>(unitOf({6}));
        ASSERT_TRUE(sim->started()) << sim->error();
        // The port is reached through a link, as a device path that can vanish.
        linkPath = path("ttyAmp");
        ASSERT_TRUE(QFile::link(QString::fromStdString(sim->slavePath()), linkPath));
        qputenv("QEL_COM1", QFile::encodeName(linkPath));
        ASSERT_TRUE(fnkOpenPort(1, QStringLiteral("38400,n,8,1")));
        gIntStartupConnecting = 0;
        mon::resetAcquisition();
        plat::setClock(&clock);
    }
    void TearDown() override
    {
        plat::setClock(nullptr);
        mon::resetAcquisition();
        DetectionFixture::TearDown();
    }
    // One tick of the graph's acquisition timer, a second after the last.
    void tick()
    {
        clock.advance(1000);
        mon::acquisitionTick();
    }
    // The cable pulled: the system stops and nothing is at its path any more.
    void pullTheCable()
    {
        sim->stop();
        QFile::remove(linkPath);
    }

    plat::FakeClock clock;
    QString linkPath;
};

TEST_F(LostLineMessagesTest, GraphReadsAfterALostLineShowOneMessage)
{
    pullTheCable();
    tick();
    tick();
    tick();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(linkPath));
    EXPECT_EQ(end.ends, 1);
}

} // namespace
