#include "frame/config/bank_file_check.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_ini.h"
#include "platform/ini_profile_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

namespace cfg {

namespace {

// The keys the writer writes in a section, all of them every time; empty for a section
// that is not one of the format's.
const QStringList& keysOfSection(const QString& section)
{
    static const QStringList system = {QStringLiteral("AmpCount"),    QStringLiteral("CalcNeighbor"),
                                       QStringLiteral("KeyLock"),     QStringLiteral("ShowDigit"),
                                       QStringLiteral("ShowReverse"), QStringLiteral("BankChange"),
                                       QStringLiteral("Count"),       QStringLiteral("MeasureCycle")};
    static const QStringList common = {QStringLiteral("PositionMode"), QStringLiteral("PosFileName"),
                                       QStringLiteral("Name"), QStringLiteral("Current")};
    static const QStringList bank = {QStringLiteral("Number"),      QStringLiteral("Name"),
                                     QStringLiteral("TriggerMode"), QStringLiteral("TriggerDetect"),
                                     QStringLiteral("TriggerCh"),   QStringLiteral("TriggerLevel")};
    static const QStringList unit = {QStringLiteral("Category"), QStringLiteral("Item"),
                                     QStringLiteral("ParamNumber"), QStringLiteral("ParamValue"),
                                     QStringLiteral("ReplaceString")};
    static const QStringList none;
    static const QRegularExpression bankName(QStringLiteral("^B0[0-7]$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unitName(QStringLiteral("^B0[0-7]-U([0-7][0-9]|8[0-2])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (section.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0)
        return system;
    if (section.compare(QLatin1String("COMMON"), Qt::CaseInsensitive) == 0)
        return common;
    if (bankName.match(section).hasMatch())
        return bank;
    if (unitName.match(section).hasMatch())
        return unit;
    return none;
}

// Whether the section holds every key the writer always writes there.
bool hasAllKeys(const plat::IniText::Section& section)
{
    const QStringList& keys = keysOfSection(section.name);
    return std::all_of(keys.begin(), keys.end(), [&section](const QString& key) {
        return std::any_of(section.entries.begin(), section.entries.end(), [&key](const auto& e) {
            return e.hasEquals && e.key.compare(key, Qt::CaseInsensitive) == 0;
        });
    });
}

// A section the writer wrote and a cut at a line end stopped: no key at all, or a bank
// or unit section that begins with the writer's first key and stops before its last, in
// the writer's order (a bank section only of a bank the count holds: the writer writes
// no other).
bool writtenSectionCut(const plat::IniText::Section& section, bool countedBank)
{
    const QStringList& keys = keysOfSection(section.name);
    QStringList found;
    for (const plat::IniText::Entry& entry : section.entries)
        if (!entry.key.startsWith(QLatin1Char(';')))
            found << entry.key;
    if (found.isEmpty())
        return true;
    const bool bankOrUnit = keys.first().compare(QLatin1String("Category"), Qt::CaseInsensitive) == 0
        || (countedBank && keys.first().compare(QLatin1String("Number"), Qt::CaseInsensitive) == 0);
    if (!bankOrUnit || found.size() >= keys.size())
        return false;
    for (qsizetype i = 0; i < found.size(); ++i)
        if (found[i].compare(keys[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A bank or unit section holding the writer's keys, all of them, in the writer's order:
// its last line is the writer's last key, whose value a cut inside that line shortened
// when the file has no line end after it.
bool laidOutAsWritten(const plat::IniText::Section& section, bool countedBank)
{
    const QStringList& keys = keysOfSection(section.name);
    const bool bankOrUnit = !keys.isEmpty()
        && (keys.first().compare(QLatin1String("Category"), Qt::CaseInsensitive) == 0
            || (countedBank && keys.first().compare(QLatin1String("Number"), Qt::CaseInsensitive) == 0));
    if (!bankOrUnit)
        return false;
    QStringList found;
    for (const plat::IniText::Entry& entry : section.entries)
        if (!entry.key.startsWith(QLatin1Char(';')))
            found << entry.key;
    if (found.size() != keys.size())
        return false;
    for (qsizetype i = 0; i < found.size(); ++i)
        if (found[i].compare(keys[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A comment line, which the profile functions pass over.
bool isComment(const QString& key)
{
    return key.startsWith(QLatin1Char(';'));
}

const plat::IniText::Section* sectionNamed(const std::vector<plat::IniText::Section>& sections, const QString& name)
{
    for (const plat::IniText::Section& section : sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

// The number of banks [SYSTEM] Count gives; none when the key is missing or out of range
// (the reader then names the key or reports the value).
std::optional<int32_t> bankCountOf(const std::vector<plat::IniText::Section>& sections)
{
    const plat::IniText::Section* system = sectionNamed(sections, QStringLiteral("SYSTEM"));
    if (!system)
        return std::nullopt;
    const auto count = std::find_if(system->entries.begin(), system->entries.end(), [](const plat::IniText::Entry& e) {
        return e.hasEquals && e.key.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0;
    });
    if (count == system->entries.end() || count->value.isEmpty())
        return std::nullopt;
    const int32_t bits = cfgini::toLong(count->value);
    if (bits < 0 || bits > 3)
        return std::nullopt;
    return 1 << bits;
}

bool isBankSection(const QString& name)
{
    const QStringList& keys = keysOfSection(name);
    return !keys.isEmpty() && keys.first().compare(QLatin1String("Number"), Qt::CaseInsensitive) == 0;
}

// A bank section of a bank the count holds (all of them when the count is not known):
// the writer writes no other.
bool bankInRange(const QString& name, std::optional<int32_t> banks)
{
    return !banks || name.mid(1).toInt() < *banks;
}

// A file cut at a line end among the bank sections, which the writer writes all before
// any unit section: [SYSTEM] and [COMMON] whole, no unit section, and a bank that the
// count holds without its section. The first such bank's section; empty otherwise.
QString bankSectionCutOff(const std::vector<plat::IniText::Section>& sections)
{
    const plat::IniText::Section* system = sectionNamed(sections, QStringLiteral("SYSTEM"));
    const plat::IniText::Section* common = sectionNamed(sections, QStringLiteral("COMMON"));
    if (!system || !common || !hasAllKeys(*system) || !hasAllKeys(*common))
        return {};
    const bool anyUnit = std::any_of(sections.begin(), sections.end(), [](const plat::IniText::Section& s) {
        const QStringList& keys = keysOfSection(s.name);
        return !keys.isEmpty() && keys.first().compare(QLatin1String("Category"), Qt::CaseInsensitive) == 0;
    });
    const std::optional<int32_t> banks = bankCountOf(sections);
    if (anyUnit || !banks)
        return {};
    for (int32_t n = 0; n < *banks; ++n) {
        const QString name = QStringLiteral("B%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!sectionNamed(sections, name))
            return QLatin1Char('[') + name + QLatin1Char(']');
    }
    return {};
}


} // namespace

BankFileCheck checkBankFileBytes(const QByteArray& bytes)
{
    BankFileCheck check;
    check.damage = core::nulCharacters(bytes);
    if (check.damage)
        return check;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    const auto& sections = text.sections();
    // A last line without its line end and its "=" is a key cut inside its name, not a
    // key of its own: named once the lines before it are judged.
    const bool cutInside = !bytes.endsWith('\n') && !bytes.endsWith('\r');
    const int cutLine = cutInside ? static_cast<int>(text.lines().size()) - 1 : -1;
    for (const plat::IniText::Section& section : sections) {
        const QStringList& keys = keysOfSection(section.name);
        for (const plat::IniText::Entry& entry : section.entries) {
            if (isComment(entry.key) || (!entry.hasEquals && entry.line == cutLine))
                continue;
            if (!entry.hasEquals || !keys.contains(entry.key, Qt::CaseInsensitive)) {
                check.damage = {core::FileDamage::UnknownKeys,
                                QLatin1Char('[') + section.name + QStringLiteral("] ") + entry.key.left(40)};
                return check;
            }
            ++check.entries;
        }
    }
    check.damage = core::keyLineCut(bytes);
    if (check.damage)
        return check;
    // A file cut short stops inside the section the cut fell into. The writer never
    // writes a section without keys, and writes a bank or unit section's keys all, always
    // in the same order, Number or Category first (Category is a key no reader takes, so
    // a section made by hand leaves it out): a last section without keys, or a last bank
    // or unit section that begins with the writer's first key and stops before its last,
    // is a cut even when it ends with its line end. Any last section that ends without a
    // line end before its keys is one too, and so is a last bank or unit section laid out
    // key for key as the writer writes it that ends without a line end: its last value
    // may be cut short. (A file edited by hand may leave keys out, or
    // give them in its own order, and end with its line end. A cut that falls exactly
    // between two sections leaves every section whole: it is told, where it can be, from
    // the bank sections the count needs and from the banks read, by
    // banksCutBetweenSections.)
    if (sections.empty())
        return check;
    const plat::IniText::Section& last = sections.back();
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    // A file that stops inside a section header ("[B00-U") ends with a section the
    // writer never writes, of no key and without its "]".
    if (!endsWithLineEnd && last.entries.empty() && !text.lines().at(last.headerLine).contains(QLatin1Char(']'))) {
        check.damage = {core::FileDamage::EndsInsideSection, QLatin1Char('[') + last.name};
        return check;
    }
    const bool inRange = !isBankSection(last.name) || bankInRange(last.name, bankCountOf(sections));
    const bool cut = keysOfSection(last.name).isEmpty() ? false
        : !endsWithLineEnd                                ? !hasAllKeys(last) || laidOutAsWritten(last, inRange)
                                                          : writtenSectionCut(last, inRange);
    if (cut) {
        // A section that holds all its keys stops inside its last line: that value may be
        // cut short.
        if (!endsWithLineEnd && hasAllKeys(last))
            check.damage = core::lineCutInside(bytes);
        if (!check.damage)
            check.damage = {core::FileDamage::EndsInsideSection, QLatin1Char('[') + last.name + QLatin1Char(']')};
        return check;
    }
    // A cut exactly between two bank sections, or right after [COMMON], leaves every
    // section whole but the banks after it without a section.
    if (const QString missing = bankSectionCutOff(sections); !missing.isEmpty())
        check.damage = {core::FileDamage::LacksSections, missing};
    return check;
}

core::FileDamage banksCutBetweenSections(const typAppConfig& record, const BankArray& banks,
                                         const std::array<bool, kBankCount>& withOwnNumber)
{
    const int32_t count = 1 << std::clamp(record.lngBankBits, 0, 3);
    const auto holdsUnit = [](const typBank& bank) {
        for (int32_t m = 0; m < kSlotCount; ++m)
            if (m != kFixedSlot && bank.typUnit[m].lngUnit != ItemNone)
                return true;
        return false;
    };
    bool earlierHoldsUnit = false;
    for (int32_t n = 0; n < count; ++n) {
        if (!withOwnNumber[n])
            continue;
        if (holdsUnit(banks[n])) {
            earlierHoldsUnit = true;
            continue;
        }
        if (!earlierHoldsUnit)
            continue;
        const int32_t mode = fnkCurrentTrigger(record, banks);
        int32_t first = 0;
        while (first < kSlotCount && (first == kFixedSlot || cfg::categoryOfSlot(record, mode, first) < 0))
            ++first;
        if (first == kSlotCount)
            first = 0;
        return {core::FileDamage::LacksSections, QStringLiteral("[B%1-U%2]")
                                                     .arg(n, 2, 10, QLatin1Char('0'))
                                                     .arg(first, 2, 10, QLatin1Char('0'))};
    }
    return {};
}

} // namespace cfg
