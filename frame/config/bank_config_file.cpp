// Reader and writer of the bank configuration file.
#include "frame/config/bank_config_file.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_index.h"
#include "frame/config/app_config_ini.h"
#include "frame/config/bank_file_check.h"
#include "frame/config/config_read_check.h"
#include "frame/core/messages.h"
#include "frame/core/write_refusal.h"
#include "link/system_image.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <map>
#include <memory>

const QString kDefaultPosFileName = QStringLiteral("ObjectInfoLast.ini");

namespace {

// Why the last write of a bank file failed, in the run's language ("" after a write).
QString& writeFailure()
{
    static QString failure;
    return failure;
}

// The keys of the format each bank file held when it was last read or written here, by
// absolute path: a write that would leave fewer keys keeps the file as it was and tells the user.
std::map<QString, int>& entriesRead()
{
    static std::map<QString, int> entries;
    return entries;
}

QString pathKey(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The parts of a set that a read changes, put back when the banks read show damage.
struct SetBefore {
    SetBefore(const typAppConfig& r, const BankArray& b, const CfgTables& tables)
        : record(r), banks(b), hadTables(!tables.empty())
    {
        if (hadTables)
            for (int c = 0; c < kCategoryCount; ++c)
                rows[c] = tables[0].typCategory[c].typRow;
    }
    void restore(typAppConfig& r, BankArray& b, CfgTables& tables) const
    {
        r = record;
        b = banks;
        if (!hadTables) {
            tables.clear();
            return;
        }
        for (int c = 0; c < kCategoryCount; ++c)
            tables[0].typCategory[c].typRow = rows[c];
    }

    typAppConfig record;
    BankArray banks;
    bool hadTables;
    std::array<std::array<typBankUnit, kSlotCount>, kCategoryCount> rows;
};

// Reads the file's bytes and looks for the signs of damage; a damaged or unreadable
// file is noted for the caller's message. The keys it holds come back in entries.
bool wholeBankFile(const QString& path, int& entries)
{
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok) {
        cfg::noteUnreadable(path);
        return false;
    }
    const cfg::BankFileCheck check = cfg::checkBankFileBytes(read.bytes);
    if (check.damage) {
        cfg::noteDamaged(path, check.damage);
        return false;
    }
    entries = check.entries;
    return true;
}

using cfgini::readKey;
using cfgini::readList;
using cfgini::toLong;

// A required header key: missing, or empty once its text is cut at a NUL character,
// ends the read. What is written back from an empty value would read as missing.
bool readRequired(const QString& path, const QString& section, const QString& key, QString& value)
{
    if (readKey(path, section, key, value) && !value.isEmpty())
        return true;
    cfg::noteMissingKey(path, section, key);
    return false;
}

QString twoDigitIndex(int32_t n)
{
    return plat::vbFormat(n, QStringLiteral("00"));
}

QString bankSection(int32_t index)
{
    return QStringLiteral("B") + twoDigitIndex(index);
}

QString unitSection(int32_t bankIndex, int32_t slot)
{
    return bankSection(bankIndex) + QStringLiteral("-U") + twoDigitIndex(slot);
}

QString numberText(int64_t n)
{
    return plat::vbStr(n);
}

void clearSlot(typBankUnit& unit, int32_t slotNumber)
{
    unit.lngUnit = slotNumber;
    unit.lngItem = slotNumber;
    unit.lngPairCount = 0;
    unit.strReplaceString.clear();
    for (auto& pair : unit.lngPair)
        pair = {-1, -1};
}

void clearBank(typBank& bank)
{
    bank.lngNumber = -1;
    bank.strName.clear();
    bank.lngTriggerMode = -1;
    bank.lngTriggerDetect = -1;
    bank.lngTriggerCh = -1;
    bank.lngTriggerLevel = -1;
    bank.lngTriggerParam5 = -1;
    for (typBankUnit& unit : bank.typUnit)
        clearSlot(unit, ItemNone);
    bank.typUnit[kFixedSlot].lngUnit = kFixedSlot;
    bank.typUnit[kFixedSlot].lngItem = ItemNoParams;
}

// The optional trigger keys and name of a bank section.
void readBankKeys(const QString& path, const QString& section, typBank& bank)
{
    QString value;
    if (readKey(path, section, QStringLiteral("Name"), value))
        bank.strName = value;
    const std::pair<const char*, int32_t*> triggerKeys[] = {
        {"TriggerMode", &bank.lngTriggerMode}, {"TriggerDetect", &bank.lngTriggerDetect},
        {"TriggerCh", &bank.lngTriggerCh}, {"TriggerLevel", &bank.lngTriggerLevel}};
    for (const auto& [key, field] : triggerKeys)
        if (readKey(path, section, QLatin1String(key), value))
            *field = toLong(value);
}

// One unit section into slot m of the bank; a section without Item leaves the slot.
void readUnitSection(const QString& path, const QString& section, int32_t slot, typBankUnit& unit)
{
    QString value;
    if (!readKey(path, section, QStringLiteral("Item"), value))
        return;
    unit.lngItem = toLong(value);
    unit.lngUnit = slot;
    QStringList numbers;
    const int count = readList(path, section, QStringLiteral("ParamNumber"), numbers);
    if (count > kPairCount)
        cfgidx::subscriptError();
    unit.lngPairCount = count;
    for (int p = 0; p < count; ++p)
        unit.lngPair[p][0] = toLong(numbers[p]);
    QStringList values;
    const int valueCount = readList(path, section, QStringLiteral("ParamValue"), values);
    if (valueCount > kPairCount)
        cfgidx::subscriptError();
    for (int p = 0; p < valueCount; ++p)
        unit.lngPair[p][1] = toLong(values[p]);
    unit.strReplaceString.clear();
    readKey(path, section, QStringLiteral("ReplaceString"), unit.strReplaceString);
}

// Whether the writer writes a unit of the bank that the next read takes: a slot in use,
// not the fixed one, in the layout of the current bank's trigger mode, with an Item of
// 0 or more (one below 0 is written empty).
bool keepsAUnit(const typAppConfig& rec, int32_t bankIndex, const typBank& bank)
{
    for (int32_t m = 0; m < kSlotCount; ++m) {
        const typBankUnit& unit = bank.typUnit[m];
        if (m != kFixedSlot && unit.lngUnit != ItemNone && unit.lngItem >= 0
            && fnkFindCategory(rec.lngGroupIndex, bankIndex, m, SetCurrent) >= 0)
            return true;
    }
    return false;
}

QString resolve(const QString& fileName, bool relative)
{
    return relative ? plat::programFile(fileName) : fileName;
}

// A byte of the file: not a number is a type mismatch, outside 0..255 an overflow.
uint8_t toByteStrict(const QString& text)
{
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    const auto b = plat::vbCByte(plat::vbVal(t));
    if (!b)
        throw plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"));
    return *b;
}

} // namespace

namespace {

// Names of the program folder's own files (compared without case): a view file must
// never be written over one of them, whatever a bank file names.
bool isProgramFileName(const QString& name)
{
    static const QStringList exact = {QStringLiteral("TYPE.INI"), QStringLiteral("Setting.INI"),
                                      QStringLiteral("SpecialCharacter.ini")};
    static const QStringList prefixes = {QStringLiteral("AppConfig"),        QStringLiteral("Parameter"),
                                         QStringLiteral("Label"),            QStringLiteral("DefaultBankConfig"),
                                         QStringLiteral("LastBankConfig"),   QStringLiteral("ObjectInfoDef")};
    if (exact.contains(name, Qt::CaseInsensitive))
        return true;
    for (const QString& prefix : prefixes)
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

void cfg::tellViewFileNameReplaced(const QString& name)
{
    fnkMessageBox(msg::kViewFileNameReplaced, vbExclamation, name);
}

QString cfg::safePosFileName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..") || n.contains(QLatin1Char('/'))
        || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")) || n.contains(QLatin1Char(':'))
        || n.contains(QChar(0)))
        return kDefaultPosFileName;
    for (const QChar ch : n)
        if (ch.unicode() < 0x20)
            return kDefaultPosFileName;
    // Only an ini file that is not one of the program's own: executables, libraries and
    // the delivered configuration files are never chosen by a name from a file.
    const QString ext = QStringLiteral(".ini");
    if (n.size() <= ext.size() || !n.endsWith(ext, Qt::CaseInsensitive) || isProgramFileName(n))
        return kDefaultPosFileName;
    return n;
}

int fnkLoadBankConfig(typAppConfig& record, BankArray& banks, CfgTables& tables,
                      const QString& fileName, bool relative)
{
    try {
        const QString path = resolve(fileName, relative);
        // A file far larger than any bank file, a device or a file without read
        // permission is not read; the reason is noted for the caller's message.
        if (!cfg::checkFileToRead(path, true))
            return 0;
        // A damaged file is refused whole, before anything of the set is changed.
        int entries = 0;
        if (!wholeBankFile(path, entries))
            return 0;
        // Hundreds of keys from one file: read it once, every key from the same version.
        const plat::ProfileReadScope readOnce(path);
        const auto before = std::make_unique<SetBefore>(record, banks, tables);
        for (typBank& bank : banks)
            clearBank(bank);
        if (tables.empty())
            tables.resize(1);
        for (typCategoryTable& table : tables[0].typCategory)
            for (typBankUnit& row : table.typRow)
                clearSlot(row, ItemNone);

        QString value;
        const QString sys = QStringLiteral("SYSTEM");
        const std::pair<const char*, int32_t*> systemKeys[] = {
            {"AmpCount", &record.lngAmpCount}, {"CalcNeighbor", &record.lngCalcNeighbor},
            {"KeyLock", &record.lngKeyLock}, {"ShowDigit", &record.lngShowDigit},
            {"ShowReverse", &record.lngShowReverse}, {"BankChange", &record.lngBankChange}};
        for (const auto& [key, field] : systemKeys) {
            if (!readRequired(path, sys, QLatin1String(key), value))
                return 0;
            *field = toLong(value);
        }
        if (!readRequired(path, sys, QStringLiteral("Count"), value))
            return 0;
        const int32_t bits = toLong(value);
        if (bits < 0 || bits > 3)
            throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        record.lngBankBits = bits;
        if (!readRequired(path, sys, QStringLiteral("MeasureCycle"), value))
            return 0;
        record.lngMeasureCycle = toLong(value);

        const QString common = QStringLiteral("COMMON");
        if (!readRequired(path, common, QStringLiteral("PositionMode"), value))
            return 0;
        record.bytPositionMode = toByteStrict(value);
        if (!readRequired(path, common, QStringLiteral("PosFileName"), value))
            return 0;
        record.strPosFileName = cfg::safePosFileName(value);
        if (record.strPosFileName != value.trimmed())
            cfg::tellViewFileNameReplaced(value.trimmed());
        if (!readRequired(path, common, QStringLiteral("Name"), value))
            return 0;
        record.strGroupName = value;
        if (!readRequired(path, common, QStringLiteral("Current"), value))
            return 0;
        record.lngCurrentBank = toLong(value);

        std::array<bool, kBankCount> withOwnNumber{};
        for (int32_t n = 0; n < (1 << record.lngBankBits); ++n) {
            typBank& bank = banks[n];
            const QString section = bankSection(n);
            if (readKey(path, section, QStringLiteral("Number"), value)) {
                bank.lngNumber = toLong(value);
                withOwnNumber[n] = bank.lngNumber != -1;
                readBankKeys(path, section, bank);
                for (int32_t m = 0; m < kSlotCount; ++m)
                    readUnitSection(path, unitSection(n, m), m, bank.typUnit[m]);
            } else {
                // A bank the file does not describe starts as the first default bank.
                const typBank& def = gTypDefaultBank[0];
                bank.lngNumber = n;
                bank.strName = QStringLiteral("Bank") + numberText(n);
                bank.lngTriggerMode = def.lngTriggerMode;
                bank.lngTriggerDetect = def.lngTriggerDetect;
                bank.lngTriggerCh = def.lngTriggerCh;
                bank.lngTriggerLevel = def.lngTriggerLevel;
                for (int32_t m = 0; m < kSlotCount; ++m) {
                    typBankUnit& slot = bank.typUnit[m];
                    const typBankUnit& src = def.typUnit[m];
                    slot.lngItem = src.lngItem;
                    slot.lngPairCount = src.lngPairCount;
                    slot.lngPair = src.lngPair;
                    slot.strReplaceString = src.strReplaceString;
                    slot.lngUnit = m;
                }
            }
        }
        // A file cut exactly between two sections reads, but its later banks come back
        // without a unit: it is refused like any damaged file, and the set is as it was.
        if (const core::FileDamage cut = cfg::banksCutBetweenSections(record, banks, withOwnNumber)) {
            before->restore(record, banks, tables);
            cfg::noteDamaged(path, cut);
            return 0;
        }
        const int result = fnkBankToTables(record, banks, tables, record.lngCurrentBank, record.lngGroupIndex);
        if (result == -1)
            entriesRead()[pathKey(path)] = entries;
        return result;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkLoadBankConfigSet(int32_t set, const QString& fileName, bool relative)
{
    if (!cfg::isConfigSet(set))
        return 0;
    const ConfigSetRef s = cfg::configSet(set);
    return fnkLoadBankConfig(s.record, s.banks, s.tables, fileName, relative);
}

int fnkReadDefaultBank(const QString& fileName, int32_t bankNumber, typBank& bank, bool relative)
{
    try {
        const QString path = resolve(fileName, relative);
        if (!cfg::checkFileToRead(path, false))
            return 0;
        int entries = 0;
        if (plat::fileExists(path) && !wholeBankFile(path, entries))
            return 0;
        const plat::ProfileReadScope readOnce(path);
        clearBank(bank);
        const QString section = bankSection(bankNumber);
        QString value;
        if (readKey(path, section, QStringLiteral("Number"), value))
            bank.lngNumber = toLong(value);
        readBankKeys(path, section, bank);
        for (int32_t m = 0; m < kSlotCount; ++m)
            readUnitSection(path, unitSection(bankNumber, m), m, bank.typUnit[m]);
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkWriteBankConfig(QString& fileName, bool relative, cfg::BankFileProgress* progress)
{
    try {
        if (relative)
            fileName = plat::programFile(fileName);
        writeFailure().clear();
        if (cfgini::isProtectedFile(fileName)) {
            writeFailure() = core::whyNotWritable(fileName);
            return 0;
        }
        const typAppConfig& rec = gTypAppConfig;
        cfgini::IniWriter out(fileName, false);
        const QString sys = QStringLiteral("SYSTEM");
        out.set(sys, QStringLiteral("AmpCount"), numberText(rec.lngAmpCount));
        out.set(sys, QStringLiteral("CalcNeighbor"), numberText(rec.lngCalcNeighbor));
        out.set(sys, QStringLiteral("KeyLock"), numberText(rec.lngKeyLock));
        out.set(sys, QStringLiteral("ShowDigit"), numberText(rec.lngShowDigit));
        out.set(sys, QStringLiteral("ShowReverse"), numberText(rec.lngShowReverse));
        out.set(sys, QStringLiteral("BankChange"), numberText(rec.lngBankChange));
        out.set(sys, QStringLiteral("Count"), numberText(rec.lngBankBits));
        out.set(sys, QStringLiteral("MeasureCycle"), numberText(rec.lngMeasureCycle));
        const QString common = QStringLiteral("COMMON");
        out.set(common, QStringLiteral("PositionMode"), numberText(rec.bytPositionMode));
        out.set(common, QStringLiteral("PosFileName"), cfg::safePosFileName(rec.strPosFileName));
        out.set(common, QStringLiteral("Name"), rec.strGroupName);
        out.set(common, QStringLiteral("Current"), numberText(rec.lngCurrentBank));

        const int32_t bankCount = 1 << std::clamp(rec.lngBankBits, 0, 3);
        for (int32_t n = 0; n < bankCount; ++n) {
            const typBank& bank = gTypBank[n];
            if (bank.lngNumber == -1)
                continue;
            const QString section = bankSection(n);
            out.set(section, QStringLiteral("Number"), numberText(bank.lngNumber));
            out.set(section, QStringLiteral("Name"), bank.strName);
            out.set(section, QStringLiteral("TriggerMode"), numberText(bank.lngTriggerMode));
            out.set(section, QStringLiteral("TriggerDetect"), numberText(bank.lngTriggerDetect));
            out.set(section, QStringLiteral("TriggerCh"), numberText(bank.lngTriggerCh));
            out.set(section, QStringLiteral("TriggerLevel"), numberText(bank.lngTriggerLevel));
        }
        for (int32_t n = 0; n < bankCount; ++n) {
            const typBank& bank = gTypBank[n];
            // A bank in use always shows its units: one that would keep none (every slot
            // empty, outside the layout or with an Item below 0, which reads as none) is
            // written with the slots of the layout empty, as its tables hold them. A file
            // that stops before a bank's units is then told from one written whole.
            const bool asEmpty = bank.lngNumber != -1 && !keepsAUnit(rec, n, bank);
            for (int32_t m = 0; m < kSlotCount; ++m) {
                if (progress)
                    progress->slotWritten();
                const typBankUnit& unit = bank.typUnit[m];
                if ((unit.lngUnit == ItemNone && !asEmpty) || m == kFixedSlot)
                    continue;
                const int32_t category = fnkFindCategory(rec.lngGroupIndex, n, m, SetCurrent);
                if (category < 0)
                    continue;
                const QString section = unitSection(n, m);
                if (asEmpty) {
                    out.set(section, QStringLiteral("Category"), numberText(category));
                    out.set(section, QStringLiteral("Item"), numberText(ItemNone));
                    out.set(section, QStringLiteral("ParamNumber"), QString());
                    out.set(section, QStringLiteral("ParamValue"), QString());
                    out.set(section, QStringLiteral("ReplaceString"), QString());
                    continue;
                }
                QStringList numbers, values;
                if (unit.lngItem != ItemNone) {
                    for (int p = 0; p < unit.usedPairs(); ++p) {
                        numbers << numberText(unit.lngPair[p][0]);
                        values << numberText(unit.lngPair[p][1]);
                    }
                }
                out.set(section, QStringLiteral("Category"), numberText(category));
                out.set(section, QStringLiteral("Item"), unit.lngItem < 0 ? QString() : numberText(unit.lngItem));
                out.set(section, QStringLiteral("ParamNumber"), numbers.join(QLatin1Char(',')));
                out.set(section, QStringLiteral("ParamValue"), values.join(QLatin1Char(',')));
                out.set(section, QStringLiteral("ReplaceString"), unit.strReplaceString);
            }
        }
        // Fewer keys than the file held when it was read: the file as it was is kept
        // beside it first, and the user is told where.
        const auto read = entriesRead().find(pathKey(fileName));
        QString kept;
        if (read != entriesRead().end() && out.entryCount() < read->second && plat::fileExists(fileName)) {
            QString why;
            if (!cfg::keepBankFileAside(fileName, QStringLiteral("before"), false, kept, why)) {
                writeFailure() = why;
                return 0;
            }
        }
        if (!out.commit()) {
            const QString prefix = QDir::toNativeSeparators(fileName) + QStringLiteral(": ");
            writeFailure() = out.failure();
            if (writeFailure().startsWith(prefix))
                writeFailure().remove(0, prefix.size());
            return 0;
        }
        entriesRead()[pathKey(fileName)] = out.entryCount();
        if (!kept.isEmpty())
            fnkMessageBox(msg::kBankFileKeptBeforeSmallerWrite, vbExclamation, QDir::toNativeSeparators(kept));
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

QString cfg::bankFileWriteFailure()
{
    return writeFailure();
}

bool cfg::keepBankFileAside(const QString& path, const QString& tag, bool move, QString& kept, QString& reason)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('_') + tag + QLatin1Char('_')
                                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    kept = stem + suffix;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = stem + QLatin1Char('_') + plat::vbStr(static_cast<int64_t>(n)) + suffix;
    QFile file(path);
    const bool done = move ? file.rename(kept) : file.copy(kept);
    if (!done) {
        reason = file.errorString();
        kept.clear();
    }
    return done;
}

int fnkCheckImportAmpCount(const lnk::SystemImage& image, const QString& fileName)
{
    if (image.gLngOnline == 0)
        return -1;
    QString value;
    if (!readKey(fileName, QStringLiteral("SYSTEM"), QStringLiteral("AmpCount"), value)) {
        fnkMessageBox(30003, vbExclamation);
        return 0;
    }
    try {
        if (cfgini::toLong(value) == gTypAppConfig.lngAmpCount)
            return -1;
    } catch (const std::exception&) {
        // A count too large for a number cannot be the configuration's.
    }
    fnkMessageBox(30005, vbExclamation);
    return 0;
}

void cfg::resetBankFileReads()
{
    entriesRead().clear();
    writeFailure().clear();
}
