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

// A file the writer wrote and that was cut short: its keys are the writer's, in the
// writer's order, up to where it stops inside a line, or at a line end once it reached
// the second section. (A file made by hand may name a few keys of one section; a file
// the writer merged keeps the order it had.)
core::FileDamage cutShort(const plat::IniText& text, bool endsWithLineEnd)
{
    const std::vector<std::pair<QString, QString>> written = keysWritten();
    std::vector<std::pair<QString, QString>> keys;
    for (const plat::IniText::Section& section : text.sections())
        for (const plat::IniText::Entry& entry : section.entries)
            if (entry.hasEquals && !entry.key.startsWith(QLatin1Char(';')))
                keys.emplace_back(section.name, entry.key);
    if (!cfg::startsAsWritten(keys, written))
        return {};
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
    for (const plat::IniText::Section& section : text.sections()) {
        for (const plat::IniText::Entry& entry : section.entries) {
            if (entry.key.startsWith(QLatin1Char(';')))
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
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    // A file that stops inside or right after a section header ("[EDI") ends with a
    // section of no key and without the line end the writer writes after every line.
    if (!endsWithLineEnd && !text.sections().empty() && text.sections().back().entries.empty())
        return {core::FileDamage::EndsInsideSection, QLatin1Char('[') + text.sections().back().name + QLatin1Char(']')};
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
