#pragma once
// The main program's side of its link (link/link_services.h): its message boxes and texts,
// its error report, its ends and its close, pending events and the progress window, and
// the configuration sets' banks. The entry makes the program's link with these.
#include "frame/core/messages.h"
#include "link/link_services.h"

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
    void closeProgram() override;
    void closeProgramTold() override;
    void processEvents() override;
    void progress(int percent) override;
    // The start's work ahead (frame/startup/warm_up.h), a piece a request.
    void whileReplyComes() override;
    long currentBank(long configSet) override;
};

// The notes of the boxes a screen shows by itself, over the program's amplifier: the
// command of its last exchange goes to its communication log and is forgotten.
class ProgramBoxNotes final : public core::BoxAnswerNotes {
public:
    explicit ProgramBoxNotes(lnk::Amplifier& amp) : amp_(amp) {}
    void answering(long id, bool dropsCommand) override;
    void answered() override;

private:
    lnk::Amplifier& amp_;
};
} // namespace startup
