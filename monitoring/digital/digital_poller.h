#pragma once
// The polling of the digital display: at most one "F0" read a second, driven by a timer
// that ticks far more often. A poll never starts while the previous one still waits
// for its reply or has a message box open, nor while a modal dialog is open; a link
// that stays dead is reported once, not every second.
#include "link/link_types.h"
#include "link/live_reads.h"
#include "link/measure_reading.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace digital {

constexpr int64_t kPollIntervalMs = 1000;

using MeasureTable = lnk::ReadingTable;

// What a poll needs of the display and the user.
class PollerServices {
public:
    virtual ~PollerServices() = default;

    // The readings of a read that decoded, to be shown.
    virtual void showReadings(const MeasureTable& /*table*/) {}
    // A read failed: the cells show that their values are no longer live (every
    // failed read, until one succeeds and its readings are shown again).
    virtual void showNoData() {}
    // The common error report for a failed read (response code as description).
    virtual void reportReadFailure(const QString& /*responseCode*/) {}
    // Message 407 (Retry/Cancel) for a damaged reply; true when the user chose Cancel.
    virtual bool askCancelOnDamagedReply() { return false; }
    // Orderly end of the program.
    virtual void appEnd() {}
    // True while a modal dialog is open anywhere in the program.
    virtual bool dialogOpen() { return false; }
};

enum class PollOutcome {
    TooSoon,       // less than a second since the last poll
    Blocked,       // a poll is under way or a dialog is open
    Updated,       // read, decoded and shown
    ReadFailed,    // the read did not answer "0000"
    Damaged,       // the reply did not decode
};

// Each poll reads "F0" through the amplifier's live reads as the digital display's (the
// amplifier tells the other screens) and hands the readings it returns to the display.
class Poller {
public:
    // The services and the reads are not owned: they must outlive the poller.
    Poller(PollerServices& services, lnk::LiveReads& reads) : services_(services), reads_(reads) {}

    // One timer tick (the clock is plat::tickMs()).
    PollOutcome tick();

    bool polling() const { return busy_; }
    // True after a failed read until a read succeeds again.
    bool linkDown() const { return linkDown_; }
    // Milliseconds until a tick would poll (0 when it would poll now).
    int64_t msUntilDue() const;
    // Forget the time of the last poll (the next tick polls at once).
    void restart() { lastPollMs_.reset(); }

private:
    PollerServices& services_;
    lnk::LiveReads& reads_;
    std::optional<int64_t> lastPollMs_;
    bool busy_ = false;
    bool linkDown_ = false;
};

} // namespace digital
