#include "frame/config/setting_ini.h"

#include "frame/config/bank_config_file.h"
#include "frame/config/setting_ini_check.h"
#include "frame/core/file_damage.h"
#include "frame/core/write_refusal.h"

#include "frame/core/globals_text.h"
#include "frame/core/ini_file.h"
#include "frame/core/language_rule.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "link/system_image.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDir>

#include <exception>
#include <optional>

QString gStrBaudRate;
int gIntComPort = 1;
QString gStrLogFolder;
QString gStrSettingFolder;
QString gStrGraphFolder;
QString gStrIfuFolder;
QString gStrOneShotFolder;
QString gStrBankFolder;
long gLngIntensity = 0;
int gIntSubDigital = 2;
int gIntLastAmp = 0;
bool gBlnLastAmpGiven = false;
int gIntSubDigitalIndex = 0;
int gIntTwipsX = 15;
int gIntTwipsY = 15;

namespace {

SettingIniKeyWriter& keyWriter()
{
    static SettingIniKeyWriter writer;
    return writer;
}

// Set while the Setting.INI of this start is too large to be read: every key is missing.
bool& settingIniUnread()
{
    static bool unread = false;
    return unread;
}

// Set when this start found Setting.INI damaged and could not put it aside: it is left
// as it is, and the end writes nothing into it.
bool& settingIniLeftDamaged()
{
    static bool left = false;
    return left;
}

// A damaged Setting.INI is named, put aside under its own name and not read: every key
// takes its default, and the end writes a whole file in its place.
void setDamagedFileAside(const QString& path)
{
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok)
        return;
    const core::FileDamage damage = cfg::settingIniDamage(read.bytes);
    if (!damage)
        return;
    QString text = core::damagedFileText(path, damage);
    QString kept;
    QString why;
    if (cfg::keepBankFileAside(path, QStringLiteral("damaged"), true, kept, why)) {
        text += QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kDamagedFileKeptAs) + QLatin1Char('\n')
            + QDir::toNativeSeparators(kept);
    } else {
        settingIniUnread() = true;
        settingIniLeftDamaged() = true;
        text += QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kDamagedFileNotPutAside) + QLatin1Char('\n')
            + QDir::toNativeSeparators(path) + QStringLiteral(" (") + why + QLatin1Char(')');
    }
    fnkMessageBox(0, vbExclamation, text);
}

const QString kIfu = QStringLiteral("IFU");
const QString kFolder = QStringLiteral("FOLDER");
const QString kMain = QStringLiteral("MAIN");
const QString kOperation = QStringLiteral("OPERATION");

// A value as the program reads it: at most 126 bytes; "" when missing.
QString readValue(const QString& section, const QString& key)
{
    return settingIniUnread() ? QString() : fnkReadIni(section, key, cfg::settingIniPath());
}

// The whole number of a numeric text; nothing for a text that is not a number or does
// not fit an Integer.
std::optional<int> integerOf(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (!plat::vbIsNumeric(trimmed))
        return std::nullopt;
    const std::optional<int16_t> number = plat::vbCInt(plat::vbVal(trimmed));
    if (!number)
        return std::nullopt;
    return *number;
}

// The [FOLDER] keys of the four data folders and their default folders' names.
const char* const kFolderKeys[] = {"LogingData", "SettingData", "GraphData", "IFUData"};
const char* const kDefaultFolderNames[] = {"Log_Data", "Setting_Data", "Graph_Data", "IFU_Data"};

QString folderValue(int index)
{
    // A folder path is taken whole: a cut path would name another folder.
    const QString key = QString::fromLatin1(kFolderKeys[index]);
    const QString value = settingIniUnread() ? QString() : core::readIniFolder(kFolder, key, cfg::settingIniPath());
    if (!value.isEmpty())
        return value;   // used unchanged, even when it does not exist
    const QString folder = cfg::defaultDataFolder(index);
    if (!plat::folderExists(folder))
        plat::makeFolders(folder);   // a folder that cannot be made is left silently
    return folder;
}

} // namespace

QString cfg::settingIniPath()
{
    return plat::programFile(QStringLiteral("Setting.INI"));
}

QString cfg::defaultDataBaseFolder()
{
    return plat::joinPath(plat::joinPath(plat::documentsDir(), QStringLiteral("Tavik")), QStringLiteral("QelMonitor"));
}

QString cfg::defaultDataFolder(int index)
{
    if (index < 0 || index > 3)
        return {};
    return plat::joinPath(defaultDataBaseFolder(), QString::fromLatin1(kDefaultFolderNames[index]));
}

bool cfg::isDefaultDataFolder(int index, const QString& folder)
{
    const QString own = defaultDataFolder(index);
    return !own.isEmpty() && !folder.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(own);
}

int fnkReadSettingIni(lnk::SystemImage& image)
{
    try {
        image.gAryAmpType.assign(2, 0);
        gAryAmpSubType.assign(2, 0);
        image.gIntCurCh = 1;
        gIntTwipsX = 15;
        gIntTwipsY = 15;
        gStrSettingIni = cfg::settingIniPath();
        // A file of megabytes is none the program wrote; reading it key by key would
        // hold the start for seconds. Its keys count as missing, and it is left as it is.
        const plat::ReadRefusal refusal = plat::readRefusal(gStrSettingIni);
        settingIniUnread() = refusal != plat::ReadRefusal::None;
        settingIniLeftDamaged() = false;
        if (settingIniUnread())
            fnkMessageBox(refusal == plat::ReadRefusal::TooLarge ? msg::kFileTooLargeNotRead
                                                                 : msg::kFileNotRegularNotRead,
                          vbExclamation, gStrSettingIni);
        else
            setDamagedFileAside(gStrSettingIni);

        // A baud rate the serial line cannot use (a word, 384) is not taken: the user hears
        // which file and key hold it, and the default rate is used.
        const QString bps = readValue(kIfu, QStringLiteral("BPS")).trimmed();
        gStrBaudRate = QStringLiteral("38400");
        if (cfg::settingIniValueFits(kIfu, QStringLiteral("BPS"), bps))
            gStrBaudRate = bps;
        else if (!bps.isEmpty())
            fnkMessageBox(0, vbExclamation,
                          fncFenwickLoadResString(msg::kValueNotUsedDefaultTaken) + QLatin1Char('\n')
                              + fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(gStrSettingIni)
                              + QStringLiteral("\n[IFU] BPS=") + bps + QStringLiteral(" (")
                              + fncFenwickLoadResString(msg::kReasonNotABaudRate) + QLatin1Char(')'));

        // A port that is not a number 1..16 is port 1.
        const std::optional<int> com = integerOf(readValue(kIfu, QStringLiteral("COM")));
        gIntComPort = (com && *com >= 1 && *com <= 16) ? *com : 1;

        gStrLogFolder = folderValue(0);
        gStrSettingFolder = folderValue(1);
        gStrGraphFolder = folderValue(2);
        gStrIfuFolder = folderValue(3);

        // Values that are not numbers take their defaults.
        const QString intensityText = readValue(kMain, QStringLiteral("Intensity")).trimmed();
        gLngIntensity = (plat::vbIsNumeric(intensityText) && plat::vbVal(intensityText) == 1.0) ? 1 : 0;

        const QString subText = readValue(kMain, QStringLiteral("SubDigital"));
        const int subDigital = subText.isEmpty() ? 2 : integerOf(subText).value_or(2);
        const int highest = gLngIntensity == 1 ? 2 : 3;
        gIntSubDigital = (subDigital >= 0 && subDigital <= highest) ? subDigital : 0;

        // An amplifier type 0..6; another number names none and counts as type 0.
        const std::optional<int> lastAmp = integerOf(readValue(kMain, QStringLiteral("LASTAMP")));
        gBlnLastAmpGiven = lastAmp && *lastAmp >= 0 && *lastAmp <= 6;
        gIntLastAmp = gBlnLastAmpGiven ? *lastAmp : 0;

        // Only a word that names a language replaces the choice of the entry routine.
        const QString language = readValue(kOperation, QStringLiteral("Language")).toUpper();
        if (language == QLatin1String("ENGLISH"))
            gLngEnglish = LangEnglish;
        else if (language == QLatin1String("JAPANESE"))
            gLngEnglish = LangJapanese;
        return -1;
    } catch (const std::exception& error) {
        subReportError(error);
        return 0;
    }
}

SettingIniValues cfg::currentSettingIniValues(const lnk::SystemImage& image)
{
    SettingIniValues v;
    v.baudRate = gStrBaudRate;
    v.comPort = gIntComPort;
    v.logFolder = gStrLogFolder;
    v.settingFolder = gStrSettingFolder;
    v.graphFolder = gStrGraphFolder;
    v.ifuFolder = gStrIfuFolder;
    v.oneShotFolder = gStrOneShotFolder;
    v.bankFolder = gStrBankFolder;
    v.intensity = image.gTypParamImage.lngIntensityMode;
    v.subDigital = gIntSubDigitalIndex;
    v.lastAmp = image.ampTypeOf(image.gIntCurCh);
    v.english = gLngEnglish != LangJapanese;
    return v;
}

int fnkWriteSettingIni(const SettingIniValues& v)
{
    try {
        const auto number = [](long n) { return plat::vbStr(static_cast<int64_t>(n)); };
        // A default folder whose path the CP932 file cannot hold (a documents folder
        // named with "é") is kept as an empty value: the next start takes the default
        // again, where the path written would come back with "?" for the character.
        const auto folder = [](int index, const QString& path) {
            return cfg::isDefaultDataFolder(index, path) && !plat::firstCharacterNotInAnsi(path).isEmpty() ? QString()
                                                                                                           : path;
        };
        const struct {
            const QString& section;
            QString key;
            QString value;
        } keys[] = {
            {kIfu, QStringLiteral("BPS"), v.baudRate},
            {kIfu, QStringLiteral("COM"), number(v.comPort)},
            {kFolder, QStringLiteral("LogingData"), folder(0, v.logFolder)},
            {kFolder, QStringLiteral("SettingData"), folder(1, v.settingFolder)},
            {kFolder, QStringLiteral("GraphData"), folder(2, v.graphFolder)},
            {kFolder, QStringLiteral("IFUData"), folder(3, v.ifuFolder)},
            {kFolder, QStringLiteral("OneShotData"), v.oneShotFolder},
            {kFolder, QStringLiteral("BankData"), v.bankFolder},
            {kMain, QStringLiteral("Intensity"), number(v.intensity)},
            {kMain, QStringLiteral("SubDigital"), number(v.subDigital)},
            {kMain, QStringLiteral("LASTAMP"), number(v.lastAmp)},
            {kOperation, QStringLiteral("Language"),
             v.english ? QStringLiteral("ENGLISH") : QStringLiteral("JAPANESE")},
        };
        const QString path = cfg::settingIniPath();
        // A file far too large to be read at the start is not rewritten either: it is
        // not the program's, and the user was told.
        if (plat::tooLargeToRead(path) || settingIniLeftDamaged())
            return 0;
        for (const auto& key : keys) {
            const bool written = keyWriter() ? keyWriter()(key.section, key.key, key.value, path)
                                             : plat::profileWriteString(key.section, key.key, key.value, path);
            if (!written) {
                fnkMessageBox(434, vbCritical, key.section, key.key,
                              core::fileAndReason(path, core::whyNotWritable(path)));
                break;
            }
        }
    } catch (...) {
        // The program end goes on whatever happened here.
    }
    return 0;
}

int fnkWriteSettingIni(const lnk::SystemImage& image)
{
    return fnkWriteSettingIni(cfg::currentSettingIniValues(image));
}

void setSettingIniKeyWriter(SettingIniKeyWriter writer)
{
    keyWriter() = std::move(writer);
}

void cfg::resetSettingIniGlobals()
{
    settingIniUnread() = false;
    settingIniLeftDamaged() = false;
    gStrBaudRate = QString{};
    gIntComPort = 1;
    gStrLogFolder = QString{};
    gStrSettingFolder = QString{};
    gStrGraphFolder = QString{};
    gStrIfuFolder = QString{};
    gStrOneShotFolder = QString{};
    gStrBankFolder = QString{};
    gLngIntensity = 0;
    gIntSubDigital = 2;
    gIntLastAmp = 0;
    gBlnLastAmpGiven = false;
    gIntSubDigitalIndex = 0;
    gIntTwipsX = 15;
    gIntTwipsY = 15;
}

int cfg::subDigitalAfterModeChange(int subDigital, long oldMode, long newMode)
{
    if (newMode == oldMode)
        return subDigital;
    if (newMode == 1)
        return subDigital > 0 ? subDigital - 1 : subDigital;
    if (oldMode == 1)
        return subDigital + 1;
    return subDigital;
}
