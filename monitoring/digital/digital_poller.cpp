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
    lnk::ByteArray reply;
    const QString code = services_.readBlock(reply, linkDown_);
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
    if (!services_.publish(reply)) {
        if (services_.askCancelOnDamagedReply())
            services_.appEnd();
        return PollOutcome::Damaged;
    }
    return PollOutcome::Updated;
}

} // namespace digital
