#pragma once
// The main program's side of its link (link/link_services.h): its message boxes and texts,
// its error report, its ends and its close, pending events and the progress window, and
// the configuration sets' banks. The entry makes the program's link with these.
#include "link/link_services.h"
#include "platform/message_box.h"

namespace startup {
class ProgramLinkServices final : public lnk::LinkMessages,
                                  public lnk::ProgramEnds,
                                  public lnk::LinkPacing,
                                  public lnk::CurrentBanks {
public:
    long messageBox(long id, long style, const QString& i1, const QString& i2, const QString& i3) override;
    QString resString(long id) override;
    void reportError(const QString& description) override;
    // The link's boxes and reports answer amp's exchanges.
    long exchangeBox(lnk::Amplifier& amp, long id, long style, const QString& i1, const QString& i2,
                     const QString& i3) override;
    void exchangeError(lnk::Amplifier& amp, const QString& description) override;
    void appEnd() override;
    void endAtOnce() override;
    void closeProgram(lnk::SystemImage& state) override;
    void closeProgramTold(lnk::SystemImage& state) override;
    void processEvents() override;
    void progress(int percent) override;
    // The start's work ahead (frame/startup/warm_up.h), a piece a request.
    void whileReplyComes() override;
    long currentBank(long configSet) override;
};

// The program's message boxes: each is shown by the service the program was started
// with; a box a screen shows by itself answers the program's amplifier, whose last
// exchange's command goes to its communication log beside the box's id (while the log is
// on) and is forgotten. shown and amp outlive it.
class ProgramMessageBoxes final : public plat::MessageBoxService {
public:
    ProgramMessageBoxes(plat::MessageBoxService& shown, lnk::Amplifier& amp) : shown_(shown), amp_(amp) {}
    int show(const plat::MessageBoxRequest& request) override;

private:
    plat::MessageBoxService& shown_;
    lnk::Amplifier& amp_;
};
} // namespace startup
