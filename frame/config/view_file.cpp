// Reader and writer of the view file.
#include "frame/config/view_file.h"

#include "frame/config/app_config_ini.h"
#include "frame/config/view_file_fields.h"
#include "frame/core/ctrl_ini_file.h"
#include "frame/core/messages.h"
#include "platform/file_size_guard.h"
#include "platform/paths.h"
#include "lang/message_ids.h"

ViewFileSources cfg::viewFileSources;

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

} // namespace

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
    clsCtrlIniFile ini;
    ini.setFileName(fullPath);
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
        fnkMessageBox(434, vbCritical, fullPath, QString());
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
    if (!out.commit())
        fnkMessageBox(434, vbCritical, fullPath, QString());
    return 0;
}

void cfg::resetViewFileSources()
{
    cfg::viewFileSources = ViewFileSources{};
}
