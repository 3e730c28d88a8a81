// Reader and writer of the view file.
#include "frame/config/view_file.h"
#include "frame/core/reason_texts.h"
#include "frame/config/writer_key_order.h"

#include "frame/config/app_config_ini.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/view_file_fields.h"
#include "frame/core/ctrl_ini_file.h"
#include "frame/config/delivered_file_check.h"
#include "frame/core/file_damage.h"
#include "frame/core/messages.h"
#include "platform/atomic_write.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile_text.h"
#include "platform/paths.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

#include <cerrno>
#include <cstring>

namespace {

// A description for message 432 from the language tables with its values; without a
// language library (a test of the file alone) the values alone.
QString describe(long id, const QStringList& values)
{
    QString text = fncFenwickLoadResString(id);
    if (text.isEmpty())
        return values.join(QStringLiteral(": "));
    return values.size() == 1 ? text.arg(values[0]) : text.arg(values[0], values[1]);
}

// Reads the keys every registered table keeps in one section; afterwards each table
// derives what depends on them. -1, or 0 when a run-time error stopped the section.
int readSection(clsCtrlIniFile& ini, const char* name, QStringList& problems)
{
    try {
        const QString section = QLatin1String(name);
        cfg::ViewSectionReader reader(ini, section, problems);
        for (const cfg::ViewFieldTable* table : cfg::viewFieldTables()) {
            cfg::ViewFieldsRead read;
            bool any = false;
            for (const cfg::ViewField& field : table->fields) {
                if (field.section.compare(section, Qt::CaseInsensitive) != 0)
                    continue;
                any = true;
                if (field.read(reader))
                    read.add(field.global);
            }
            if (any && table->rules)
                table->rules->afterRead(section, read);
        }
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

// A section the registered tables write: every key in it must be one of theirs.
bool isKeyOfTables(const QString& section, const QString& key, bool& sectionOfTables)
{
    sectionOfTables = false;
    for (const cfg::ViewFieldTable* table : cfg::viewFieldTables()) {
        for (const cfg::ViewField& field : table->fields) {
            if (field.section.compare(section, Qt::CaseInsensitive) != 0)
                continue;
            sectionOfTables = true;
            if (field.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The keys the writer writes into a new file, in its order: section by section in the
// order the tables first name them, each section's keys in the tables' order.
std::vector<std::pair<QString, QString>> keysWritten()
{
    QStringList sections;
    std::vector<QStringList> keys;
    for (const cfg::ViewFieldTable* table : cfg::viewFieldTables()) {
        for (const cfg::ViewField& field : table->fields) {
            qsizetype at = -1;
            for (qsizetype i = 0; i < sections.size(); ++i)
                if (sections[i].compare(field.section, Qt::CaseInsensitive) == 0)
                    at = i;
            if (at < 0) {
                sections << field.section;
                keys.emplace_back();
                at = sections.size() - 1;
            }
            keys[static_cast<size_t>(at)] << field.key;
        }
    }
    std::vector<std::pair<QString, QString>> order;
    for (qsizetype i = 0; i < sections.size(); ++i)
        for (const QString& key : keys[static_cast<size_t>(i)])
            order.emplace_back(sections[i], key);
    return order;
}

// The keys of each section the tables write, in the tables' order of sections.
std::vector<std::pair<QString, QStringList>> sectionsWritten()
{
    std::vector<std::pair<QString, QStringList>> sections;
    for (const auto& [section, key] : keysWritten()) {
        if (sections.empty() || sections.back().first.compare(section, Qt::CaseInsensitive) != 0)
            sections.emplace_back(section, QStringList());
        sections.back().second << key;
    }
    return sections;
}

// Whether the file's section holds every key the writer writes there. The cells'
// labels may be missing where the section is not the file's last: the delivered files
// leave them out, and the writer adds them.
bool viewSectionWhole(const plat::IniText::Section& section, const QStringList& keys, bool lastSection)
{
    for (const QString& key : keys) {
        if (!lastSection && section.name.compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0
            && key.compare(QLatin1String("LABEL"), Qt::CaseInsensitive) == 0)
            continue;
        const bool found = std::any_of(section.entries.begin(), section.entries.end(), [&key](const auto& e) {
            return e.hasEquals && e.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            return false;
    }
    return true;
}

// A file the writer wrote in another order of its sections (it keeps the order of the
// file it merges into: a file that began as a few keys of [POSITION] keeps [POSITION]
// first, with the keys it had first) and that was cut at a line end. Every section the
// writer leaves holds all its keys; a cut leaves the sections before it whole, the one
// it falls in short and none after it. A file of which no section is whole is as likely
// made by hand, naming a few keys. None for a file that is not so.
core::FileDamage viewCutInAnyOrder(const plat::IniText& text)
{
    const auto written = sectionsWritten();
    // The writer's sections in the file, in file order (the first of a name: the one
    // the readers and the writer take).
    std::vector<std::pair<const plat::IniText::Section*, const QStringList*>> own;
    for (const plat::IniText::Section& section : text.sections()) {
        if (text.findSection(section.name) != &section)
            continue;
        for (const auto& [name, keys] : written)
            if (name.compare(section.name, Qt::CaseInsensitive) == 0)
                own.emplace_back(&section, &keys);
    }
    if (own.empty())
        return {};
    bool anyWhole = false;
    for (size_t i = 0; i < own.size(); ++i)
        anyWhole = anyWhole || viewSectionWhole(*own[i].first, *own[i].second, i + 1 == own.size());
    if (!anyWhole)
        return {};
    for (size_t i = 0; i + 1 < own.size(); ++i)
        if (!viewSectionWhole(*own[i].first, *own[i].second, false))
            return {};
    const plat::IniText::Section& last = *own.back().first;
    if (!viewSectionWhole(last, *own.back().second, true))
        return {core::FileDamage::EndsInsideSection, QLatin1Char('[') + last.name + QLatin1Char(']')};
    for (const auto& [name, keys] : written)
        if (!text.findSection(name))
            return {core::FileDamage::LacksSections, QLatin1Char('[') + name + QLatin1Char(']')};
    return {};
}

// A file the writer wrote and that was cut short: its keys are the writer's, in the
// writer's order, up to where it stops inside a line, or at a line end once it reached
// the second section; or, in another order of its sections, viewCutInAnyOrder. (A file made
// by hand may name a few keys of one section.)
core::FileDamage cutShort(const plat::IniText& text, bool endsWithLineEnd)
{
    const std::vector<std::pair<QString, QString>> written = keysWritten();
    std::vector<std::pair<QString, QString>> keys;
    for (const plat::IniText::Section& section : text.sections())
        for (const plat::IniText::Entry& entry : section.entries)
            if (entry.hasEquals && !entry.key.startsWith(QLatin1Char(';')))
                keys.emplace_back(section.name, entry.key);
    if (!cfg::startsAsWritten(keys, written))
        return viewCutInAnyOrder(text);
    const QString lastSection = QLatin1Char('[') + keys.back().first + QLatin1Char(']');
    if (!endsWithLineEnd)
        return {core::FileDamage::EndsInsideSection, lastSection};
    const auto firstSectionKeys = static_cast<size_t>(std::count_if(written.begin(), written.end(), [&written](const auto& k) {
        return k.first.compare(written.front().first, Qt::CaseInsensitive) == 0;
    }));
    if (keys.size() == written.size() || keys.size() < firstSectionKeys)
        return {};
    const std::pair<QString, QString>& next = written[keys.size()];
    if (next.first.compare(keys.back().first, Qt::CaseInsensitive) != 0)
        return {core::FileDamage::LacksSections, QLatin1Char('[') + next.first + QLatin1Char(']')};
    return {core::FileDamage::EndsInsideSection, lastSection};
}

// A file delivered with the program (the language's default view file): it is the
// program folder's, never renamed, moved or written by the program.
bool isDeliveredViewFile(const QString& path)
{
    return QFileInfo(path).fileName().startsWith(QLatin1String("ObjectInfoDef"), Qt::CaseInsensitive);
}

} // namespace

core::FileDamage cfg::viewFileDamage(const QByteArray& bytes)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    // The writer keeps a key it does not know in its own sections (another version's
    // key); more such keys than the tables hold altogether are none of that, but junk
    // that every write would keep for good.
    int tableKeys = 0;
    for (const cfg::ViewFieldTable* table : cfg::viewFieldTables())
        tableKeys += static_cast<int>(table->fields.size());
    int unknown = 0;
    core::FileDamage firstUnknown;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    // A last line without its line end and its "=" is a key cut inside its name, not a
    // key of its own: named once the lines before it are judged.
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    const int cutLine = endsWithLineEnd ? -1 : static_cast<int>(text.lines().size()) - 1;
    for (const plat::IniText::Section& section : text.sections()) {
        for (const plat::IniText::Entry& entry : section.entries) {
            if (entry.key.startsWith(QLatin1Char(';')) || (!entry.hasEquals && entry.line == cutLine))
                continue;
            bool ownSection = false;
            if (entry.hasEquals && isKeyOfTables(section.name, entry.key, ownSection))
                continue;
            const core::FileDamage here{core::FileDamage::UnknownKeys,
                                        QLatin1Char('[') + section.name + QStringLiteral("] ") + entry.key.left(40)};
            // A line without "=" in a section is no key at all.
            if (!entry.hasEquals && (ownSection || !section.name.isEmpty()))
                return here;
            if (!ownSection)
                continue;
            if (unknown++ == 0)
                firstUnknown = here;
        }
    }
    if (unknown > tableKeys)
        return firstUnknown;
    if (const core::FileDamage cut = core::keyLineCut(bytes))
        return cut;
    // A file that stops inside or right after a section header ("[EDI") ends with a
    // section of no key and without the line end the writer writes after every line.
    if (!endsWithLineEnd && !text.sections().empty() && text.sections().back().entries.empty())
        return {core::FileDamage::EndsInsideSection, QLatin1Char('[') + text.sections().back().name + QLatin1Char(']')};
    // The writer ends every line: a last line without its line end was cut inside,
    // perhaps in its value (IFUSetting.Width=9255 cut to 92).
    if (const core::FileDamage cut = core::lineCutInside(bytes))
        return cut;
    return cutShort(text, endsWithLineEnd);
}

int fnkReadGraphSection(clsCtrlIniFile& ini, QStringList& problems)
{
    return readSection(ini, "GRAPH", problems);
}

int fnkReadLoggingSection(clsCtrlIniFile& ini, QStringList& problems)
{
    return readSection(ini, "LOGGING", problems);
}

int fnkReadPositionSection(clsCtrlIniFile& ini, QStringList& problems)
{
    return readSection(ini, "POSITION", problems);
}

int fnkReadEditSection(clsCtrlIniFile& ini, QStringList& problems)
{
    return readSection(ini, "EDIT", problems);
}

int fnkLoadViewFile(const QString& fullPath)
{
    // A file of megabytes or a device is none the program wrote: it is not read, the
    // user hears why, and every key keeps its default.
    switch (plat::readRefusal(fullPath)) {
    case plat::ReadRefusal::TooLarge:
        fnkMessageBox(msg::kFileTooLargeNotRead, vbExclamation, fullPath);
        break;
    case plat::ReadRefusal::NotAFile:
        fnkMessageBox(msg::kFileNotRegularNotRead, vbExclamation, fullPath);
        break;
    case plat::ReadRefusal::None:
        break;
    }
    // A plainly damaged file is put aside under its own name and not read: every key
    // keeps its default, and the next write starts a whole file.
    bool damaged = false;
    if (const plat::GuardedRead read = plat::readGuarded(fullPath); read.ok) {
        core::FileDamage damage = cfg::viewFileDamage(read.bytes);
        // The delivered file holds every key: one that lacks any was cut short.
        if (!damage && isDeliveredViewFile(fullPath))
            damage = cfg::deliveredViewFileLack(read.bytes);
        if (damage) {
            damaged = true;
            QString text = core::damagedFileText(fullPath, damage);
            QString kept;
            QString why;
            if (isDeliveredViewFile(fullPath))
                text += QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kDeliveredFileLeftAsIs);
            else if (cfg::keepBankFileAside(fullPath, QStringLiteral("damaged"), true, kept, why))
                text += QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kDamagedFileKeptAs) + QLatin1Char('\n')
                    + QDir::toNativeSeparators(kept);
            fnkMessageBox(0, vbExclamation, text);
        }
    }
    clsCtrlIniFile ini;
    ini.setFileName(fullPath);
    if (!damaged)
        ini.LoadFile();   // a missing or refused file reads as every default
    QStringList problems;
    using Reader = int (*)(clsCtrlIniFile&, QStringList&);
    const Reader readers[] = {fnkReadGraphSection, fnkReadLoggingSection, fnkReadPositionSection,
                              fnkReadEditSection};
    for (Reader read : readers) {
        if (read(ini, problems) != -1) {
            subReportError(ini.ErrDescription().isEmpty() ? describe(msg::kViewFileNotRead, {fullPath})
                                                          : ini.ErrDescription());
            return 0;
        }
    }
    // Bad values kept their defaults; the user hears of them once.
    if (!problems.isEmpty())
        subReportError(describe(msg::kViewFileValuesInvalid, {fullPath, problems.join(QStringLiteral("; "))}));
    return -1;
}

int fnkWriteViewFile(const QString& fullPath)
{
    // A file without write permission bits is left as it is, whoever runs the program,
    // as the bank file and Setting.INI are; that and a failed write are told once.
    if (plat::isReadOnly(fullPath)) {
        fnkMessageBox(msg::kFileNotWritten, vbCritical, QDir::toNativeSeparators(fullPath),
                      core::systemReasonText(EACCES));
        return 0;
    }
    cfgini::IniWriter out(fullPath, true);
    try {
        for (const cfg::ViewFieldTable* table : cfg::viewFieldTables()) {
            if (table->rules)
                table->rules->beforeWrite();
            for (const cfg::ViewField& field : table->fields)
                out.set(field.section, field.key, field.text());
        }
    } catch (const std::exception&) {
        // The keys set so far are still written.
    }
    if (!out.commit()) {
        const QString prefix = QDir::toNativeSeparators(fullPath) + QStringLiteral(": ");
        QString reason = out.failure();
        if (reason.startsWith(prefix))
            reason.remove(0, prefix.size());
        fnkMessageBox(msg::kFileNotWritten, vbCritical, QDir::toNativeSeparators(fullPath), reason);
    }
    return 0;
}
