// The bank-configuration transfer against the emulator: the exact request stream for
// 1, 2, 4 and 8 banks in both directions, the step names in the communication log, the
// restore after a failure while bank switching is off, and the system-settings rules.
#include "link/amplifier.h"
#include "link/bank_transfer.h"
#include "link/comm_log.h"
#include "platform/codec.h"
#include "bank_transfer_support.h"

namespace {

using namespace banktest;

// The parameter is the number of bank bits; 0 to 3 cover 1, 2, 4 and 8 banks.
class BankCountTest : public BankTransferTest, public ::testing::WithParamInterface<int> {};

// Reads every bank with the last one current; with more than one bank, bank 1 has trigger -1 and
// is selected but not read.
TEST_P(BankCountTest, ReadingEveryBankSendsTheStreamLogsTheStepsAndFillsTheSet)
{
    const int bits = GetParam();
    const int banks = 1 << bits;
    auto c = startBanks(bits, banks - 1);
    MemorySets sets;
    sets.sets[0].current = banks - 1;
    if (banks > 1)
        sets.sets[0].banks[1].trigger = -1;   // selected, not read

    ASSERT_TRUE(fnkBankConfigFromAmps(amp(), sets, 0));

    QStringList expected;
    for (int n = 0; n <= 5; ++n)
        expected << sysRead(n);
    // Before the banks, setting 5 is read once more and written as 0, logged as ReadMethod and
    // MethodOff.
    expected << sysRead(5) << sysWrite(5, 0);
    QStringList logged{lnk::BankStep::ReadSystem, lnk::BankStep::ReadMethod, lnk::BankStep::MethodOff};
    for (int b = 0; b < banks; ++b) {
        expected << select(b);
        logged << lnk::BankStep::SwitchBank;
        if (b == 1)
            continue;
        expected << itemRead(0) << itemRead(1) << itemRead(2) << paramRead(0, 1) << paramRead(10, 1);
        logged << lnk::BankStep::ReadItems << lnk::BankStep::ReadParams;
    }
    // Afterwards the last bank is selected again, setting 5 is restored to the value read, 0, and
    // the process time is read.
    expected << select(banks - 1) << sysWrite(5, 0) << kProcTime;
    logged << lnk::BankStep::RestoreBank << lnk::BankStep::RestoreMethod;
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(logSteps(), logged);

    const MemorySets::Set& s = sets.sets[0];
    EXPECT_EQ(s.system[0], bits);
    EXPECT_EQ(s.current, banks - 1);
    EXPECT_EQ(s.banks[0].units[1].item, 7);
    EXPECT_EQ(s.banks[0].units[1].pairs, (std::vector<lnk::SlotPair>{{0, 1}, {10, 2}}));
    // The bank checked for parameter 10: with two banks bank 1 is skipped, so bank 0 (value 2);
    // with eight banks, bank 7 (702).
    const int last = banks == 2 ? 0 : banks - 1;   // bank 1 is not read
    ASSERT_EQ(s.banks[last].units[1].pairs.size(), 2u);
    EXPECT_EQ(s.banks[last].units[1].pairs[1].value, 100 * last + 2);
    if (banks > 1) {
        EXPECT_EQ(s.banks[1].units[1].item, 255);
    }
    EXPECT_EQ(s.banks[0].units[2].item, 100);
    EXPECT_TRUE(s.banks[0].units[2].pairs.empty());
    // The process time lands in set 1 even though the read fills set 0.
    EXPECT_GE(sets.sets[1].procTime, 0);
    EXPECT_EQ(events.first(), QStringLiteral("show 2006 Now Saving..."));
    EXPECT_EQ(events.mid(1), (QStringList{"complete", "close"}));
    // Steps are visits divided by the stride: for bits 2, three read banks × 3 × 2 = 18, and 18 /
    // 7 = 2 in integer division.
    const int visits = (banks - (banks > 1 ? 1 : 0)) * 3 * 2;
    EXPECT_EQ(steps, visits / lnk::progressStride(bits));
}

// Writes from set 1: every bank's slot 0 gets item 9 with parameter 3 = 30 + b and an undefined
// pair 99, and slot 1 gets item 254.
TEST_P(BankCountTest, WritingEveryBankSendsTheStreamAndLeavesTheBanksInTheAmplifiers)
{
    const int bits = GetParam();
    const int banks = 1 << bits;
    auto c = startBanks(bits);
    answerYes();
    MemorySets sets;
    MemorySets::Set& s = sets.sets[1];
    s.system = {bits, 0, 1, 0, 0, 0};
    for (int b = 0; b < banks; ++b) {
        s.banks[b].units[0].item = 9;
        s.banks[b].units[0].pairs = {{3, 30 + b}, {99, 5}};
        s.banks[b].units[1].item = 254;
    }

    ASSERT_TRUE(fnkBankConfigToAmps(amp(), sets, 1));

    QStringList expected;
    for (int n = 0; n <= 5; ++n)
        expected << sysWrite(n, s.system[n]);
    expected << sysRead(5) << sysWrite(5, 0);
    // Per bank: a select, three items (slot 2 is unset, so 255) and only parameter 3 of slot 0;
    // pair 99 is dropped and item 254 has no keys.
    for (int b = 0; b < banks; ++b)
        expected << select(b) << itemWrite(0, 9) << itemWrite(1, 254) << itemWrite(2, 255) << paramWrite(3, 0, 30 + b);
    // The write ends by selecting bank 0, the bank that was current at start.
    expected << select(0) << sysWrite(5, 0) << kProcTime;
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(shown, (QList<long>{303, 301}));
    // The question names both groups in its one insert.
    EXPECT_EQ(inserts.mid(0, 2), (QStringList{"G0 G1 ", ""}));
    // A full write leaves write mode 2 in the image.
    EXPECT_EQ(amp().image().gIntBankWriteMode, 2);
    sim->withDevice([&](ampsim::Device& d) {
        EXPECT_EQ(d.bank(banks - 1).items[0], 9);
        EXPECT_EQ(d.bank(banks - 1).slotParams.at({0, 3}), 30 + banks - 1);
        EXPECT_EQ(d.systemParam(2), 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Banks, BankCountTest, ::testing::Values(0, 1, 2, 3));

TEST_F(BankTransferTest, ProgressStrideFollowsTheBankCount)
{
    EXPECT_EQ(lnk::progressStride(0), 2);
    EXPECT_EQ(lnk::progressStride(1), 3);
    EXPECT_EQ(lnk::progressStride(2), 7);
    EXPECT_EQ(lnk::progressStride(3), 13);
}

TEST_F(BankTransferTest, AnsweringNoSendsNothing)
{
    // With the fixture's default answer, question 303 is shown and the write returns false before
    // any command is sent.
    auto c = startBanks(1);
    MemorySets sets;
    EXPECT_FALSE(fnkBankConfigToAmps(amp(), sets, 1));
    EXPECT_TRUE(commands().isEmpty());
    EXPECT_EQ(shown, (QList<long>{303}));
}

TEST_F(BankTransferTest, AFailureWhileSwitchingIsOffRestoresTheBankAndTheMethod)
{
    // Four banks, bank 2 current, and method 3 on the device.
    auto c = startBanks(2, 2);
    sim->withDevice([](ampsim::Device& d) { d.setSystemParam(5, 3); });
    ampsim::FaultRule rule(paramRead(10, 1).toStdString(), ampsim::FaultKind::Response, "2203");
    rule.skip = 1;   // bank 1's read fails
    sim->addFault(rule);
    // The response message is answered OK, message 407 Cancel.
    int answers = 0;
    boxAnswer = [&](long id, const QString&, const QString&) {
        shown.append(id);
        // The first box is answered 1, every later one 2.
        return long{++answers == 1 ? 1 : 2};
    };
    MemorySets sets;
    sets.sets[0].current = 2;

    EXPECT_FALSE(fnkBankConfigFromAmps(amp(), sets, 0));

    const QStringList sent = commands();
    ASSERT_GE(sent.size(), 3);
    // After the failure, the last two commands restore bank 2 and method 3, and the process time
    // is never read.
    EXPECT_EQ(sent.mid(sent.size() - 2), (QStringList{select(2), sysWrite(5, 3)}));
    EXPECT_FALSE(sent.contains(kProcTime));
    EXPECT_EQ(sets.sets[0].current, 2);
    EXPECT_EQ(logSteps().mid(logSteps().size() - 2),
              (QStringList{lnk::BankStep::RestoreBank, lnk::BankStep::RestoreMethod}));
    EXPECT_EQ(events.last(), QStringLiteral("close"));
    sim->withDevice([](ampsim::Device& d) {
        EXPECT_EQ(d.currentBank(), 2);
        EXPECT_EQ(d.systemParam(5), 3);
    });
}

TEST_F(BankTransferTest, AFailedBankCountReadFailsTheSystemSettingsRead)
{
    auto c = startBanks(1);
    // The bank-count read fails, so set 0's count stays 3 and the full read stops before switching
    // the method off.
    sim->addFault(ampsim::FaultRule(sysRead(0).toStdString(), ampsim::FaultKind::Response, "2205"));
    MemorySets sets;
    sets.sets[0].system[0] = 3;
    EXPECT_FALSE(fnkReadSystemSettings(amp(), sets, 0));
    EXPECT_EQ(sets.sets[0].system[0], 3);
    EXPECT_FALSE(fnkBankConfigFromAmps(amp(), sets, 0));
    EXPECT_FALSE(commands().contains(sysWrite(5, 0)));
}

TEST_F(BankTransferTest, AFailedProcessTimeReadKeepsTheStoredTime)
{
    auto c = startBanks(0);
    sim->addFault(ampsim::FaultRule(kProcTime.toStdString(), ampsim::FaultKind::Response, "2205"));
    MemorySets sets;
    sets.sets[1].procTime = 123;
    // A failed process-time read does not fail the transfer; set 1 keeps 123.
    EXPECT_TRUE(fnkBankConfigFromAmps(amp(), sets, 0));
    EXPECT_EQ(sets.sets[1].procTime, 123);
}

TEST_F(BankTransferTest, SystemSettingsWriteOnlyTheDifferencesOutsideModeTwo)
{
    auto c = startBanks(1);
    MemorySets sets;
    sets.sets[1].system = {1, 0, 1, 0, 0, 0};
    sets.sets[0].system = {1, 0, 0, 0, 0, 0};
    // In mode 0 only setting 2, the one that differs, is written and the mode stays 0; once the
    // bank count differs, all six settings go out and the mode becomes 2.
    amp().image().gIntBankWriteMode = 0;
    EXPECT_TRUE(fnkWriteSystemSettings(amp(), sets, 1));
    EXPECT_EQ(commands(), (QStringList{sysWrite(2, 1)}));
    EXPECT_EQ(amp().image().gIntBankWriteMode, 0);
    sim->clearLog();
    sets.sets[1].system[0] = 2;
    EXPECT_TRUE(fnkWriteSystemSettings(amp(), sets, 1));
    EXPECT_EQ(commands(), (QStringList{sysWrite(0, 2), sysWrite(1, 0), sysWrite(2, 1), sysWrite(3, 0),
                                       sysWrite(4, 0), sysWrite(5, 0)}));
    EXPECT_EQ(amp().image().gIntBankWriteMode, 2);
}

TEST_F(BankTransferTest, TheMeasuringCycleIsExchangedOnlyInTriggerModeTwo)
{
    auto c = startBanks(0);
    sim->withDevice([](ampsim::Device& d) { d.setSystemParam(7, 42); });
    MemorySets sets;
    // With trigger 0 in the current bank, nothing is exchanged.
    EXPECT_TRUE(fnkReadExtraSysParam(amp(), sets, 0));
    EXPECT_TRUE(commands().isEmpty());
    sets.sets[0].banks[0].trigger = 2;
    EXPECT_TRUE(fnkReadExtraSysParam(amp(), sets, 0));
    EXPECT_EQ(sets.sets[0].cycle, 10);   // 42 / 4 = 10.5, to even
    sets.sets[0].cycle = 25;
    // The log is not cleared, so sysRead(7) is the earlier read; the write adds only sysWrite(7,
    // 100), which is 25 × 4.
    EXPECT_TRUE(fnkWriteExtraSysParam(amp(), sets, 0));
    EXPECT_EQ(commands(), (QStringList{sysRead(7), sysWrite(7, 100)}));
}

TEST_F(BankTransferTest, ReadingTheCurrentBankMarksAnUnreadableSlotAndGoesOn)
{
    auto c = startBanks(1, 1);
    int calls = 0;
    // The second box is answered 4, the others 1.
    boxAnswer = [&](long id, const QString&, const QString&) {
        shown.append(id);
        return long{++calls == 2 ? 4 : 1};
    };
    ampsim::FaultRule once(itemRead(0).toStdString(), ampsim::FaultKind::Response, "2206");
    // Only the first itemRead(0) fails.
    once.count = 1;
    sim->addFault(once);
    MemorySets sets;
    sets.sets[0].current = 1;
    EXPECT_TRUE(fnkReadCurrentBank(amp(), sets, 0));
    // The unreadable slot 0 is marked 254 and reading goes on to slot 1, which gets bank 1's
    // values.
    EXPECT_EQ(sets.sets[0].rows.at(0).item, 254);
    EXPECT_EQ(sets.sets[0].rows.at(1).item, 7);
    EXPECT_EQ(sets.sets[0].rows.at(1).pairs, (std::vector<lnk::SlotPair>{{0, 101}, {10, 102}}));
    // The table is copied into the current bank once, and the log holds only the item and
    // parameter steps.
    EXPECT_EQ(sets.sets[0].tablesCopied, 1);
    EXPECT_EQ(logSteps(), (QStringList{lnk::BankStep::ReadItems, lnk::BankStep::ReadParams}));
}

} // namespace
