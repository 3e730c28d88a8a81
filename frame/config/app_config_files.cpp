// Loading the application configuration files into configuration set 0.
#include "frame/config/app_config_files.h"
#include "frame/core/reason_texts.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_index.h"
#include "frame/config/app_config_ini.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "frame/config/delivered_file_check.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "link/system_image.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

// Loads the delivered configuration files into configuration set 0 and then copies set 0 into the
// copy and backup sets, so all three start equal. fnkLoadAppConfig drives the order: it sizes the
// model, then reads AppConfig, the default banks and their bank file, fills every bank from the
// first default bank, overlays the last saved bank file when there is one, and finally reads
// Parameter and SpecialCharacter. Every reader returns -1 on success and 0 on failure. A
// std::exception thrown inside a reader is passed to subReportError and turned into 0. The
// ShowOnError and ShowOnBlank texts are kept both in the record and in these two globals.
QString gStrShowOnError;
QString gStrShowOnBlank;
const QString kSpecialCharFileName = QStringLiteral("SpecialCharacter.ini");

namespace {

using cfgini::readKey;
using cfgini::readList;
using cfgini::toLong;

QString languageCode()
{
    // gLngEnglish 0 selects the Japanese files and any other value the English ones, e.g.
    // "AppConfigJPN.ini" or "AppConfigENG.ini".
    return gLngEnglish == 0 ? QStringLiteral("JPN") : QStringLiteral("ENG");
}

// A list that may not hold more elements than its table.
int readBoundedList(const QString& path, const QString& section, const QString& key, QStringList& values,
                    int maxCount)
{
    // The count is still returned after subscriptError, so callers index the table with n; the
    // check against maxCount comes first for that reason. A negative count from a missing key
    // makes the callers' loops run zero times.
    const int n = readList(path, section, key, values);
    if (n > maxCount)
        cfgidx::subscriptError();
    return n;
}

// One definition line of the Parameter file into a definition; fields the line does not
// reach keep their values.
void parseDefinition(const QStringList& fields, typParamDef& def)
{
    // Only the first 19 fields are used; fields 2 to 11 go through the pointer table, so field 5
    // lands in numbers[3], which is lngDef5.
    const int n = std::min<int>(static_cast<int>(fields.size()), 19);
    int32_t* const numbers[] = {&def.lngDef2, &def.lngDef3, &def.lngDef4, &def.lngDef5, &def.lngDef6,
                                &def.lngDef7, &def.lngDef8, &def.lngDef9, &def.lngDef10, &def.lngDef11};
    for (int f = 0; f < n; ++f) {
        const QString& field = fields[f];
        if (f == 0) {
            def.lngNumber = toLong(field);
        } else if (f == 1) {
            def.strName = field;
        } else if (f <= 11) {
            *numbers[f - 2] = toLong(field);
        } else if (f == 12) {
            // An empty field is tested first because splitting it would give one empty choice;
            // this way it gives a choice count of 0. The choice count is set to the full split
            // size even when it exceeds kChoiceCount.
            const QStringList choices = field.isEmpty() ? QStringList() : field.split(QLatin1Char('@'));
            if (choices.size() > kChoiceCount)
                cfgidx::subscriptError();
            def.lngChoiceCount = static_cast<int32_t>(choices.size());
            for (qsizetype c = 0; c < choices.size(); ++c)
                def.strChoice[c] = choices[c];
        } else if (f == 13) {
            def.strUnit = field;
        } else if (f == 14) {
            def.lngDef14 = toLong(field);
        } else if (f == 15) {
            // An empty field 15 stores -1, while every other empty numeric field goes through
            // toLong.
            def.lngDef15 = field.isEmpty() ? -1 : toLong(field);
        } else if (f == 16) {
            def.lngDef16 = toLong(field);
        } else if (f == 17) {
            def.lngDef17 = toLong(field);
        } else {
            def.lngDivisor = toLong(field);
        }
    }
}

QString twoDigits(int n)
{
    // Pads to two digits with the "00" format, so key 3 is read as "Key03" and rule 3 as "Chk03".
    return plat::vbFormat(n, QStringLiteral("00"));
}

// One item section of the Parameter file.
void readItemSection(const QString& path, typItemDef& item)
{
    const QString& section = item.strSection;
    QStringList fields;
    // COMMON fills at most six fields in order: id, two names, then the offsets of trigger modes
    // 0, 1 and 2; a shorter line leaves the later fields unchanged.
    const int n = readList(path, section, QStringLiteral("COMMON"), fields);
    for (int f = 0; f < std::min(n, 6); ++f) {
        switch (f) {
        case 0: item.lngId = toLong(fields[f]); break;
        case 1: item.strName = fields[f]; break;
        case 2: item.strName2 = fields[f]; break;
        case 3: item.lngOffTrig0 = toLong(fields[f]); break;
        case 4: item.lngOffTrig1 = toLong(fields[f]); break;
        default: item.lngOffTrig2 = toLong(fields[f]); break;
        }
    }
    // The keys are scanned from Key00 upward, and the first one readList reports as absent
    // (negative count) ends the scan. A gap therefore hides every later key, and lngKeyCount is
    // the index of the last key read plus one.
    item.lngKeyCount = 0;
    for (int k = 0; k < kKeyDefCount; ++k) {
        if (readList(path, section, QStringLiteral("Key") + twoDigits(k), fields) < 0)
            break;
        parseDefinition(fields, item.typKey[k]);
        item.lngKeyCount = k + 1;
    }
    item.lngCheckCount = 0;
    for (int c = 0; c < kCheckRuleUsed; ++c) {
        const int count = readList(path, section, QStringLiteral("Chk") + twoDigits(c), fields);
        if (count < 0)
            break;
        typCheckRule& rule = item.typCheck[c];
        // The first field of a check line is the message and the rest are tokens, so a line of 4
        // fields gives 3 tokens. A line of 0 fields gives an empty message and a token count of 0
        // through the std::max.
        if (count - 1 > kTokenCount)
            cfgidx::subscriptError();
        rule.strMessage = count > 0 ? fields[0] : QString();
        rule.lngTokenCount = std::max(count - 1, 0);
        for (int t = 1; t < count; ++t)
            rule.strToken[t - 1] = fields[t];
        item.lngCheckCount = c + 1;
    }
    // The description is cleared before the read and readKey's result is not checked, so DESC is
    // optional for an item.
    item.strDesc.clear();
    readKey(path, section, QStringLiteral("DESC"), item.strDesc);
}

} // namespace

// Each delivered file name carries the language code from languageCode, so switching gLngEnglish
// switches all four files.
QString cfg::appConfigFileName() { return QStringLiteral("AppConfig") + languageCode() + QStringLiteral(".ini"); }
QString cfg::defaultBankConfigFileName() { return QStringLiteral("DefaultBankConfig") + languageCode() + QStringLiteral(".ini"); }
QString cfg::lastBankConfigFileName() { return QStringLiteral("LastBankConfig") + languageCode() + QStringLiteral(".ini"); }
QString cfg::parameterFileName() { return QStringLiteral("Parameter") + languageCode() + QStringLiteral(".ini"); }

int fnkReadAppConfigIni(const QString& fileName)
{
    try {
        const QString path = plat::programFile(fileName);
        typAppConfig& rec = gTypAppConfig;
        const QString common = QStringLiteral("COMMON");
        QString value;
        QStringList list;

        // A missing scalar key (UserMode, AmpCountMax, ShowOnError, ShowOnBlank, NotConfigValue,
        // NotConfigSubst, or any Unit<category>) returns 0 at once. Fields read before it stay in
        // the record.
        if (!readKey(path, common, QStringLiteral("UserMode"), value))
            return 0;
        rec.lngUserMode = toLong(value);
        const int groups = readBoundedList(path, common, QStringLiteral("Group"), list, 2);
        for (int i = 0; i < groups; ++i)
            rec.strGroup[i] = list[i];
        const int categories = readBoundedList(path, common, QStringLiteral("Category"), list, kCategoryCount);
        for (int i = 0; i < categories; ++i)
            rec.strCategory[i] = list[i];
        if (!readKey(path, common, QStringLiteral("AmpCountMax"), value))
            return 0;
        rec.lngAmpCountMax = toLong(value);
        if (!readKey(path, common, QStringLiteral("ShowOnError"), value))
            return 0;
        rec.strShowOnError = value;
        gStrShowOnError = value;
        if (!readKey(path, common, QStringLiteral("ShowOnBlank"), value))
            return 0;
        rec.strShowOnBlank = value;
        gStrShowOnBlank = value;
        const int defaults = readBoundedList(path, common, QStringLiteral("DefaultBankByTrigger"), list, 3);
        for (int i = 0; i < defaults; ++i)
            rec.lngDefaultBank[i] = toLong(list[i]);
        if (!readKey(path, common, QStringLiteral("NotConfigValue"), value))
            return 0;
        rec.lngNotConfigValue = toLong(value);
        if (!readKey(path, common, QStringLiteral("NotConfigSubst"), value))
            return 0;
        rec.strNotConfigSubst = value;
        // The Unit list must have at least one element, unlike the other lists, which may be
        // absent.
        if (readList(path, common, QStringLiteral("Unit"), list) < 1)
            return 0;
        rec.strUnit = list;

        const QString term = QStringLiteral("TermInput");
        const int terms = readBoundedList(path, term, QStringLiteral("TermItem"), list, kTermCount);
        // The term count comes from TermItem alone; the TermID and TermReserve lists fill entries
        // by their own counts and are parsed with toLongStrict.
        rec.lngTermCount = terms;
        for (int i = 0; i < terms; ++i)
            rec.typTerm[i].strTermItem = list[i];
        const int ids = readBoundedList(path, term, QStringLiteral("TermID"), list, kTermCount);
        for (int i = 0; i < ids; ++i)
            rec.typTerm[i].lngTermID = cfgini::toLongStrict(list[i]);
        const int reserves = readBoundedList(path, term, QStringLiteral("TermReserve"), list, kTermCount);
        for (int i = 0; i < reserves; ++i)
            rec.typTerm[i].lngTermReserve = cfgini::toLongStrict(list[i]);

        const QString trigger = QStringLiteral("TRIGGER");
        static const char* const names[kCategoryCount] = {"Trigger", "Graph", "Feature", "Calc", "Judge", "Term"};
        for (int c = 0; c < kCategoryCount; ++c) {
            if (!readKey(path, trigger, QStringLiteral("Unit") + QLatin1String(names[c]), value))
                return 0;
            // The layout uses four entries per category: entry 4c holds the unit, and entries 4c+1
            // to 4c+3 hold the rows of trigger modes 0 to 2. For Graph (c = 1), the unit goes to
            // entry 4 and the rows to entries 5, 6 and 7.
            rec.lngUnitLayout[4 * c] = toLong(value);
        }
        for (int c = 0; c < kCategoryCount; ++c) {
            const int rows = readBoundedList(path, trigger, QStringLiteral("Rows") + QLatin1String(names[c]), list, 3);
            for (int m = 0; m < rows; ++m)
                rec.lngUnitLayout[4 * c + 1 + m] = toLong(list[m]);
        }

        const int conds = readBoundedList(path, QStringLiteral("TERM"), QStringLiteral("JUDGE_CONDITION"), list,
                                          kJudgeCondCount);
        rec.lngJudgeCondCount = conds;
        for (int i = 0; i < conds; ++i)
            rec.strJudgeCond[i] = list[i];
        // -1 is returned only after every section has been read.
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkReadParameterIni(const QString& fileName)
{
    try {
        const QString path = plat::programFile(fileName);
        typAppConfig& rec = gTypAppConfig;
        QStringList fields;
        const QString sys = QStringLiteral("SYSTEM");
        static const char* const sysKeys[6] = {"BankCount", "CalcNeighbor", "KeyLock", "ShowDigit", "ShowReverse",
                                               "BankChange"};
        // The six SYSTEM definitions fill typSysDef in the order of sysKeys, so index 0 is
        // BankCount and index 5 is BankChange.
        for (int i = 0; i < 6; ++i) {
            if (readList(path, sys, QLatin1String(sysKeys[i]), fields) < 0)
                return 0;
            parseDefinition(fields, rec.typSysDef[i]);
        }
        if (readList(path, sys, QStringLiteral("MeasureCycle"), fields) < 0)
            return 0;
        parseDefinition(fields, rec.typMeasureCycleDef);

        // The sixth category's section list is read under the key TermConfig, not Term as in
        // AppConfig.
        static const char* const categoryKeys[kCategoryCount] = {"Trigger", "Graph", "Feature", "Calc", "Judge",
                                                                 "TermConfig"};
        // Item definitions are written only into table group 0 of set 0. Each category's CATEGORY
        // list names the sections, and each section is read by readItemSection.
        typConfigGroup& group = cfgidx::at(gTypCfgTable, 0);
        for (int c = 0; c < kCategoryCount; ++c) {
            typCategoryTable& table = group.typCategory[c];
            QStringList sections;
            const int n = readBoundedList(path, QStringLiteral("CATEGORY"), QLatin1String(categoryKeys[c]), sections,
                                          kItemDefCount);
            table.lngItemCount = n;
            for (int i = 0; i < n; ++i) {
                table.typItem[i].strSection = sections[i];
                readItemSection(path, table.typItem[i]);
            }
        }
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkReadDefaultBanks(const QString& fileName)
{
    for (int t = 0; t < 3; ++t) {
        const int32_t number = gTypAppConfig.lngDefaultBank[t];
        // Each trigger mode reads the bank whose number AppConfig gave in lngDefaultBank, so
        // fnkReadAppConfigIni must have run first.
        if (fnkReadDefaultBank(fileName, number, gTypDefaultBank[t], true) != -1)
            return 0;
        // The delivered file holds the bank of every trigger mode: one without it was
        // cut short, and its trigger mode would start from an empty bank.
        if (gTypDefaultBank[t].lngNumber == -1) {
            // The missing key is reported in the bank's section, e.g. bank 2 gives "Number" in
            // section "B02".
            cfg::noteMissingKey(plat::programFile(fileName), QStringLiteral("B") + twoDigits(number),
                                QStringLiteral("Number"));
            return 0;
        }
    }
    return -1;
}

int fnkReadSpecialChar(const QString& fileName)
{
    try {
        const QString path = plat::programFile(fileName);
        const QString section = QStringLiteral("REPLACE");
        QString value;
        // A missing DECIMAL or DELIMIT key falls back to a resource text instead of failing. The
        // value is cleared between the two reads.
        gStrDecimal = readKey(path, section, QStringLiteral("DECIMAL"), value) ? value : fncFenwickLoadResString(218);
        value.clear();
        gStrDelimit = readKey(path, section, QStringLiteral("DELIMIT"), value) ? value : fncFenwickLoadResString(219);
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkWriteSpecialChar(QString& fileName, bool relative)
{
    try {
        // With relative set, fileName is replaced in place by its full program path, so the caller
        // sees the path that was written.
        if (relative)
            fileName = plat::programFile(fileName);
        // A protected file gives 0 without anything being written. Otherwise the result of commit
        // decides between -1 and 0.
        if (cfgini::isProtectedFile(fileName))
            return 0;
        cfgini::IniWriter out(fileName, false);
        out.set(QStringLiteral("REPLACE"), QStringLiteral("DECIMAL"), gStrDecimal);
        out.set(QStringLiteral("REPLACE"), QStringLiteral("DELIMIT"), gStrDelimit);
        return out.commit() ? -1 : 0;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkLoadAppConfig()
{
    // Earlier read failures are cleared, so the failure text noted during this load belongs to
    // this load only.
    cfg::clearReadFailure();
    // A step that fails names its file: what the readers noted, else the file alone.
    const auto failed = [](const QString& name) {
        cfg::noteUnreadable(plat::programFile(name));
        return 0;
    };
    const auto readable = [](const QString& name, bool mustExist) {
        return cfg::checkFileToRead(plat::programFile(name), mustExist);
    };
    try {
        // The model is sized before any reader writes into it.
        cfg::sizeConfigModel();
        // A delivered file is read only when it holds what its reader needs: one cut
        // short would start the run on less than the configuration.
        const auto whole = [](const QString& name, cfg::DeliveredFile kind) {
            return cfg::checkDeliveredFile(kind, plat::programFile(name));
        };
        const QString appConfig = cfg::appConfigFileName();
        // The checks short-circuit: existence first, then whether the file is whole, and the
        // reader runs only when both pass.
        if (!readable(appConfig, true) || !whole(appConfig, cfg::DeliveredFile::AppConfig)
            || fnkReadAppConfigIni(appConfig) != -1)
            return failed(appConfig);

        const QString defaults = cfg::defaultBankConfigFileName();
        if (!readable(defaults, true) || fnkReadDefaultBanks(defaults) != -1)
            return failed(defaults);
        // The default bank file is loaded into set 0 itself, after the default banks of the three
        // trigger modes are in gTypDefaultBank.
        if (fnkLoadBankConfig(gTypAppConfig, gTypBank, gTypCfgTable, defaults, true) != -1)
            return failed(defaults);
        // Every bank of the configuration starts as the first default bank.
        const int32_t bankCount = 1 << std::clamp(gTypAppConfig.lngBankBits, 0, 3);
        for (int32_t b = 0; b < bankCount; ++b) {
            gTypBank[b] = gTypDefaultBank[0];
            gTypBank[b].lngNumber = b;
            gTypBank[b].strName = QStringLiteral("Bank") + plat::vbStr(static_cast<int64_t>(b));
        }
        // The tables of group 0 are filled from default bank 0 through the gTypDefaultBank span,
        // not from gTypBank.
        if (fnkBankToTables(gTypAppConfig, gTypDefaultBank, gTypCfgTable, 0, 0) != -1)
            return failed(defaults);

        const QString last = cfg::lastBankConfigFileName();
        // A folder under the last configuration's name holds no banks: the run starts
        // from the delivered ones, and the user hears why (the end cannot save there).
        if (QFileInfo(plat::programFile(last)).isDir())
            fnkMessageBox(0, vbExclamation,
                          fncFenwickLoadResString(msg::kFileCouldNotBeRead) + QLatin1Char('\n')
                              + QDir::toNativeSeparators(plat::programFile(last)) + QStringLiteral(" (")
                              + core::systemReasonText(EISDIR) + QStringLiteral(")\n\n")
                              + fncFenwickLoadResString(msg::kStartsWithDeliveredBanks));
        // A last configuration that loads replaces the default-filled set 0. When the load fails,
        // only a failure classed as damage lets the start continue.
        if (plat::fileExists(plat::programFile(last))
            && fnkLoadBankConfig(gTypAppConfig, gTypBank, gTypCfgTable, last, true) != -1) {
            // A damaged last configuration was refused before anything was taken from
            // it: it is put aside under its own name and the run starts from the
            // delivered banks. Any other failure ends the start.
            if (!cfg::readFailureIsDamage())
                return failed(last);
            QString kept;
            QString why;
            if (!cfg::keepBankFileAside(plat::programFile(last), QStringLiteral("damaged"), true, kept, why))
                return failed(last);
            fnkMessageBox(0, vbExclamation,
                          cfg::readFailure() + QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kDamagedBankFileKeptAs)
                              + QLatin1Char('\n') + QDir::toNativeSeparators(kept));
            // The failure is cleared after the warning, so the later steps do not report the
            // damaged file as their own failure.
            cfg::clearReadFailure();
        }

        const QString parameter = cfg::parameterFileName();
        if (!readable(parameter, true) || !whole(parameter, cfg::DeliveredFile::Parameter)
            || fnkReadParameterIni(parameter) != -1)
            return failed(parameter);
        // A missing SpecialCharacter.ini gives the default characters; one that is there
        // must be whole.
        if (!readable(kSpecialCharFileName, false)
            || (plat::fileExists(plat::programFile(kSpecialCharFileName))
                && !whole(kSpecialCharFileName, cfg::DeliveredFile::SpecialCharacter))
            || fnkReadSpecialChar(kSpecialCharFileName) != -1)
            return failed(kSpecialCharFileName);

        // Both copies are full, so sets 1 and 2 start identical to set 0 and a compare right after
        // the load finds no change.
        subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy,
                      SetCurrent, SetCopy, true);
        subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigBackup, gTypBankBackup,
                      gTypCfgTableBackup, SetCurrent, SetBackup, true);
        return -1;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

int fnkCheckAmpCountMax(const lnk::SystemImage& image)
{
    // An offline system image skips the check and passes.
    if (image.gLngOnline == 0)
        return -1;
    QString value;
    // AmpCountMax is read again from the file rather than taken from the record. A missing key
    // sets the ProgramFiles exit status before the message is shown.
    if (!readKey(plat::programFile(cfg::appConfigFileName()), QStringLiteral("COMMON"), QStringLiteral("AmpCountMax"),
                 value)) {
        // Only the start asks, and it cannot go on: a launcher learns why from the status.
        core::setExitStatus(core::ExitStatus::ProgramFiles);
        fnkMessageBox(30000, vbExclamation);
        return 0;
    }
    int32_t max = 0;
    try {
        max = toLong(value);
    } catch (const std::exception&) {
        // A value that does not parse counts as 0, so any positive amplifier count then fails the
        // check.
        max = 0;
    }
    if (gTypAppConfig.lngAmpCount > max) {
        // The exit status is set before the message box so it is already in place when the start
        // ends.
        core::setExitStatus(core::ExitStatus::AmplifierSystem);
        fnkMessageBox(30002, vbExclamation);
        return 0;
    }
    return -1;
}

void cfg::resetConfigFileGlobals()
{
    // Only the two Show texts are reset here; they are the globals this file defines besides the
    // constant file name.
    gStrShowOnError = QString{};
    gStrShowOnBlank = QString{};
}
