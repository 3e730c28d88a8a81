#include "frame/config/setting_ini_check.h"
#include "frame/config/writer_key_order.h"

#include "platform/ini_profile_text.h"

#include <QStringList>

#include <algorithm>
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

} // namespace

core::FileDamage settingIniDamage(const QByteArray& bytes)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    const auto& sections = text.sections();
    // Lines before the first section: the program writes none.
    const int firstHeader = sections.empty() ? static_cast<int>(text.lines().size()) : sections.front().headerLine;
    for (int i = 0; i < firstHeader && i < text.lines().size(); ++i) {
        const QString line = text.lines().at(i).trimmed();
        if (!line.isEmpty() && !isComment(line))
            return {core::FileDamage::UnknownKeys, line.left(40)};
    }
    // The keys in file order; a line without "=" inside a section is no key at all.
    std::vector<std::pair<QString, QString>> keys;
    QString lastValue;
    for (const plat::IniText::Section& section : sections) {
        for (const plat::IniText::Entry& entry : section.entries) {
            if (entry.key.isEmpty() || isComment(entry.key))
                continue;
            if (!entry.hasEquals)
                return {core::FileDamage::UnknownKeys, bracketed(section.name) + QLatin1Char(' ') + entry.key.left(40)};
            keys.emplace_back(section.name, entry.key);
            lastValue = entry.value;
        }
    }
    // A file that stops inside a section header ("[FOLD") ends with a section of no key
    // and without its "]": no file is written so.
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    if (!endsWithLineEnd && !sections.empty() && sections.back().entries.empty()
        && !text.lines().at(sections.back().headerLine).contains(QLatin1Char(']')))
        return {core::FileDamage::EndsInsideSection, QLatin1Char('[') + sections.back().name};
    // Laid out as the program writes a new file, key for key, up to where it stops?
    // Whether its last line has a line end says little: an editor may save a whole file
    // without one, so the keys decide, and of the last line only its value.
    const auto& written = writtenKeys();
    if (!startsAsWritten(keys, written))
        return {};
    if (keys.size() == written.size()) {
        // Whole, but without the line end of its last line: the language word the writer
        // writes there may have been cut ("ENGL" reads as Japanese).
        const QString word = lastValue.trimmed();
        if (endsWithLineEnd || word.compare(QLatin1String("ENGLISH"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("JAPANESE"), Qt::CaseInsensitive) == 0)
            return {};
        return {core::FileDamage::EndsInsideLine, written.back().second + QLatin1Char('=') + lastValue.left(40)};
    }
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
