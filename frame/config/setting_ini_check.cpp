#include "frame/config/setting_ini_check.h"
#include "frame/config/writer_key_order.h"

#include "platform/ini_profile_text.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace cfg {

namespace {

// The keys the program writes, in the order it writes them into a new file.
const std::vector<std::pair<QString, QString>>& writtenKeys()
{
    static const std::vector<std::pair<QString, QString>> keys = {
        {QStringLiteral("IFU"), QStringLiteral("BPS")},
        {QStringLiteral("IFU"), QStringLiteral("COM")},
        {QStringLiteral("FOLDER"), QStringLiteral("LogingData")},
        {QStringLiteral("FOLDER"), QStringLiteral("SettingData")},
        {QStringLiteral("FOLDER"), QStringLiteral("GraphData")},
        {QStringLiteral("FOLDER"), QStringLiteral("IFUData")},
        {QStringLiteral("FOLDER"), QStringLiteral("OneShotData")},
        {QStringLiteral("FOLDER"), QStringLiteral("BankData")},
        {QStringLiteral("MAIN"), QStringLiteral("Intensity")},
        {QStringLiteral("MAIN"), QStringLiteral("SubDigital")},
        {QStringLiteral("MAIN"), QStringLiteral("LASTAMP")},
        {QStringLiteral("OPERATION"), QStringLiteral("Language")},
    };
    return keys;
}

// The place of [FOLDER] LogingData among the written keys.
constexpr size_t kFirstFolderKey = 2;

bool isComment(const QString& line)
{
    return line.startsWith(QLatin1Char(';'));
}

QString bracketed(const QString& section)
{
    return QLatin1Char('[') + section + QLatin1Char(']');
}

bool sameKey(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

std::optional<int> wholeNumberOf(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool within(const QString& text, int lo, int hi)
{
    const std::optional<int> n = wholeNumberOf(text);
    return n && *n >= lo && *n <= hi;
}

} // namespace

bool settingIniValueFits(const QString& section, const QString& key, const QString& value)
{
    const QString v = value.trimmed();
    if (sameKey(section, "IFU") && sameKey(key, "BPS")) {
        const std::optional<int> baud = wholeNumberOf(v);
        return baud && plat::isLineRate(*baud);
    }
    if (sameKey(section, "IFU") && sameKey(key, "COM"))
        return within(v, 1, 16);
    // The four folders the program reads are never written empty; the other two may be.
    if (sameKey(section, "FOLDER"))
        return !v.isEmpty() || !(sameKey(key, "LogingData") || sameKey(key, "SettingData") || sameKey(key, "GraphData")
                                 || sameKey(key, "IFUData"));
    if (sameKey(section, "MAIN") && sameKey(key, "Intensity"))
        return plat::vbIsNumeric(v);
    if (sameKey(section, "MAIN") && sameKey(key, "SubDigital"))
        return within(v, 0, 3);
    if (sameKey(section, "MAIN") && sameKey(key, "LASTAMP"))
        return within(v, 0, 6);
    if (sameKey(section, "OPERATION") && sameKey(key, "Language"))
        return v.compare(QLatin1String("ENGLISH"), Qt::CaseInsensitive) == 0
            || v.compare(QLatin1String("JAPANESE"), Qt::CaseInsensitive) == 0;
    return true;
}

namespace {

// Whether the file's section holds every key the program writes there.
bool settingSectionWhole(const plat::IniText::Section& section)
{
    for (const auto& written : writtenKeys()) {
        if (written.first.compare(section.name, Qt::CaseInsensitive) != 0)
            continue;
        const QString& key = written.second;
        const bool found = std::any_of(section.entries.begin(), section.entries.end(), [&key](const auto& e) {
            return e.hasEquals && e.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            return false;
    }
    return true;
}

// A file the program wrote into a file of another order (each key is written into the
// file as it stands: its sections keep their order, a section it lacked comes at the
// end) and that was cut at a line end. Every section the program leaves holds all its
// keys; a cut leaves the sections before it whole, the one it falls in short and none
// after it. Only a file that shows more than a user writes by hand (the serial
// settings, the language, the display choices, a few folders) is taken for written: one
// with [FOLDER] whole, or with [FOLDER] among three of the four sections.
core::FileDamage settingCutInAnyOrder(const plat::IniText& text)
{
    std::vector<const plat::IniText::Section*> own;
    for (const plat::IniText::Section& section : text.sections()) {
        if (text.findSection(section.name) != &section)
            continue;
        const bool written = std::any_of(writtenKeys().begin(), writtenKeys().end(), [&section](const auto& k) {
            return k.first.compare(section.name, Qt::CaseInsensitive) == 0;
        });
        if (written)
            own.push_back(&section);
    }
    const auto folder = std::find_if(own.begin(), own.end(), [](const plat::IniText::Section* s) {
        return sameKey(s->name, "FOLDER");
    });
    const bool shows = folder != own.end() && (own.size() >= 3 || settingSectionWhole(**folder));
    if (!shows)
        return {};
    for (size_t i = 0; i + 1 < own.size(); ++i)
        if (!settingSectionWhole(*own[i]))
            return {};
    if (!settingSectionWhole(*own.back()))
        return {core::FileDamage::EndsInsideSection, bracketed(own.back()->name)};
    for (const auto& [name, key] : writtenKeys())
        if (!text.findSection(name))
            return {core::FileDamage::LacksSections, bracketed(name)};
    return {};
}

} // namespace

core::FileDamage settingIniDamage(const QByteArray& bytes)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    const auto& sections = text.sections();
    // A last line without its line end is judged once the lines before it are: a key cut
    // inside its name there is no line of junk.
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    const int cutLine = endsWithLineEnd ? -1 : static_cast<int>(text.lines().size()) - 1;
    // Lines before the first section: the program writes none.
    const int firstHeader = sections.empty() ? static_cast<int>(text.lines().size()) : sections.front().headerLine;
    for (int i = 0; i < firstHeader && i < text.lines().size(); ++i) {
        if (i == cutLine)
            continue;
        const QString line = text.lines().at(i).trimmed();
        if (!line.isEmpty() && !isComment(line))
            return {core::FileDamage::UnknownKeys, line.left(40)};
    }
    // The keys in file order; a line without "=" inside a section is no key at all.
    std::vector<std::pair<QString, QString>> keys;
    const plat::IniText::Entry* lastEntry = nullptr;
    QString lastEntrySection;
    for (const plat::IniText::Section& section : sections) {
        for (const plat::IniText::Entry& entry : section.entries) {
            if (entry.key.isEmpty() || isComment(entry.key) || (!entry.hasEquals && entry.line == cutLine))
                continue;
            if (!entry.hasEquals)
                return {core::FileDamage::UnknownKeys, bracketed(section.name) + QLatin1Char(' ') + entry.key.left(40)};
            keys.emplace_back(section.name, entry.key);
            if (!lastEntry || entry.line > lastEntry->line) {
                lastEntry = &entry;
                lastEntrySection = section.name;
            }
        }
    }
    if (const core::FileDamage cut = core::keyLineCut(bytes))
        return cut;
    // A file that stops inside a section header ("[FOLD") ends with a section of no key
    // and without its "]": no file is written so.
    if (!endsWithLineEnd && !sections.empty() && sections.back().entries.empty()
        && !text.lines().at(sections.back().headerLine).contains(QLatin1Char(']')))
        return {core::FileDamage::EndsInsideSection, QLatin1Char('[') + sections.back().name};
    // Laid out as the program writes a new file, key for key, up to where it stops?
    // Whether its last line has a line end says little: an editor may save a whole file
    // without one, so the keys decide, and of the last line only its value.
    // A last line without its line end whose value cannot be its key's was cut inside
    // that value ("Language=ENGL", "BPS=384"): an editor may save a whole file without
    // the line end, but not with such a value.
    const bool lastLineIsKey = lastEntry && lastEntry->line == text.lines().size() - 1;
    if (!endsWithLineEnd && lastLineIsKey && !settingIniValueFits(lastEntrySection, lastEntry->key, lastEntry->value))
        return {core::FileDamage::EndsInsideLine, lastEntry->key + QLatin1Char('=') + lastEntry->value.left(40)};
    const auto& written = writtenKeys();
    if (!startsAsWritten(keys, written))
        return settingCutInAnyOrder(text);
    if (keys.size() == written.size())
        return {};
    // A file of the serial settings alone is as likely made by hand as cut: only a file
    // whose [FOLDER] began (its header or its first key) is taken for a written one.
    const bool folderBegan = keys.size() > kFirstFolderKey
                             || std::any_of(sections.begin(), sections.end(), [](const plat::IniText::Section& s) {
                                    return s.name.compare(QLatin1String("FOLDER"), Qt::CaseInsensitive) == 0;
                                });
    if (!folderBegan)
        return {};
    const std::pair<QString, QString>& last = keys.back();
    const std::pair<QString, QString>& next = written[keys.size()];
    if (next.first != last.first)
        return {core::FileDamage::LacksSections, bracketed(next.first)};
    return {core::FileDamage::EndsInsideSection, bracketed(last.first)};
}

} // namespace cfg
