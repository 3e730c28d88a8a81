#pragma once
// The live values as a screen reads them from the amplifier: one "F0" read of the
// measurement block, decoded once, the other screens that follow the readings told of it
// (the reading feed), and the readings handed back to the screen that asked. What a
// logging run and a graph run read beside them are roles of their own (logging_reads.h,
// graph_reads.h). The amplifier (amplifier.h) is the program's; a test hands in one of its
// own or a fake.
#include "link/link_types.h"
#include "link/measure_reading.h"
#include "link/system_role.h"

#include <QString>

namespace lnk {

// What one "F0" read gave its asker.
struct LiveRead {
    QString code;            // the read's response code; "0000" when it answered
    bool decoded = false;    // the reply decoded (false after a failed read, a damaged reply, or offline)
    ReadingTable readings;   // the decoded readings; empty unless decoded
};

class LiveReads : public virtual SystemRole {
public:
    // Reads "F0" of the unit for asker. A reply that answered is decoded once; when it
    // decodes, every subscriber of the feed is told, and the readings are the caller's.
    // quiet: the link's own message boxes are left out (while the line is known to be down).
    virtual LiveRead readMeasurements(ReadingAsker asker, bool quiet) = 0;
    // The feed that tells the subscribers of each decoded read.
    virtual ReadingFeed& feed() = 0;
    // Cancel in the box that answered a failed or damaged read: the program's normal close
    // (link_close.h).
    virtual void closeFromResponseBox() = 0;
    // The monitoring resumed after a settings write (subResumeMonitoring): a type that
    // stops at its threshold is re-armed ("C050" of the current channel); a refused write
    // ends the program and gives false.
    virtual bool resumeMonitoring() = 0;

protected:
    ~LiveReads() = default;
};

} // namespace lnk
