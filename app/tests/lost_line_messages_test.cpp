// A line lost under a running graph, with the program's own link hooks: the user hears of
// the fault once. The graph's next ticks (as while the quit question is up) neither
// report the failed read again nor reach the line.
#include "app/tests/detection_test_support.h"

#include "link/amplifier.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/read_all.h"
#include "monitoring/graph/graph_acquisition.h"
#include "settings_files/online_apply.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/settings_text.h"
#include "monitoring/shared/graph/graph_state.h"
#include "wizards/analog_points_session.h"

#include <QFile>
#include <optional>
#include <thread>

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
        link.image().gIntStartupConnecting = 0;
        plat::setClock(&clock);
        acquisition.emplace(graphModel, link, noWindows);
    }
    void TearDown() override
    {
        joinPuller();
        // The close the lost line asked for is not carried into the next test.
        lnk::closeDeclined(link.image());
        lnk::clearFailureTold();
        plat::setClock(nullptr);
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

    // The cable pulled while the amplifiers keep the reply to the n-th request of a kind
    // (a command prefix): the program is waiting for that reply when the line goes.
    void pullTheCableAwaiting(const char* pattern, int n)
    {
        // The wait for the reply runs on the real clock.
        plat::setClock(nullptr);
        ampsim::FaultRule silent(pattern, ampsim::FaultKind::NoReply);
        silent.skip = n - 1;
        silent.count = 1;
        sim->addFault(silent);
        const size_t before = sim->commands().size();
        puller = std::thread([this, pattern, n, before] {
            for (int waited = 0; waited < 20000; waited += 5) {
                const auto commands = sim->commands();
                int seen = 0;
                for (size_t i = before; i < commands.size(); ++i)
                    seen += commands[i].rfind(pattern, 0) == 0 ? 1 : 0;
                if (seen >= n)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            pullTheCable();
        });
    }
    void joinPuller()
    {
        if (puller.joinable())
            puller.join();
    }

    virtual int ampType() const { return 6; }

    std::thread puller;

    plat::FakeClock clock;
    QString linkPath;
    mon::AcquisitionView noWindows;
    mon::GraphModel graphModel;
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
    link.image().gIntCurCh = 1;
    link.image().gAryAmpType.assign(2, 1);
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

// The start's read of every setting, the line lost while the program waits for a reply
// halfway through: the lost line is the one box, no "no reply" before it.
TEST_F(LostLineMessagesTest, AReadOfAllSettingsLosingItsLineShowsOneBox)
{
    link.image().gIntCurCh = 1;
    link.image().gAryAmpType.assign(2, 6);
    boxes.clear();
    pullTheCableAwaiting("0201", 4);
    EXPECT_FALSE(fnkReadAllSettings(link));
    joinPuller();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(linkPath));
    EXPECT_TRUE(boxes.shown().first().text.contains(fncFenwickLoadResString(30101)));
    EXPECT_EQ(end.ends, 1);
}

// Load Settings' apply of a file of 21 settings, the line lost while the third write
// waits for its reply: one box, which says that two of the 21 were written.
class LostLineUnderAnApplyTest : public LostLineMessagesTest {
protected:
    struct QuietFileServices final : sfile::FileMessages, sfile::MainScreens {
        long messageBox(long, long, const QString&) override { return 1; }
        void reportError(const QString& d) override { reported.append(d); }
        void appEnd() override {}
        void refreshScreens() override {}
        void clearLiveGraph() override {}
        void intensityModeWritten(int32_t, int32_t) override {}
        QStringList reported;
    } quiet;
};

TEST_F(LostLineUnderAnApplyTest, AnApplyLosingItsLineSaysHowManySettingsWereWritten)
{
    QFile file(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/settings_files/tests/golden/type6.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const sfile::ImportLines lines = sfile::splitImportLines(file.readAll());
    link.image().gIntCurCh = 1;
    link.image().gAryAmpType.assign(2, 6);
    sfile::OnlineContext context;
    boxes.clear();
    pullTheCableAwaiting("0202", 3);
    EXPECT_FALSE(sfile::writeSettingsOnline(6, lines, context, link, quiet, quiet));
    joinPuller();
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown().first().text;
    EXPECT_TRUE(text.contains(linkPath)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 of the 21 settings"))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(30101)));
    EXPECT_TRUE(quiet.reported.isEmpty());
    EXPECT_EQ(end.ends, 1);
}

} // namespace
