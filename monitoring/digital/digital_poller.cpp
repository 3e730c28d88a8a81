#include "monitoring/digital/digital_poller.h"

#include "platform/clock.h"

namespace digital {

namespace {

// Clears the busy flag on every way out of a poll.
struct BusyScope {
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    bool& flag_;
};

} // namespace

int64_t Poller::msUntilDue() const
{
    if (!lastPollMs_)
        return 0;
    const int64_t due = *lastPollMs_ + kPollIntervalMs + 1;
    const int64_t now = plat::tickMs();
    return due > now ? due - now : 0;
}

PollOutcome Poller::tick()
{
    if (busy_ || services_.dialogOpen())
        return PollOutcome::Blocked;
    const int64_t now = plat::tickMs();
    if (lastPollMs_ && now - *lastPollMs_ <= kPollIntervalMs)
        return PollOutcome::TooSoon;
    lastPollMs_ = now;

    BusyScope scope(busy_);
    // While the link is known to be down the reads go quietly, without the link's own
    // message boxes.
    const lnk::LiveRead read = reads_.readMeasurements(lnk::ReadingAsker::DigitalDisplay, linkDown_);
    const QString& code = read.code;
    if (code != QLatin1String("0000")) {
        // One report per outage; the cells show no data (their last values are not
        // live) and the polls go on quietly until the link answers again.
        services_.showNoData();
        if (!linkDown_) {
            linkDown_ = true;
            services_.reportReadFailure(code);
        }
        return PollOutcome::ReadFailed;
    }
    linkDown_ = false;
    if (!read.decoded) {
        if (services_.askCancelOnDamagedReply())
            services_.appEnd();
        return PollOutcome::Damaged;
    }
    services_.showReadings(read.readings);
    return PollOutcome::Updated;
}

} // namespace digital
