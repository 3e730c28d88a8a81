// The older bank transfers against the emulator: writing only what differs between the
// staging set and set 0, copying the tables into every bank, the older write of every
// bank, the list of differences, and the reading of the unit's state.
#include "bank_transfer_support.h"

#include <deque>
#include "link/amplifier.h"

namespace {

using namespace banktest;

// Adds to the shared emulator fixture a queue of box answers per message id, so one message can
// get a different answer each time it appears while every other message gets 6.
class BankChangesTest : public BankTransferTest {
protected:
    // Sets 0 and 1 alike: slot 0 item 9 (parameter 3 = 30), slot 1 item 7 (0 = 1, 10 = 2
    // and 11 = 5, held only in the configuration), slot 2 item 100.
    static MemorySets alikeSets()
    {
        MemorySets sets;
        // All three sets get the same content, so sets 0 and 1 start equal and any difference
        // between them is the one a case makes afterwards.
        for (MemorySets::Set& s : sets.sets) {
            s.system = {1, 0, 0, 0, 0, 0};
            s.rows[0] = {9, {{3, 30}}};
            // Parameter 11 is not among keysOf(7), so rowParams flags it only in its third field,
            // and it never appears in the expected writes below.
            s.rows[1] = {7, {{0, 1}, {10, 2}, {11, 5}}};
            s.rows[2] = {100, {}};
        }
        return sets;
    }

    // Message boxes answered from a queue per message id (Yes when the queue is empty).
    void answerInTurn(std::map<long, std::deque<long>> answers)
    {
        // Replaces any earlier queues, so answers left over from a previous call are dropped; the
        // lambda reads queued through this on every box.
        queued = std::move(answers);
        boxAnswer = [this](long id, const QString& a, const QString& b) {
            shown.append(id);
            inserts << a << b;
            // operator[] makes an empty queue for an id that was not given, so such an id falls
            // through to 6 every time it is shown.
            std::deque<long>& q = queued[id];
            if (q.empty())
                return long{6};
            // Answers are used front first, one per showing: {{407, {6, 2}}} answers the first 407
            // with 6, the second with 2, and any later one with 6.
            const long answer = q.front();
            q.pop_front();
            return answer;
        };
    }

    // Answers still waiting, per message id; filled only by answerInTurn.
    std::map<long, std::deque<long>> queued;
};

// Each case moves staging set 1 away from the alike set 0 and checks which writes reach the
// emulator and which write mode the image records: 0 for changed values only, 1 for a changed
// item, 2 for a changed bank count.
TEST_F(BankChangesTest, WritingTheChangesSendsOnlyWhatTheDifferenceNeeds)
{
    struct Case {
        const char* name;
        std::function<void(MemorySets::Set&)> change;
        QStringList expected;
        int writeMode;
    };
    // The full write of the alike content: one item per slot 0 to 2, then only the exchanged
    // parameters, which leave out parameter 11 and anything for item 100, which has no keys.
    const QStringList everyItem = {itemWrite(0, 9), itemWrite(1, 7), itemWrite(2, 100)};
    const QStringList everyParam = {paramWrite(3, 0, 30), paramWrite(0, 1, 1), paramWrite(10, 1, 2)};
    // In the item case slot 0 becomes item 7 with only parameter 0, so its parameters shrink to
    // paramWrite(0, 0, 4) while slots 1 and 2 are written as before.
    const Case cases[] = {
        {"a changed value and key lock",
         [](MemorySets::Set& s) {
             s.system[2] = 1;
             s.rows[1].pairs[0].value = 50;
         },
         {sysWrite(2, 1), paramWrite(0, 1, 50)},
         0},
        {"a changed item writes every item and parameter",
         [](MemorySets::Set& s) { s.rows[0] = {7, {{0, 4}}}; },
         QStringList{itemWrite(0, 7), itemWrite(1, 7), itemWrite(2, 100), paramWrite(0, 0, 4), paramWrite(0, 1, 1),
                     paramWrite(10, 1, 2)},
         1},
        {"a changed bank count writes every system setting",
         [](MemorySets::Set& s) { s.system[0] = 2; },
         QStringList{sysWrite(0, 2), sysWrite(1, 0), sysWrite(2, 0), sysWrite(3, 0), sysWrite(4, 0), sysWrite(5, 0)}
             + everyItem + everyParam,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = startBanks(1);
        // Empty queues: every box on this pass is answered 6.
        answerInTurn({});
        // The fixture's recorders live across passes, so events are cleared to compare this pass
        // alone.
        events.clear();
        MemorySets sets = alikeSets();
        // Only the staging set is changed; set 0 keeps the alike content.
        c.change(sets.sets[1]);

        // The result is the text True or False, not a bool.
        EXPECT_EQ(fnkWriteBankChanges(amp(), sets, 1), QStringLiteral("True"));

        EXPECT_EQ(commands(), c.expected);
        EXPECT_EQ(amp().image().gIntBankWriteMode, c.writeMode);
        // One question box, 303, comes before the writes; its first insert is the two group texts,
        // each followed by a space.
        EXPECT_EQ(shown, (QList<long>{303}));
        EXPECT_EQ(inserts.mid(0, 2), (QStringList{"G0 G1 ", ""}));
        // Every category from 0 to 5 has its value check asked before anything is sent, even 3 to
        // 5, which have no rows.
        EXPECT_EQ(sets.checkedCategories, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(events, (QStringList{"show 2007 Now Setting...", "complete", "close"}));
        // After a good write the staging set is copied over set 0, so the next comparison starts
        // from what was sent; the next check confirms slot 1's pairs now agree.
        EXPECT_EQ(sets.copies.back(), std::make_pair(1, 0));
        EXPECT_EQ(sets.sets[0].rows.at(1).pairs, sets.sets[1].rows.at(1).pairs);
    }
}

// Either refusal leaves the emulator untouched and set 0 uncopied; the cases differ in how far the
// checks get and whether the question is asked.
TEST_F(BankChangesTest, NothingIsSentWhenAValueFailsItsCheckOrTheUserSaysNo)
{
    struct Case {
        const char* name;
        std::set<int> failing;
        long answer;
        QList<long> boxes;
        std::vector<int> checked;
    };
    // A failing category 1 stops the checks right after it, at {0, 1}, and no box is shown; the
    // answer 7 to 303 comes only after all six checks.
    const Case cases[] = {
        {"the value check of category 1 fails", {1}, 6, {}, {0, 1}},
        {"No to the question", {}, 7, {303}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = startBanks(1);
        answerInTurn({{303, {c.answer}}});
        MemorySets sets = alikeSets();
        // A real difference exists, so an empty command list comes from the refusal and not from
        // there being nothing to send.
        sets.sets[1].rows[1].pairs[0].value = 50;
        sets.failingCategories = c.failing;
        EXPECT_EQ(fnkWriteBankChangesOfSet(amp(), sets, 1), QStringLiteral("False"));
        EXPECT_TRUE(commands().isEmpty());
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(sets.checkedCategories, c.checked);
        EXPECT_TRUE(sets.copies.empty());
    }
}

TEST_F(BankChangesTest, AFailedWriteIsReportedAndSetZeroKeepsWhatTheUnitHas)
{
    auto c = startBanks(1);
    // The emulator answers exactly this parameter write with the response 2203, so the write fails
    // partway through.
    sim->addFault(ampsim::FaultRule(paramWrite(0, 1, 50).toStdString(), ampsim::FaultKind::Response, "2203"));
    answerInTurn({});
    MemorySets sets = alikeSets();
    sets.sets[1].rows[1].pairs[0].value = 50;

    EXPECT_EQ(fnkWriteBankChanges(amp(), sets, 1), QStringLiteral("False"));

    ASSERT_FALSE(shown.isEmpty());
    // The failure is reported in box 305, whose first insert is Cat1, the category that holds slot
    // 1.
    EXPECT_EQ(shown.last(), 305);
    EXPECT_EQ(inserts[inserts.size() - 2], QStringLiteral("Cat1"));
    // No copy is made, so set 0 keeps value 1 for slot 1's parameter 0 instead of the staged 50.
    EXPECT_TRUE(sets.copies.empty());
    EXPECT_EQ(sets.sets[0].rows.at(1).pairs[0].value, 1);
    EXPECT_EQ(events.last(), QStringLiteral("close"));
}

TEST_F(BankChangesTest, OfflineTheStagingSetBecomesSetZeroWithoutTraffic)
{
    auto c = startBanks(1);
    // With gLngOnline cleared in the image, the write sends nothing to the emulator and still
    // returns True.
    amp().image().gLngOnline = 0;
    answerInTurn({});
    MemorySets sets = alikeSets();
    sets.sets[1].rows[1].pairs[0].value = 50;
    EXPECT_EQ(fnkWriteBankChanges(amp(), sets, 1), QStringLiteral("True"));
    EXPECT_TRUE(commands().isEmpty());
    // Set 0 nonetheless takes the staged value 50.
    EXPECT_EQ(sets.sets[0].rows.at(1).pairs[0].value, 50);
}

// With switching method 3 on the device and bank 1 current, copying the tables turns switching
// off, writes the current table into both banks, then selects bank 1 again and restores method 3.
TEST_F(BankChangesTest, TheTablesGoIntoEveryBankWhileSwitchingIsOff)
{
    auto c = startBanks(1, 1);
    sim->withDevice([](ampsim::Device& d) { d.setSystemParam(5, 3); });
    answerInTurn({});
    MemorySets sets = alikeSets();
    for (MemorySets::Set& s : sets.sets) {
        s.system[5] = 3;
        s.current = 1;
    }

    EXPECT_TRUE(fnkCopyTablesToAllBanks(amp(), sets, 1));

    // The method is set to 0 first; each bank then gets a select followed by the three items and
    // the three exchanged parameters.
    QStringList expected{sysWrite(5, 0)};
    for (int b = 0; b < 2; ++b)
        expected << select(b) << itemWrite(0, 9) << itemWrite(1, 7) << itemWrite(2, 100) << paramWrite(3, 0, 30)
                 << paramWrite(0, 1, 1) << paramWrite(10, 1, 2);
    // At the end the saved current bank is selected again, and the method read from the device, 3,
    // is written back.
    expected << select(1) << sysWrite(5, 3);
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(lnk::rememberedSwitchingMethod(), 3);
    // tablesToCurrentBank is called once per bank, two times in all, and the set's current bank
    // stays 1.
    EXPECT_EQ(sets.sets[1].tablesCopied, 2);
    EXPECT_EQ(sets.sets[1].current, 1);
    sim->withDevice([](ampsim::Device& d) {
        EXPECT_EQ(d.bank(0).items[0], 9);
        EXPECT_EQ(d.bank(0).slotParams.at({0, 3}), 30);
        EXPECT_EQ(d.currentBank(), 1);
        EXPECT_EQ(d.systemParam(5), 3);
    });
}

TEST_F(BankChangesTest, SwitchingOffFailsWhenTheSystemSettingsCannotBeWritten)
{
    auto c = startBanks(1);
    // The write of setting 2 fails, so switching off stops there and returns the text 1111.
    sim->addFault(ampsim::FaultRule(sysWrite(2, 1).toStdString(), ampsim::FaultKind::Response, "2203"));
    answerInTurn({});
    MemorySets sets = alikeSets();
    sets.sets[1].system[2] = 1;
    EXPECT_EQ(fnkSwitchMethodOff(amp(), sets, 1, 0), QStringLiteral("1111"));
    // Only the failing write is sent, because set 1 differs from set 0 only in setting 2.
    EXPECT_EQ(commands(), (QStringList{sysWrite(2, 1)}));
    EXPECT_EQ(shown.last(), 305);
    // The command log is not cleared, so this check covers both calls: the failed copy never
    // selects bank 0.
    EXPECT_FALSE(fnkCopyTablesToAllBanks(amp(), sets, 1));
    EXPECT_FALSE(commands().contains(select(0)));
}

// Whether question 303 is asked depends on gIntUnitError: with no error it is asked and then 301
// is shown; after an error only 301 appears and the caption uses 2008 instead of 2007.
TEST_F(BankChangesTest, TheOlderWriteOfEveryBankAsksOnlyBeforeAUnitError)
{
    struct Case {
        const char* name;
        int16_t unitError;
        QList<long> boxes;
        QString caption;
    };
    const Case cases[] = {
        {"no unit error yet", 0, {303, 301}, "show 2007 Now Setting..."},
        {"after a unit error", -1, {301}, "show 2008 Now Setting..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = startBanks(1);
        answerInTurn({});
        events.clear();
        // steps and events belong to the fixture and grow across passes, so both are reset here.
        steps = 0;
        amp().image().gIntUnitError = c.unitError;
        MemorySets sets = alikeSets();
        // In the staging set, bank b holds item 7 in slot 1 with parameter 0 = 5 + b, so bank 1
        // must produce paramWrite(0, 1, 6).
        for (int b = 0; b < 2; ++b)
            sets.sets[1].banks[b].units[1] = {7, {{0, 5 + b}}};

        EXPECT_TRUE(fnkBankConfigToAmpsOld(amp(), sets, 1));

        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(events.first(), c.caption);
        // Three slots of the current bank: every visit is a step.
        EXPECT_EQ(steps, 2 * 3 * 2);
        EXPECT_TRUE(commands().contains(paramWrite(0, 1, 6)));
    }
}

// The list from changedParams is written directly after question 303; the staged group text takes
// G0's place in the question's insert.
TEST_F(BankChangesTest, TheListOfDifferencesIsWrittenAfterTheQuestion)
{
    auto c = startBanks(1);
    answerInTurn({});
    MemorySets sets = alikeSets();
    sets.sets[1].group[0] = QStringLiteral("Staged");
    // Of the three entries only the first becomes a command, parameter 0 of slot 1 = 77; box 305
    // follows with Cat2, the second entry's category, as its first insert.
    sets.changes = {{1, 0, 0, 77, true, true}, {2, 0, 5, 1, false, false}, {1, 0, 11, 9, true, false}};

    EXPECT_TRUE(fnkWriteChangeList(amp(), sets, 0));

    EXPECT_EQ(commands(), (QStringList{paramWrite(0, 1, 77)}));
    EXPECT_EQ(shown, (QList<long>{303, 305}));
    EXPECT_EQ(inserts[0], QStringLiteral("Staged G1 "));
    EXPECT_EQ(inserts[2], QStringLiteral("Cat2"));
    EXPECT_EQ(events, (QStringList{"show 2007 Now Setting...", "complete", "close"}));

    // Clearing the log and shown lets the second run, answered 7 at 303, be checked alone: it
    // returns false and sends nothing.
    sim->clearLog();
    shown.clear();
    answerInTurn({{303, {7}}});
    EXPECT_FALSE(fnkWriteChangeList(amp(), sets, 0));
    EXPECT_TRUE(commands().isEmpty());
}

// Two banks, bank 1 current in trigger mode 2, and system parameter 7 = 42, so reading the unit
// state also reads the measuring cycle.
TEST_F(BankChangesTest, TheUnitStateFillsSetZeroAndCopiesItIntoTheOthers)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.bankBits = 1;
    config.currentBank = 1;
    config.banks.clear();
    for (int b = 0; b < 2; ++b) {
        ampsim::BankPreset p;
        for (int s = 0; s < 83; ++s)
            p.items[s] = 255;
        p.items[1] = 7;
        p.params[{0, 0}] = b == 1 ? 2 : 0;   // trigger mode of the bank
        // Parameters are keyed by slot, then number: {1, 0} is parameter 0 of slot 1 and is read
        // by paramRead(0, 1).
        p.params[{1, 0}] = 100 * b + 1;
        p.params[{1, 10}] = 100 * b + 2;
        config.banks[b] = p;
    }
    config.systemParams[7] = 42;
    auto c = startCase(config, 1);
    answerInTurn({});
    MemorySets sets;

    EXPECT_TRUE(fnkReadUnitState(amp(), sets, -1));

    const QStringList sent = commands();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent[0].startsWith(QLatin1String("02018000")));
    QStringList rest;
    // After the first command come the six system settings, the current bank's trigger, parameter
    // 7 because that trigger is 2, the three items, slot 1's exchanged parameters and the process
    // time.
    for (int n = 0; n <= 5; ++n)
        rest << sysRead(n);
    rest << paramRead(0, 0) << sysRead(7) << itemRead(0) << itemRead(1) << itemRead(2) << paramRead(0, 1)
         << paramRead(10, 1) << kProcTime;
    EXPECT_EQ(sent.mid(1), rest);
    // Everything lands in set 0: current bank 1, setting 0 = 1, bank 1's trigger 2, cycle 10 from
    // 42, and slot 1's pairs from bank 1 (101 and 102).
    const MemorySets::Set& s = sets.sets[0];
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.system[0], 1);
    EXPECT_EQ(s.banks[1].trigger, 2);
    EXPECT_EQ(s.cycle, 10);
    EXPECT_EQ(s.rows.at(1).pairs, (std::vector<lnk::SlotPair>{{0, 101}, {10, 102}}));
    EXPECT_GE(s.procTime, 0);
    // The panel is refreshed once, set 0 is then copied into sets 1 and 2, and the program is not
    // ended.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(sets.copies, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
    EXPECT_EQ(appEnds, 0);
}

// A one-time refusal of sysRead(3) is passed on by the transaction's boxes; the reading then asks
// 407, where Retry starts again from sysRead(0) and Cancel takes the normal close.
TEST_F(BankChangesTest, AnAmplifierRefusalWhileReadingTheUnitStateOffersRetryOrEnd)
{
    struct Case {
        const char* name;
        long answer;   // to the reading's own message 407
        bool result;
        int closes;   // the program's normal close, which saves the settings
    };
    const Case cases[] = {
        {"Retry reads again from the start", lnk::LinkMsg::Retry, true, 0},
        {"Cancel closes the program", lnk::LinkMsg::Cancel, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = startBanks(1);
        ampsim::FaultRule once(sysRead(3).toStdString(), ampsim::FaultKind::Response, "2204");
        // count = 1 lets only the first sysRead(3) fail, so the retried pass gets through.
        once.count = 1;
        sim->addFault(once);
        // The transaction's own boxes pass the refusal on; then the reading asks.
        answerInTurn({{404, {6}}, {407, {6, c.answer}}});
        MemorySets sets;
        EXPECT_EQ(fnkReadUnitState(amp(), sets, 0), c.result);
        EXPECT_EQ(normalCloses, c.closes);
        EXPECT_EQ(appEnds, 0);
        // sysRead(0) is sent once per pass: twice after Retry, once after Cancel, which also skips
        // copying set 0 into the other sets.
        EXPECT_EQ(commands().count(sysRead(0)), c.result ? 2 : 1);
        EXPECT_EQ(sets.copies.empty(), !c.result);
    }
}

} // namespace
