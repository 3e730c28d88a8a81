#pragma once
// The transfer of the bank configuration between the amplifier system and the program's
// configuration sets: every bank read into a set before an export, every bank of a set
// written after an import, the current bank read after the user chose another, and the
// system settings. The configuration sets belong to the program's configuration model,
// which the caller hands in through lnk::BankConfigSets; the progress window, the mouse
// pointer and the questions go through the amplifier's part lnk::BankTransferHooks.
#include <QString>
#include <cstdint>
#include <vector>

namespace lnk { class Amplifier; }

namespace lnk {

// One (parameter number, value) pair of a unit slot.
struct SlotPair {
    int32_t number = 0;
    int32_t value = 0;
    bool operator==(const SlotPair&) const = default;
};

// What the transfer reads and writes of the configuration sets (0 current, 1 copy,
// 2 backup). Banks are addressed by their index 0..7.
class BankConfigSets {
public:
    virtual ~BankConfigSets() = default;

    // System setting "A" + number (0 bank bits, 1 calculation neighbour, 2 key lock,
    // 3 show digit, 4 show reverse, 5 bank switching method).
    virtual long systemSetting(int set, int number) const = 0;
    virtual void setSystemSetting(int set, int number, long value) = 0;
    virtual long ampCount(int set) const = 0;
    virtual void setAmpCount(int set, long count) = 0;
    virtual long measureCycle(int set) const = 0;
    virtual void setMeasureCycle(int set, long cycle) = 0;
    // The "A" number of the measuring-cycle parameter.
    virtual long measureCycleNumber(int set) const = 0;
    virtual long currentBank(int set) const = 0;
    virtual void setCurrentBank(int set, long number) = 0;
    // Trigger mode of the set's current bank (-1 when the bank is not found).
    virtual long currentTrigger(int set) const = 0;
    virtual void setProcessTime(int set, long time) = 0;
    virtual QString groupText(int set, int index) const = 0;

    // Trigger mode of a bank (-1: the bank is not exchanged).
    virtual long bankTriggerMode(int set, int bank) const = 0;
    // Number of slots exchanged for the bank, from slot 0.
    virtual int exchangedSlots(int set, int bank) const = 0;
    virtual long slotItem(int set, int bank, int slot) const = 0;
    virtual void setSlotItem(int set, int bank, int slot, long item) = 0;
    // Parameter numbers read for the slot's item, in key order (filter flag 0); empty
    // when the item has no definition.
    virtual std::vector<int32_t> readableKeys(int set, int bank, int slot) const = 0;
    virtual void setSlotPairs(int set, int bank, int slot, const std::vector<SlotPair>& pairs) = 0;
    // The stored pairs whose key definition exists and has filter flag 0.
    virtual std::vector<SlotPair> writablePairs(int set, int bank, int slot) const = 0;

    // The category tables of the set's current bank, addressed by slot.
    // False when the slot belongs to no category of the current bank.
    virtual bool tableRowOfSlot(int set, int slot) const = 0;
    // Row of the slot: unit = slot, no pairs, the item given.
    virtual void setTableRow(int set, int slot, long item) = 0;
    // Parameter numbers read for the row's item (filter flag 0); empty when unknown.
    virtual std::vector<int32_t> tableRowKeys(int set, int slot) const = 0;
    virtual void setTableRowPairs(int set, int slot, const std::vector<SlotPair>& pairs) = 0;
    // Copies the tables into the set's current bank; false after a reported error.
    virtual bool tablesToCurrentBank(int set) = 0;
};

// The window side of a transfer, handed to the program's amplifier (amplifier.h). Without
// it a transfer shows no window.
class BankTransferHooks {
public:
    virtual ~BankTransferHooks() = default;
    // Shows the progress window with the caption text id and the content line, at 1 %.
    virtual void showProgress(long captionTextId, const QString& content) = 0;
    // One step of the progress window.
    virtual void stepProgress() = 0;
    // Raises the progress by 100 and steps twice, so that the bar shows 100 %.
    virtual void completeProgress() = 0;
    virtual void closeProgress() = 0;
    // Hourglass on (true) or the pointer as it was (false).
    virtual void hourglass(bool busy) = 0;
    // The bank panel shows configuration set 0 again.
    virtual void refreshPanel() = 0;
};

// Names of the steps written to the communication log.
namespace BankStep {
inline const QString ReadSystem = QStringLiteral("システム設定の取得");
inline const QString WriteSystem = QStringLiteral("システム設定の更新");
inline const QString ReadMethod = QStringLiteral("バンク切り替え方式の取得");
inline const QString MethodOff = QStringLiteral("バンク切り替え方式を「無効」にする");
inline const QString SwitchBank = QStringLiteral("バンク切り替え");
inline const QString ReadItems = QStringLiteral("ユニット情報の取得");
inline const QString WriteItems = QStringLiteral("ユニット情報の更新");
inline const QString ReadParams = QStringLiteral("パラメータ情報の取得");
inline const QString WriteParams = QStringLiteral("パラメータ情報の更新");
inline const QString RestoreBank = QStringLiteral("カレントバンクを元に戻す");
inline const QString RestoreMethod = QStringLiteral("バンク切り替え方式を元に戻す");
inline const QString ChangeBank = QStringLiteral("カレントバンクを変更する");
} // namespace BankStep

// Reads the bank switching method (A005) into method; the response code.
QString readSwitchingMethod(lnk::Amplifier& amp, long& method);
// Reads which bank the amplifier system has current ("8000" of the unit).
QString readSystemBank(lnk::Amplifier& amp, long& bank);

// The window side of the transfers, through the link's BankTransferHooks.
void transferHourglass(lnk::Amplifier& amp, bool busy);
void showTransferProgress(lnk::Amplifier& amp, long captionTextId, const QString& content);
void stepTransferProgress(lnk::Amplifier& amp);
void completeTransferProgress(lnk::Amplifier& amp);
void closeTransferProgress(lnk::Amplifier& amp);

// System setting "A" + number of the unit (slot 0, byte form); the response code.
QString readSystemSetting(lnk::Amplifier& amp, long number, long& value);
QString writeSystemSetting(lnk::Amplifier& amp, long number, long value);
// A "C" parameter of a slot in the long form (8 hexadecimal digits).
QString writeSlotParamLong(lnk::Amplifier& amp, int32_t number, int slot, int32_t value);

// Writes a step name to the communication log when the log is on.
void logBankStep(lnk::Amplifier& amp, const QString& step);

// Slot visits between two progress steps when every bank is exchanged.
int progressStride(long bankBits);

// Writes the system settings and every bank of the set as fnkBankConfigToAmps does:
// after message 303 when ask is true, under the progress caption text given, stepping
// the progress every stride-th slot visit (0: by the bank count, progressStride).
bool writeEveryBank(lnk::Amplifier& amp, BankConfigSets& sets, int set, bool ask, long caption, int stride);

} // namespace lnk

// The amplifier's bank-write mode (SystemImage::gIntBankWriteMode): 2 makes
// fnkWriteSystemSettings write every system setting.
bool fnkBankConfigFromAmps(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkBankConfigToAmps(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkReadCurrentBank(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkReadSystemSettings(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkWriteSystemSettings(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkReadExtraSysParam(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
bool fnkWriteExtraSysParam(lnk::Amplifier& amp, lnk::BankConfigSets& sets, int set);
