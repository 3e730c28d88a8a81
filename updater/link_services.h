#pragma once
// The updater's side of its link (link/link_services.h). The updater's main makes its link
// with these; a test hands in its own ends instead of UpdaterEnds.
#include "link/link_services.h"

namespace upd {

// The link's messages from the updater's own table (the port message also names its
// device); a run-time fault of an exchange is noted for the command routine above, which
// reports it.
class UpdaterMessages final : public lnk::LinkMessages {
public:
    long messageBox(long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3) override;
    QString resString(long id) override;
    void reportError(const QString& description) override;

    // Set while the main window opens again the port the unit answered on: no port panel
    // follows there, so a port that does not open is told with what to check instead.
    void setReopeningFromMain(bool on) { reopeningFromMain_ = on; }

private:
    bool reopeningFromMain_ = false;
};

// Every end of the updater is immediate. A line that was lost and could not be opened
// again has been told; the window stays, and the next command tries the line again: the
// close the link asks for is declined at once, so its exchanges go on.
class UpdaterEnds final : public lnk::ProgramEnds {
public:
    void appEnd() override;
    void endAtOnce() override;
    void closeProgram(lnk::SystemImage& state) override;
    void closeProgramTold(lnk::SystemImage& state) override;
};

// Pending events run; the updater shows no progress of the link's sequences and has no
// configuration sets (bank 0).
class UpdaterPacing final : public lnk::LinkPacing, public lnk::CurrentBanks {
public:
    void processEvents() override;
    void progress(int percent) override;
    long currentBank(long configSet) override;
};

} // namespace upd
