/*
 * Gives the bank-transfer tests an in-memory model, command builders and an emulator fixture.
 * MemorySets implements lnk::BankChangeSets over plain arrays and records what the code under test
 * does to it: which categories were checked, which sets were copied and how often tables were
 * copied. The free helpers build the exact command texts the emulator logs, so a test can list an
 * expected stream and compare it with commands(). BankTransferTest starts the emulator with a
 * chosen bank layout, points bankTransferPart at its Progress recorder, and resets the link's
 * globals and log before each test. It then gives tests the sent commands, the logged steps, the
 * box inserts and the progress events.
 */
#pragma once
// What the tests of the bank transfers share: an in-memory configuration model, the
// command texts they send, and the emulator fixture with the progress and log recorders.
#include "link/bank_changes.h"
#include "link/bank_transfer.h"
#include "link/comm_log.h"
#include "platform/codec.h"
#include "platform/paths.h"
#include "test_support/read_all_emulator.h"
#include "test_support/temp_program_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <set>

namespace banktest {

// An in-memory configuration model: three sets, each with eight banks of 83 units and a
// table of the current bank's rows. Item 7 carries the parameters 0 and 10, item 9 the
// parameter 3, and both define parameter 11, which is held in the configuration only;
// other items have no definition. Slots 0, 1 and 2 are the only rows of the categories
// 0, 1 and 2; the categories 3 to 5 have no rows.
class MemorySets : public lnk::BankChangeSets {
public:
    struct Slot {
        // 255 is the item of an unfilled slot; rowItem returns the same for a slot without a row.
        long item = 255;
        std::vector<lnk::SlotPair> pairs;
    };
    struct Bank {
        long trigger = 0;
        // 83 units per bank, the same slot count the emulator presets fill.
        std::array<Slot, 83> units;
    };
    struct Set {
        std::array<long, 6> system{};
        // procTime starts at -1 so a test can tell a time that was read (>= 0) from none.
        long ampCount = 1, cycle = 0, cycleNumber = 7, current = 0, procTime = -1;
        QString group[2] = {QStringLiteral("G0"), QStringLiteral("G1")};
        std::array<Bank, 8> banks;
        std::map<int, Slot> rows;   // current-bank table rows by slot
        // Counts calls of tablesToCurrentBank on this set.
        int tablesCopied = 0;
    };
    std::array<Set, 3> sets;
    int exchanged = 3;   // units exchanged per bank
    std::set<int> failingCategories;           // their value check fails
    // Categories in the order categoryValuesPass was asked about them.
    std::vector<int> checkedCategories;
    std::vector<std::pair<int, int>> copies;   // (from, to)
    // Returned unchanged by changedParams.
    std::vector<lnk::ChangedParam> changes;

    // The parameter numbers an item carries; 11 is not listed, so only rowParams treats it
    // specially.
    static std::vector<int32_t> keysOf(long item)
    {
        if (item == 7)
            return {0, 10};
        if (item == 9)
            return {3};
        return {};
    }

    long systemSetting(int s, int n) const override { return sets[s].system[n]; }
    void setSystemSetting(int s, int n, long v) override { sets[s].system[n] = v; }
    long ampCount(int s) const override { return sets[s].ampCount; }
    void setAmpCount(int s, long c) override { sets[s].ampCount = c; }
    long measureCycle(int s) const override { return sets[s].cycle; }
    void setMeasureCycle(int s, long c) override { sets[s].cycle = c; }
    long measureCycleNumber(int s) const override { return sets[s].cycleNumber; }
    long currentBank(int s) const override { return sets[s].current; }
    void setCurrentBank(int s, long n) override { sets[s].current = n; }
    long currentTrigger(int s) const override { return sets[s].banks[sets[s].current].trigger; }
    void setProcessTime(int s, long t) override { sets[s].procTime = t; }
    QString groupText(int s, int i) const override { return sets[s].group[i]; }
    long bankTriggerMode(int s, int b) const override { return sets[s].banks[b].trigger; }
    // Three for every set and bank, so slots 0 to 2 are the ones exchanged.
    int exchangedSlots(int, int) const override { return exchanged; }
    long slotItem(int s, int b, int slot) const override { return sets[s].banks[b].units[slot].item; }
    void setSlotItem(int s, int b, int slot, long item) override { sets[s].banks[b].units[slot].item = item; }
    std::vector<int32_t> readableKeys(int s, int b, int slot) const override
    {
        return keysOf(sets[s].banks[b].units[slot].item);
    }
    void setSlotPairs(int s, int b, int slot, const std::vector<lnk::SlotPair>& p) override
    {
        sets[s].banks[b].units[slot].pairs = p;
    }
    // Pairs {3, 30} and {99, 5} yield only {3, 30}.
    std::vector<lnk::SlotPair> writablePairs(int s, int b, int slot) const override
    {
        std::vector<lnk::SlotPair> out;
        for (const lnk::SlotPair& p : sets[s].banks[b].units[slot].pairs)
            if (p.number != 99)   // 99: a pair without a definition
                out.push_back(p);
        return out;
    }
    bool tableRowOfSlot(int, int slot) const override { return slot < exchanged; }
    // Replacing the row clears its pairs, so setTableRowPairs has to follow setTableRow for the
    // same slot.
    void setTableRow(int s, int slot, long item) override { sets[s].rows[slot] = Slot{item, {}}; }
    std::vector<int32_t> tableRowKeys(int s, int slot) const override { return keysOf(sets[s].rows.at(slot).item); }
    void setTableRowPairs(int s, int slot, const std::vector<lnk::SlotPair>& p) override { sets[s].rows[slot].pairs = p; }
    // Always succeeds; the count lets a test check how many banks received the tables.
    bool tablesToCurrentBank(int s) override
    {
        ++sets[s].tablesCopied;
        return true;
    }

    QString categoryName(int, int c) const override { return QStringLiteral("Cat%1").arg(c); }
    // Categories 0 to 2 each have one row, at slot c; categories 3 to 5 have none and start at
    // slot 3.
    int categoryRows(int, int c) const override { return c < 3 ? 1 : 0; }
    int categoryFirstSlot(int, int c) const override { return c < 3 ? c : 3; }
    long rowItem(int s, int c, int row) const override
    {
        // A slot without a row reads as item 255.
        const auto it = sets[s].rows.find(categoryFirstSlot(s, c) + row);
        return it == sets[s].rows.end() ? 255 : it->second.item;
    }
    std::vector<lnk::RowParam> rowParams(int s, int c, int row) const override
    {
        std::vector<lnk::RowParam> out;
        const auto it = sets[s].rows.find(categoryFirstSlot(s, c) + row);
        if (it == sets[s].rows.end())
            return out;
        const std::vector<int32_t> keys = keysOf(it->second.item);
        for (const lnk::SlotPair& p : it->second.pairs) {
            const bool exchanged = std::find(keys.begin(), keys.end(), p.number) != keys.end();
            // The third field is true for an exchanged key or for parameter 11 on an item with
            // keys. Item 7 with {0,1}, {10,2} and {11,5} gives (0,1,true,true), (10,2,true,true)
            // and (11,5,true,false); on item 100, parameter 11 would give false, false.
            out.push_back({p.number, p.value, exchanged || (p.number == 11 && !keys.empty()), exchanged});
        }
        return out;
    }
    bool categoryValuesPass(int, int c) override
    {
        // Every call is recorded, whether it passes or not.
        checkedCategories.push_back(c);
        return failingCategories.count(c) == 0;
    }
    void copySet(int from, int to) override
    {
        copies.emplace_back(from, to);
        // The whole set is copied, banks and rows included.
        sets[to] = sets[from];
    }
    std::vector<lnk::ChangedParam> changedParams() const override { return changes; }
    // Sets the trigger of whichever bank is current in that set.
    void setCurrentTriggerMode(int s, long mode) override { sets[s].banks[sets[s].current].trigger = mode; }
};

// Uppercase hex, zero-padded to at least n digits: hex(10, 3) gives 00A; a longer value is not
// cut.
inline QString hex(long v, int n)
{
    return QStringLiteral("%1").arg(v, n, 16, QLatin1Char('0')).toUpper();
}
// byteText(2) gives 0200.
inline QString byteText(long v) { return hex(v, 2) + QStringLiteral("00"); }
// slotTail(1) gives 01008001.
inline QString slotTail(int slot) { return hex(slot, 2) + QStringLiteral("008001"); }
inline QString sysRead(int n) { return QStringLiteral("0201A") + hex(n, 3) + slotTail(0); }
inline QString sysWrite(int n, long v) { return QStringLiteral("0202A") + hex(n, 3) + slotTail(0) + byteText(v); }
inline QString select(long b) { return QStringLiteral("0202800000008001") + byteText(b); }
inline QString itemRead(int s) { return QStringLiteral("02018001") + slotTail(s); }
inline QString itemWrite(int s, long v) { return QStringLiteral("02028001") + slotTail(s) + byteText(v); }
inline QString paramRead(int n, int s) { return QStringLiteral("0201C") + hex(n, 3) + slotTail(s); }
// The value takes eight hex digits: paramWrite(0, 1, 50) ends in 00000032.
inline QString paramWrite(int n, int s, long v) { return QStringLiteral("0202C") + hex(n, 3) + slotTail(s) + hex(v, 8); }
inline const QString kProcTime = QStringLiteral("0101810000000001");

class BankTransferTest : public readtest::EmulatorFixture {
protected:
    void SetUp() override
    {
        EmulatorFixture::SetUp();
        // Bank transfers report their progress to this fixture's recorder.
        bankTransferPart = &progress;
        // Clears the link's globals so nothing from an earlier test carries over.
        lnk::resetBankChangeGlobals();
        lnk::resetCommLogGlobals();
        // The link is made with the emulator: the main program's log, by its name.
        QFile::remove(plat::programFile(QStringLiteral("VeltLog.txt")));
    }

    // An emulator with 2^bits banks; bank b holds item 7 in slot 1 (parameters 0 and 10
    // = 100 b + 1 and 100 b + 2), item 100 in slot 2 and nothing in slot 0.
    [[nodiscard]] Case startBanks(int bits, int currentBank = 0)
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.bankBits = bits;
        config.currentBank = currentBank;
        config.banks.clear();
        // 1 << bits banks: bits 0 to 3 give 1, 2, 4 or 8 banks.
        for (int b = 0; b < (1 << bits); ++b) {
            ampsim::BankPreset p;
            for (int s = 0; s < 83; ++s)
                p.items[s] = 255;
            p.items[1] = 7;
            p.items[2] = 100;
            p.params[{1, 0}] = 100 * b + 1;
            p.params[{1, 10}] = 100 * b + 2;
            config.banks[b] = p;
        }
        start(config, 1);
        // Communication logging is turned on only when start produced a link; logSteps reads that
        // log back.
        if (link)
            amp().image().gLngCommLog = 1;
        // [[nodiscard]]: tests keep the returned Case for the length of the check.
        return Case(*this);
    }

    // The emulator's log grows until sim->clearLog(), so a test sees every command since start.
    QStringList commands() const
    {
        QStringList out;
        for (const std::string& c : sim->commands())
            out << QString::fromStdString(c);
        return out;
    }

    // The step names written to the log, without the exchanges.
    QStringList logSteps() const
    {
        QFile f(lnk::commLogPath(*link));
        // A missing log file gives an empty list.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            // section keeps the text from the third space-separated field onward; lines whose text
            // starts with [ are skipped.
            const QString text = plat::fromAnsi(line.trimmed()).section(QLatin1Char(' '), 2);
            if (!text.isEmpty() && !text.startsWith(QLatin1String("[")))
                out << text;
        }
        return out;
    }

    // Answers 6 to every box while recording its id and both inserts.
    void answerYes()
    {
        boxAnswer = [this](long id, const QString& a, const QString& b) {
            shown.append(id);
            inserts << a << b;
            return long{6};
        };
    }

    testsupport::TempProgramFolder dir;   // QEL_PROGRAM_DIR while the test runs
    // Progress texts in order: show with id and text, complete, close.
    QStringList events;
    // Two entries per box, its two inserts.
    QStringList inserts;
    // Counts stepProgress calls; refreshed counts refreshPanel calls.
    int steps = 0;
    int refreshed = 0;
    // Records the progress window's steps and the bank panel's refreshes.
    struct Progress final : lnk::BankTransferHooks {
        explicit Progress(BankTransferTest& t) : t_(t) {}
        void showProgress(long id, const QString& text) override
        {
            t_.events << QStringLiteral("show %1 %2").arg(id).arg(text);
        }
        void stepProgress() override { ++t_.steps; }
        void completeProgress() override { t_.events << QStringLiteral("complete"); }
        void closeProgress() override { t_.events << QStringLiteral("close"); }
        void hourglass(bool) override {}
        void refreshPanel() override { ++t_.refreshed; }
        // Refers back to the fixture that owns this member, so it lives exactly as long as the
        // recorder.
        BankTransferTest& t_;
    } progress{*this};
};

} // namespace banktest
