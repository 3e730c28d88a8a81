#include "frame/config/delivered_file_check.h"

#include "frame/config/app_config_types.h"
#include "frame/config/config_read_check.h"
#include "frame/config/view_file_fields.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile_text.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace cfg {

namespace {

using Key = std::pair<QString, QString>;   // section, key

// The value of a key as the one-key reader finds it: the first section and the first
// key of that name, without regard to case; null when the file has no such key.
const plat::IniText::Entry* entryOf(const plat::IniText& text, const QString& section, const QString& key)
{
    const plat::IniText::Section* s = text.findSection(section);
    if (!s)
        return nullptr;
    const plat::IniText::Entry* e = text.findKey(*s, key);
    return e && e->hasEquals ? e : nullptr;
}

bool hasValue(const plat::IniText& text, const QString& section, const QString& key)
{
    const plat::IniText::Entry* e = entryOf(text, section, key);
    return e && !e->value.isEmpty();
}

// The elements of a list as the reader splits it: tabs removed, split at ",", trimmed.
QStringList listOf(const plat::IniText& text, const QString& section, const QString& key)
{
    const plat::IniText::Entry* e = entryOf(text, section, key);
    if (!e)
        return {};
    QString value = e->value;
    value.remove(QLatin1Char('\t'));
    QStringList items = value.split(QLatin1Char(','));
    for (QString& item : items)
        item = plat::trimBlanks(item);
    return items;
}

QStringList words(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

// The keys every AppConfig file holds, in reading order.
std::vector<Key> appConfigKeys()
{
    std::vector<Key> keys;
    for (const QString& key : words("UserMode Group Category AmpCountMax ShowOnError ShowOnBlank "
                                    "DefaultBankByTrigger NotConfigValue NotConfigSubst Unit"))
        keys.emplace_back(QStringLiteral("COMMON"), key);
    for (const QString& key : words("TermItem TermID TermReserve"))
        keys.emplace_back(QStringLiteral("TermInput"), key);
    for (const QString& key : words("UnitTrigger UnitGraph UnitFeature UnitCalc UnitJudge UnitTerm RowsTrigger "
                                    "RowsGraph RowsFeature RowsCalc RowsJudge RowsTerm"))
        keys.emplace_back(QStringLiteral("TRIGGER"), key);
    keys.emplace_back(QStringLiteral("TERM"), QStringLiteral("JUDGE_CONDITION"));
    return keys;
}

// The keys every Parameter file holds, in reading order: the item sections are those the
// categories list, as far as the file lists them.
std::vector<Key> parameterKeys(const plat::IniText& text)
{
    std::vector<Key> keys;
    for (const QString& key : words("BankCount CalcNeighbor KeyLock ShowDigit ShowReverse BankChange MeasureCycle"))
        keys.emplace_back(QStringLiteral("SYSTEM"), key);
    const QStringList categories = words("Trigger Graph Feature Calc Judge TermConfig");
    for (const QString& key : categories)
        keys.emplace_back(QStringLiteral("CATEGORY"), key);
    for (const QString& category : categories) {
        if (!hasValue(text, QStringLiteral("CATEGORY"), category))
            continue;
        // A list longer than the category's table is the reader's to report.
        const QStringList sections = listOf(text, QStringLiteral("CATEGORY"), category);
        if (sections.size() > kItemDefCount)
            continue;
        for (const QString& section : sections) {
            keys.emplace_back(section, QStringLiteral("COMMON"));
            keys.emplace_back(section, QStringLiteral("DESC"));
        }
    }
    return keys;
}

// A last line without its line end that was cut inside. Every line of a key the file's
// own kind of file holds ends with its line end, so in a file that is read as it stands
// when whole (lenient: the files a user adapts, which an editor may save without the last
// line end) only a line that shows the cut counts: no "=", an empty value, a list that
// stops after its ",", a double-byte character cut in half; in the others, any last line
// without its line end. A section header cut inside is left to the keys it lacks.
core::FileDamage lastLineCut(const QByteArray& bytes, bool lenient)
{
    if (const core::FileDamage cut = core::keyLineCut(bytes))
        return cut;
    if (!lenient)
        return core::lineCutInside(bytes);
    const QString line = core::lastLineWithoutLineEnd(bytes);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
        return {};
    const QString value = plat::trimBlanks(line.mid(line.indexOf(QLatin1Char('=')) + 1));
    if (value.isEmpty() || (value.size() > 1 && value.endsWith(QLatin1Char(','))))
        return {core::FileDamage::EndsInsideLine, line.left(40)};
    return {};
}

} // namespace

DeliveredFileLack deliveredFileLack(DeliveredFile file, const QByteArray& bytes)
{
    DeliveredFileLack lack;
    if (const core::FileDamage nul = core::nulCharacters(bytes)) {
        lack.kind = DeliveredFileLack::Damage;
        lack.damage = nul;
        return lack;
    }
    if (bytes.trimmed().isEmpty()) {
        lack.kind = DeliveredFileLack::Empty;
        return lack;
    }
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    if (text.sections().empty()) {
        lack.kind = DeliveredFileLack::NoSections;
        return lack;
    }
    if (const core::FileDamage cut = lastLineCut(bytes, file != DeliveredFile::Parameter)) {
        lack.kind = DeliveredFileLack::Damage;
        lack.damage = cut;
        return lack;
    }
    std::vector<Key> keys;
    bool emptyAllowed = false;
    switch (file) {
    case DeliveredFile::AppConfig: keys = appConfigKeys(); break;
    case DeliveredFile::Parameter: keys = parameterKeys(text); break;
    case DeliveredFile::SpecialCharacter:
        keys = {{QStringLiteral("REPLACE"), QStringLiteral("DECIMAL")}, {QStringLiteral("REPLACE"), QStringLiteral("DELIMIT")}};
        emptyAllowed = true;
        break;
    }
    for (const Key& key : keys) {
        const bool there = emptyAllowed ? entryOf(text, key.first, key.second) != nullptr
                                        : hasValue(text, key.first, key.second);
        if (!there) {
            lack.kind = DeliveredFileLack::MissingKey;
            lack.section = key.first;
            lack.key = key.second;
            return lack;
        }
    }
    return lack;
}

bool checkDeliveredFile(DeliveredFile file, const QString& path)
{
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok) {
        noteUnreadable(path);
        return false;
    }
    const DeliveredFileLack lack = deliveredFileLack(file, read.bytes);
    switch (lack.kind) {
    case DeliveredFileLack::None:
        return true;
    case DeliveredFileLack::MissingKey:
        noteMissingKey(path, lack.section, lack.key);
        return false;
    case DeliveredFileLack::Damage:
        noteDamaged(path, lack.damage);
        return false;
    case DeliveredFileLack::Empty:
    case DeliveredFileLack::NoSections:
        noteUnreadable(path);   // names the file as empty or as holding no section
        return false;
    }
    return false;
}

core::FileDamage deliveredViewFileLack(const QByteArray& bytes)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    if (const core::FileDamage cut = lastLineCut(bytes, false))
        return cut;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    for (const ViewFieldTable* table : viewFieldTables()) {
        for (const ViewField& field : table->fields) {
            // The cells' labels are left out of the delivered files: they follow the
            // run's language.
            if (field.section.compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0
                && field.key.compare(QLatin1String("LABEL"), Qt::CaseInsensitive) == 0)
                continue;
            const plat::IniText::Section* section = text.findSection(field.section);
            const QString name = QLatin1Char('[') + field.section + QLatin1Char(']');
            if (!section)
                return {core::FileDamage::LacksSections, name};
            const plat::IniText::Entry* entry = text.findKey(*section, field.key);
            if (!entry || !entry->hasEquals)
                return {core::FileDamage::EndsInsideSection, name};
        }
    }
    return {};
}

} // namespace cfg
