#pragma once
// What the amplifier link needs of the program around it. The link never calls a
// window: message boxes and texts, the ends of the program, letting pending events run
// and progress, and the current bank of a configuration set reach it as the four
// services below, handed to the program's lnk::Amplifier when it is made (the main
// program routes messages to fnkMessageBox, the updater to its own string table); a test
// hands in its fakes.
#include <QString>

namespace lnk {

class Amplifier;
struct SystemImage;
class ReadAllHooks;
class ReadAllLevels;
class GraphDefaultsHooks;
class BankTransferHooks;

// Message boxes and texts of the program, and its report of a run-time fault.
class LinkMessages {
public:
    virtual ~LinkMessages() = default;
    // Shows message `id` of the language library (or of the updater's own table) with
    // up to three inserts; returns the answer, 0 when no box was shown.
    virtual long messageBox(long id, long style, const QString& insert1, const QString& insert2,
                            const QString& insert3) = 0;
    // The text of the language library with the given id ("" when missing).
    virtual QString resString(long id) = 0;
    // The error reporter: a run-time fault with its description.
    virtual void reportError(const QString& description) = 0;
    // The same two as the link shows them: each answers an exchange of amp (the main
    // program notes the command it answers in amp's communication log). By default the
    // plain box and report.
    virtual long exchangeBox(Amplifier& /*amp*/, long id, long style, const QString& insert1, const QString& insert2,
                             const QString& insert3)
    {
        return messageBox(id, style, insert1, insert2, insert3);
    }
    virtual void exchangeError(Amplifier& /*amp*/, const QString& description) { reportError(description); }
};

// The ends of the program. Each returns to the link, which then returns at once.
class ProgramEnds {
public:
    virtual ~ProgramEnds() = default;
    // Orderly end of the program (language library freed first).
    virtual void appEnd() = 0;
    // End at once, without freeing the language library first.
    virtual void endAtOnce() = 0;
    // The program's normal close, as the user's Quit: once the link has returned, the
    // program asks, saves its settings and ends, or goes on when the user declines; it
    // then lifts the close the link marked in the amplifier's state (lnk::closeDeclined).
    virtual void closeProgram(SystemImage& state) = 0;
    // The same close after a box that has told the user that the program closes now
    // (the lost line): it asks nothing more.
    virtual void closeProgramTold(SystemImage& state) = 0;
};

// What a long exchange lets the windows do meanwhile.
class LinkPacing {
public:
    virtual ~LinkPacing() = default;
    // Let pending window events run.
    virtual void processEvents() = 0;
    // Progress of a long sequence (percent 0..100), for the progress window.
    virtual void progress(int percent) = 0;
    // A request has gone out and its reply is on its way: a short piece of work that
    // neither lets events run nor touches the link may be done meanwhile. Nothing by
    // default.
    virtual void whileReplyComes() {}
};

// The configuration sets' banks, as far as the link asks for them.
class CurrentBanks {
public:
    virtual ~CurrentBanks() = default;
    // The current bank number of configuration set 0, 1 or 2.
    virtual long currentBank(long configSet) = 0;
};

// The services an amplifier is made with (none owned). The parts after the four are those of
// a program with windows: where one is null (the updater, a test that does not ask for
// it) the link does what a program without that part does.
struct LinkServices {
    LinkMessages& messages;
    ProgramEnds& ends;
    LinkPacing& pacing;
    CurrentBanks& banks;
    // The read-all's platform code and channel header (read_all.h).
    ReadAllHooks* readAll = nullptr;
    // Where the levels a type block read are shown (read_all.h).
    ReadAllLevels* levels = nullptr;
    // What a default set changes on the graph screens (defaults.h).
    GraphDefaultsHooks* graphDefaults = nullptr;
    // The windows of a bank transfer (bank_transfer.h).
    BankTransferHooks* bankTransfer = nullptr;
};

// One object that offers all four (a test's recorder, as a rule).
template <class All>
LinkServices servicesOf(All& all)
{
    return LinkServices{all, all, all, all};
}

} // namespace lnk
