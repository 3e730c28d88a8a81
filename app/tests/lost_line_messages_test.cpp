// A line lost under a running graph, with the program's own link hooks: the user hears of
// the fault once. The graph's next ticks (as while the quit question is up) neither
// report the failed read again nor reach the line.
#include "app/tests/detection_test_support.h"

#include "link/amplifier.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/read_all.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/shared/graph/graph_state.h"
#include "wizards/analog_points_session.h"

#include <QFile>
#include <optional>

using detecttest::DetectionFixture;

namespace {

class LostLineMessagesTest : public DetectionFixture {
protected:
    void SetUp() override
    {
        DetectionFixture::SetUp();
        sim = std::make_unique<testsupport::EmulatorOnPort>(unitOf({ampType()}));
        ASSERT_TRUE(sim->started()) << sim->error();
        // The port is reached through a link, as a device path that can vanish.
        linkPath = path("ttyAmp");
        ASSERT_TRUE(QFile::link(QString::fromStdString(sim->slavePath()), linkPath));
        qputenv("QEL_COM1", QFile::encodeName(linkPath));
        ASSERT_TRUE(fnkOpenPort(link, 1, QStringLiteral("38400,n,8,1")));
        gIntStartupConnecting = 0;
        mon::resetAcquisition();
        plat::setClock(&clock);
        acquisition.emplace(link, noWindows);
    }
    void TearDown() override
    {
        // The close the lost line asked for is not carried into the next test.
        lnk::closeDeclined();
        lnk::clearFailureTold();
        plat::setClock(nullptr);
        mon::resetAcquisition();
        DetectionFixture::TearDown();
    }
    // One tick of the graph's acquisition timer, a second after the last.
    void tick()
    {
        clock.advance(1000);
        acquisition->tick();
    }
    // The cable pulled: the system stops and nothing is at its path any more.
    void pullTheCable()
    {
        sim->stop();
        QFile::remove(linkPath);
    }

    virtual int ampType() const { return 6; }

    plat::FakeClock clock;
    QString linkPath;
    mon::AcquisitionView noWindows;
    std::optional<mon::GraphAcquisition> acquisition;
};

// The same line under an amplifier that has the analogue output's two-point window.
class LostLineUnderAWizardTest : public LostLineMessagesTest {
protected:
    int ampType() const override { return 1; }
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

// A lost line under the two-point window's Set: the box of the lost line is the only
// one after the question that started the write. It says that the program now closes;
// the window adds no "could not be written" and the close asks no quit question.
TEST_F(LostLineUnderAWizardTest, ASetAfterALostLineShowsOneBox)
{
    gIntCurCh = 1;
    gAryAmpType.assign(2, 1);
    ASSERT_TRUE(lnk::readBlockOfType(link, 1, 0));
    ASSERT_TRUE(fnkReadMonitorFocusGroup(link, 0));
    wiz::PointsWindow window;
    wiz::AnalogPointsSession session(link);
    session.window = &window;
    session.open();
    session.points.output[0] = QStringLiteral("17");
    boxes.clear();
    boxes.answer(plat::MbYes);
    pullTheCable();
    session.set();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown()[1].text.contains(linkPath));
    EXPECT_TRUE(boxes.shown()[1].text.contains(fncFenwickLoadResString(30101)));
    EXPECT_EQ(end.ends, 1);
}

} // namespace
