#include "frame/config/bank_file_check.h"

#include "platform/ini_profile_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringList>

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

// A comment line, which the profile functions pass over.
bool isComment(const QString& key)
{
    return key.startsWith(QLatin1Char(';'));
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
    for (const plat::IniText::Section& section : sections) {
        const QStringList& keys = keysOfSection(section.name);
        for (const plat::IniText::Entry& entry : section.entries) {
            if (isComment(entry.key))
                continue;
            if (!entry.hasEquals || !keys.contains(entry.key, Qt::CaseInsensitive)) {
                check.damage = {core::FileDamage::UnknownKeys,
                                QLatin1Char('[') + section.name + QStringLiteral("] ") + entry.key.left(40)};
                return check;
            }
            ++check.entries;
        }
    }
    // A file cut short ends inside its last section, before the keys written after the
    // cut, and without the line end every written line has. (A file edited by hand may
    // leave keys out: it ends with its line end.)
    const bool endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    if (!sections.empty() && !endsWithLineEnd) {
        const plat::IniText::Section& last = sections.back();
        for (const QString& key : keysOfSection(last.name)) {
            const bool present = std::any_of(last.entries.begin(), last.entries.end(), [&key](const auto& e) {
                return e.hasEquals && e.key.compare(key, Qt::CaseInsensitive) == 0;
            });
            if (!present) {
                check.damage = {core::FileDamage::EndsInsideSection, QLatin1Char('[') + last.name + QLatin1Char(']')};
                return check;
            }
        }
    }
    return check;
}

} // namespace cfg
