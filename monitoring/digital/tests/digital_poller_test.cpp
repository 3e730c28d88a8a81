// The polling guard of the digital display: one read a second, no poll while one is
// under way or a dialog is open, one report for a dead link, the damaged-reply box, and
// the readings of its own read shown.
#include "monitoring/digital/digital_poller.h"

#include "platform/clock.h"
#include "link/system_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace digital;

namespace {

class PollerTest : public ::testing::Test {
protected:
    void SetUp() override { plat::setClock(&clock); }
    void TearDown() override { plat::setClock(nullptr); }

    // Counts the "F0" reads a poll asks of the amplifier and answers them as told: the
    // response code, and whether the reply decoded (then into one output whose kind-1
    // value is the number of the read).
    class Reads final : public lnk::LiveReads {
    public:
        lnk::SystemImage& image() override { return systemImage; }
        lnk::SystemImage systemImage;

    public:
        explicit Reads(PollerTest& t) : t_(t) {}
        lnk::LiveRead readMeasurements(lnk::ReadingAsker asker, bool quiet) override
        {
            ++t_.reads;
            t_.quietReads += quiet ? 1 : 0;
            t_.askers.push_back(asker);
            if (t_.duringRead)
                t_.duringRead();
            lnk::LiveRead read;
            read.code = t_.answer;
            read.decoded = read.code == QLatin1String("0000") && t_.decodes;
            if (read.decoded) {
                read.readings.resize(2);
                read.readings[1].kinds[1].value = t_.reads;
            }
            return read;
        }
        lnk::ReadingFeed& feed() override { return feed_; }
        void closeFromResponseBox() override { ADD_FAILURE() << "the poller closes through its services"; }

    private:
        PollerTest& t_;
        lnk::ReadingFeed feed_;

    public:
        bool resumeMonitoring() override
        {
            ADD_FAILURE() << "the poller resumes no monitoring";
            return false;
        }
    };
    Reads amplifier{*this};

    // Counts what a poll asks of the display and the user.
    class Services final : public PollerServices {
    public:
        explicit Services(PollerTest& t) : t_(t) {}
        void showReadings(const MeasureTable& table) override
        {
            ++t_.updates;
            t_.shown.push_back(table.size() > 1 ? table[1].ofKind(1).value : -1);
        }
        void showNoData() override { ++t_.noData; }
        void reportReadFailure(const QString&) override { ++t_.reports; }
        bool askCancelOnDamagedReply() override
        {
            ++t_.damagedBoxes;
            if (t_.duringDamagedBox)
                t_.duringDamagedBox();
            return t_.cancel;
        }
        void appEnd() override { ++t_.ends; }
        bool dialogOpen() override { return t_.dialogs; }

    private:
        PollerTest& t_;
    };
    Services services{*this};

    plat::FakeClock clock;
    QString answer = QStringLiteral("0000");
    bool decodes = true;
    bool cancel = false;
    bool dialogs = false;
    std::function<void()> duringRead;
    std::function<void()> duringDamagedBox;
    int reads = 0, quietReads = 0, updates = 0, reports = 0, damagedBoxes = 0, ends = 0, noData = 0;
    std::vector<lnk::ReadingAsker> askers;
    std::vector<double> shown;   // the kind-1 value of output 1 of each table shown
};

} // namespace

TEST_F(PollerTest, OneReadASecond)
{
    Poller poller(services, amplifier);
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
    clock.advance(500);
    EXPECT_EQ(poller.tick(), PollOutcome::TooSoon);
    clock.advance(500);
    EXPECT_EQ(poller.tick(), PollOutcome::TooSoon);   // exactly 1000 ms: not yet
    clock.advance(1);
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(updates, 2);
    // Each poll is the display's read, and the display shows the readings that read
    // returned.
    EXPECT_EQ(askers, (std::vector{lnk::ReadingAsker::DigitalDisplay, lnk::ReadingAsker::DigitalDisplay}));
    EXPECT_EQ(shown, (std::vector<double>{1, 2}));
}

TEST_F(PollerTest, NeverReentersWhileAPollWaits)
{
    Poller poller(services, amplifier);
    PollOutcome inner = PollOutcome::Updated;
    // The wait for the link lets timer ticks run; they must not start a second read.
    duringRead = [&] {
        clock.advance(5000);
        inner = poller.tick();
    };
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
    EXPECT_EQ(inner, PollOutcome::Blocked);
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(poller.polling());
}

TEST_F(PollerTest, WaitsWhileADialogIsOpen)
{
    Poller poller(services, amplifier);
    dialogs = true;
    EXPECT_EQ(poller.tick(), PollOutcome::Blocked);
    EXPECT_EQ(reads, 0);
    dialogs = false;
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
}

TEST_F(PollerTest, DeadLinkIsReportedOnce)
{
    Poller poller(services, amplifier);
    answer = QStringLiteral("9999");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(poller.tick(), PollOutcome::ReadFailed);
        clock.advance(1001);
    }
    EXPECT_EQ(reads, 5);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(quietReads, 4);   // the link's own boxes only for the first failure
    EXPECT_EQ(updates, 0);
    // Reported once, but every failed read leaves the cells showing no data: a value
    // from before the outage is never shown as live (also when the report is not
    // shown because the lost line was told already).
    EXPECT_EQ(noData, 5);
    EXPECT_TRUE(poller.linkDown());

    // Once the link answers again, a new outage is reported again.
    answer = QStringLiteral("0000");
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
    EXPECT_FALSE(poller.linkDown());
    clock.advance(1001);
    answer = QStringLiteral("9999");
    poller.tick();
    EXPECT_EQ(reports, 2);
}

TEST_F(PollerTest, DamagedReplyAsksAndCancelEnds)
{
    Poller poller(services, amplifier);
    decodes = false;
    EXPECT_EQ(poller.tick(), PollOutcome::Damaged);
    EXPECT_EQ(damagedBoxes, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(updates, 0);
    clock.advance(1001);
    cancel = true;
    poller.tick();
    EXPECT_EQ(ends, 1);
}

TEST_F(PollerTest, ABoxInsideThePollBlocksTheTicks)
{
    Poller poller(services, amplifier);
    decodes = false;
    int blocked = 0;
    duringDamagedBox = [&] {
        clock.advance(3000);
        blocked += poller.tick() == PollOutcome::Blocked ? 1 : 0;
    };
    poller.tick();
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(reads, 1);
}

TEST_F(PollerTest, TellsWhenTheNextPollIsDue)
{
    Poller poller(services, amplifier);
    EXPECT_EQ(poller.msUntilDue(), 0);
    poller.tick();
    EXPECT_EQ(poller.msUntilDue(), 1001);
    clock.advance(600);
    EXPECT_EQ(poller.msUntilDue(), 401);
    clock.advance(401);
    EXPECT_EQ(poller.msUntilDue(), 0);
    EXPECT_EQ(poller.tick(), PollOutcome::Updated);
    poller.restart();
    EXPECT_EQ(poller.msUntilDue(), 0);
}
