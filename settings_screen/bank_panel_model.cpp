/*
 * Drives the bank panel from the configuration globals. updateData builds the PanelView from set
 * 0, and changeBank switches the current bank either on the amplifiers or, offline, only in the
 * stored tables. Rename, export and import write group and bank names into all three config
 * records. Every effect on the surrounding screens goes through around(), which falls back to a
 * do-nothing PanelHost when host is null. Export writes the bank file and then the view file
 * beside it; import loads the file into set 1, sends it to the amplifiers when online, then loads
 * the view file and reopens its screens.
 */
#include "settings_screen/bank_panel_model.h"

#include "frame/config/app_config.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/core/own_strings.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "frame/core/user_numbers.h"
#include "frame/config/view_file.h"
#include "frame/shell/progress_window.h"
#include "link/bank_transfer.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/bank_steps.h"
#include "platform/codec.h"
#include "platform/controls/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "settings_screen/bank_config_sets.h"
#include "settings_screen/bank_routines.h"
#include "lang/message_ids.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace bank {

namespace {

// Application string ids for the question asked on import about the position update, and for the
// error on export when the group name is too long.
constexpr int kOwnTextPositionUpdate = 9901;
constexpr int kOwnTextNameTooLong = 9902;
constexpr int kMaxGroupNameBytes = 28;
constexpr int kMethodDefinition = 5;

bool online(const lnk::SystemImage& image)
{
    return image.gLngOnline == 1;
}

int bankCount()
{
    // The bank count is 2 to the power of lngBankBits clamped to 0..3: bits 2 gives 4 banks, 5
    // gives 8, and -1 gives 1.
    const int32_t bits = gTypAppConfig.lngBankBits;
    return 1 << (bits < 0 ? 0 : bits > 3 ? 3 : bits);
}

QString dialogFolder()
{
    return plat::folderExists(gStrBankFolder) ? gStrBankFolder : plat::programDir();
}

// The group name comes from the bank file's name and is kept in the bank configuration
// files (CP932): a name they cannot hold is refused before anything is written or read.
bool groupNameFits(const QString& name)
{
    return core::fitsAnsiFile(name, fncFenwickLoadResString(msg::kTheBankConfigurationFiles));
}

void setGroupNameEverywhere(const QString& name)
{
    gTypAppConfig.strGroupName = name;
    gTypAppConfigCopy.strGroupName = name;
    gTypAppConfigBackup.strGroupName = name;
}

// The choice text of the bank switching method's definition for a value.
QString methodText(long method)
{
    const typParamDef& def = gTypAppConfig.typSysDef[kMethodDefinition];
    // A value that is negative, or past the definition's choice count or the size of the choice
    // array, is shown as a bare number: method 7 with three choices gives "7".
    if (method >= 0 && method < def.lngChoiceCount && method < kChoiceCount)
        return def.strChoice[static_cast<size_t>(method)];
    return plat::vbStr(int64_t{method});
}

// The warning that the method forbids a change from here: the runtime's own box.
void warnMethod(long method)
{
    const typParamDef& def = gTypAppConfig.typSysDef[kMethodDefinition];
    plat::MessageBoxRequest box;
    box.title = QCoreApplication::applicationName();
    box.icon = plat::MbIcon::Warning;
    box.text = fncFenwickLoadResString(msg::kBankMethodIsElsewhere) + QStringLiteral("(") + def.strName + QStringLiteral(" = ")
               + methodText(method) + QStringLiteral(")");
    plat::messageBoxService().show(box);
}

} // namespace

int BankPanelModel::listIndexOf(long bankNumber)
{
    // Returns fnkFindBank's index only when it lies among the listed entries, which are the banks
    // before the first one numbered -1; with banks 0 and 1 listed and bank 2 unused, index 2
    // returns -1.
    const int32_t index = fnkFindBank(static_cast<int32_t>(bankNumber), 0);
    if (index < 0)
        return -1;
    int listed = 0;
    for (int b = 0; b < bankCount() && gTypBank[b].lngNumber != -1; ++b)
        ++listed;
    return index < listed ? index : -1;
}

PanelHost& BankPanelModel::around()
{
    // A static PanelHost whose defaults do nothing lets every caller use around() without testing
    // host for null.
    static PanelHost none;
    return host ? *host : none;
}

PanelView BankPanelModel::updateData()
{
    PanelView v;
    const typAppConfig& rec = gTypAppConfig;
    v.groupName = rec.strGroupName;
    // current is -1 when the bank number is not found, which leaves bankNumber empty and selected
    // at -1.
    const int32_t current = fnkFindBank(rec.lngCurrentBank, 0);
    if (current >= 0)
        v.bankNumber = plat::vbStr(int64_t{gTypBank[current].lngNumber});
    for (int b = 0; b < bankCount(); ++b) {
        if (gTypBank[b].lngNumber == -1)
            break;
        v.bankNames << gTypBank[b].strName;
    }
    if (current >= 0 && current < v.bankNames.size())
        v.selected = current;
    m_lBankIndex = v.selected;
    // The processing time is stored in tenths: an lngProcTime of 125 is shown as 12.5.
    v.processTime = core::shownNumber(rec.lngProcTime / 10.0);
    return v;
}

bool BankPanelModel::acceptsGroupName(const QString& name)
{
    return !name.trimmed().isEmpty();
}

bool BankPanelModel::renameGroup(const QString& name)
{
    if (!acceptsGroupName(name))
        return false;
    setGroupNameEverywhere(name);
    return true;
}

void BankPanelModel::renameBank(int listIndex, const QString& name)
{
    if (listIndex < 0 || listIndex >= kBankCount)
        return;
    gTypBank[listIndex].strName = name;
    gTypBankCopy[listIndex].strName = name;
    gTypBankBackup[listIndex].strName = name;
}

PanelView BankPanelModel::showBank(long number)
{
    PanelView v = updateData();
    const int32_t index = fnkFindBank(static_cast<int32_t>(number), 0);
    if (index >= 0)
        v.bankNumber = plat::vbStr(int64_t{gTypBank[index].lngNumber});
    around().show(v);
    return v;
}

PanelView BankPanelModel::changeBank(lnk::BankSteps& amp, int listIndex)
{
    typAppConfig& rec = gTypAppConfig;
    const int32_t current = fnkFindBank(rec.lngCurrentBank, 0);
    // Choosing the entry that is already current, a negative entry, or one past the array only
    // refreshes the view.
    if (listIndex < 0 || listIndex == current || listIndex >= kBankCount)
        return updateData();
    const long remembered = rec.lngCurrentBank;
    // goBack restores the bank number held before the change; updateData inside showBank also
    // resets m_lBankIndex to match.
    auto goBack = [&] {
        rec.lngCurrentBank = static_cast<int32_t>(remembered);
        return showBank(remembered);
    };

    // Offline, the stored switching method is used; online it is read from the amplifiers first,
    // and a failed read aborts the change.
    long method = rec.lngBankChange;
    if (online(amp.image())) {
        amp.logBankStep(lnk::BankStep::ReadMethod);
        if (amp.readSwitchingMethod(method) != enmResponseCode::Normal)
            return goBack();
    }
    // Only method 0 lets the panel switch the bank; any other method shows a warning and restores
    // the old bank.
    if (method != 0) {
        warnMethod(method);
        return goBack();
    }
    // The question defaults to No, so pressing Enter keeps the current bank.
    if (fnkMessageBox(msg::kCurrentBankWillChange, vbYesNo + vbQuestion + vbDefaultButton2) != vbYes)
        return goBack();

    // From here the new bank is current in rec; a failed selectBank goes back to the remembered
    // number.
    m_lBankIndex = listIndex;
    rec.lngCurrentBank = gTypBank[listIndex].lngNumber;
    const int32_t group = rec.lngGroupIndex;
    if (online(amp.image())) {
        amp.logBankStep(lnk::BankStep::ChangeBank);
        if (amp.selectBank(0, rec.lngCurrentBank) != enmResponseCode::Normal)
            return goBack();
        double time = 0;
        QString timeResponse;
        // Success needs the bank read into set 0 and the processing time read with a Normal
        // response; the && skips the time read when the bank read fails.
        const bool read = amp.readCurrentBank(configSets(), 0) && amp.readProcessTime(time, &timeResponse)
                          && timeResponse == enmResponseCode::Normal;
        if (!read) {
            // The amplifiers have switched but the bank was not read: show the bank they
            // are on, with the stored settings of that bank, and say so.
            long onBank = remembered;
            // The bank reported by the amplifiers is used only when it was read normally and
            // exists in the bank array; otherwise the remembered number is shown.
            if (amp.readSystemBank(onBank) != enmResponseCode::Normal || fnkFindBank(static_cast<int32_t>(onBank), 0) < 0)
                onBank = remembered;
            rec.lngCurrentBank = static_cast<int32_t>(onBank);
            fnkBankToTables(rec, gTypBank, gTypCfgTable, fnkFindBank(rec.lngCurrentBank, 0), group);
            const PanelView v = showBank(onBank);
            fnkMessageBox(msg::kBankChangeIncomplete, vbExclamation);
            return v;
        }
        // The time read from the amplifiers goes into gTypAppConfigCopy, and the freshly read
        // tables are stored into the chosen bank entry.
        gTypAppConfigCopy.lngProcTime = plat::vbCLngOrThrow(time);
        fnkTablesToBank(rec, gTypBank, gTypCfgTable, listIndex, group, 0);
    } else {
        fnkBankToTables(rec, gTypBank, gTypCfgTable, listIndex, group);
    }
    subListBankOutputs();
    if (around().graphWindowVisible())
        around().refreshGraph();
    return showBank(rec.lngCurrentBank);
}

QString BankPanelModel::groupNameOfFile(const QString& path)
{
    // "D:/banks/line.ini" gives "line" and "a.ini.bak" gives "a"; a title without ".ini" is
    // returned whole.
    const QString title = plat::lastPathComponent(path);
    const int at = title.indexOf(QLatin1String(".ini"));
    return at < 0 ? title : title.left(at);
}

QString BankPanelModel::viewFileOf(const QString& path)
{
    // A dot inside a folder name does not count: "C:/a.b/line" gives "C:/a.b/line.pos", and
    // "C:/a.b/line.ini" gives the same.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (dot < 0 || dot < slash)
        return path + QStringLiteral(".pos");
    return path.left(dot + 1) + QStringLiteral("pos");
}

void BankPanelModel::exportTo(lnk::BankSteps& amp, const QString& path)
{
    const QString name = groupNameOfFile(path);
    // The length is counted in ANSI bytes, so a name of 15 double-byte characters (30 bytes) is
    // refused.
    if (plat::ansiLength(name) > kMaxGroupNameBytes) {
        QString text = fnkLoadAppString(kOwnTextNameTooLong);
        fnkMessageBoxText(text, vbCritical);
        return;
    }
    if (!groupNameFits(name))
        return;
    // A path with a file or folder name starting with ".ini" after a separator is refused with the
    // folder-not-found message.
    if (path.contains(QLatin1String("/.ini")) || path.contains(QLatin1String("\\.ini"))) {
        fnkMessageBox(msg::kDriveOrFolderNotFound, vbExclamation);
        return;
    }
    // Online, the banks are first read from the amplifiers into set 0; if that read fails, the
    // user is asked before the stored banks are saved.
    if (online(amp.image()) && !amp.bankConfigFromAmps(configSets(), 0)) {
        // The file would hold what was last read, not what the amplifiers hold.
        if (fnkMessageBox(msg::kBanksUnreadSaveAnyway, vbYesNo + vbExclamation + vbDefaultButton2) != vbYes)
            return;
    }
    QString file = path;
    // file is a mutable copy handed to the writer, and the view file is derived from it after the
    // call, not from path.
    if (fnkWriteBankConfig(file, false, shell::progressWindowIfLoaded()) == 0) {
        fnkMessageBox(msg::kBankConfigNotWritten, vbCritical);
        return;
    }
    // The open screens are recorded before the view file is written; the group name changes only
    // after both writes succeed.
    around().recordOpenScreens();
    fnkWriteViewFile(viewFileOf(file));
    setGroupNameEverywhere(name);
    around().show(updateData());
}

void BankPanelModel::importFrom(lnk::BankSteps& amp, const QString& path)
{
    if (!groupNameFits(groupNameOfFile(path)))
        return;
    if (fnkCheckImportAmpCount(amp.image(), path) == 0)
        return;
    subCopyConfig02();
    cfg::clearReadFailure();
    // fnkLoadBankConfigSet returns -1 on success. Because the read-failure state was cleared
    // before the call, it can tell a damaged file from other failures.
    if (fnkLoadBankConfigSet(1, path, false) != -1) {
        // A damaged file is named with what shows the damage; nothing of it was taken.
        if (cfg::readFailureIsDamage())
            fnkMessageBox(0, vbExclamation, cfg::readFailure());
        else
            fnkMessageBox(msg::kBankConfigNotLoaded, vbExclamation);
        cfg::clearReadFailure();
        return;
    }
    // When the loaded copy has position mode 1 the user can still cancel, before the position
    // fields and subCopyConfig10 are applied.
    if (gTypAppConfigCopy.bytPositionMode == 1) {
        QString text = fnkLoadAppString(kOwnTextPositionUpdate);
        if (fnkMessageBoxText(text, vbOKCancel + vbQuestion) == vbCancel)
            return;
    }
    gTypAppConfig.bytPositionMode = gTypAppConfigCopy.bytPositionMode;
    gTypAppConfig.strPosFileName = gTypAppConfigCopy.strPosFileName;
    subCopyConfig10();
    if (online(amp.image())) {
        // A failed write to the amplifiers runs subCopyConfig20 and refreshes, leaving the group
        // name and the view file unchanged.
        if (!amp.bankConfigToAmps(configSets(), 1)) {
            subCopyConfig20();
            refreshAfterImport();
            return;
        }
        subCopyConfig01();
        subCopyConfig02();
    }
    setGroupNameEverywhere(groupNameOfFile(path));

    QString view = viewFileOf(path);
    // The view file falls back from the one beside the bank file to the last-used object-info file
    // in the program folder, and then to the default one.
    if (!plat::fileExists(view)) {
        const QString last = plat::programFile(gStrObjectInfoLastFile);
        view = plat::fileExists(last) ? last : plat::programFile(gStrObjectInfoDefFile);
    }
    // fnkLoadViewFile also returns -1 on success; gIntReopening is -1 only while the screens are
    // reopened, and the result of the reopen is not checked.
    if (fnkLoadViewFile(view) == -1) {
        gIntReopening = -1;
        around().reopenScreens();
        gIntReopening = 0;
        refreshAfterImport();
    } else {
        fnkMessageBox(msg::kBankConfigNotLoaded, vbExclamation);
    }
}

void BankPanelModel::refreshAfterImport()
{
    if (around().graphWindowVisible())
        around().refreshGraph();
    // The graph trigger mode is refreshed even when the graph window is hidden; only refreshGraph
    // depends on visibility.
    around().graphTriggerMode();
    subListBankOutputs();
    m_fUpdatePending = true;
    around().activatePanel();
}

// Export and import ask for their file through the program's file-dialog service (the
// panel's dlgNotUse).
void BankPanelModel::exportWithDialog(lnk::BankSteps& amp, const QString& buttonCaption)
{
    ctl::FileDialogRequest request;
    request.save = true;
    request.title = buttonCaption;
    request.filter = fncFenwickLoadResString(msg::kBankConfigExportFilter);
    request.initDir = dialogFolder();
    request.flags = ctl::kCdlOverwritePrompt;
    const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
    if (!result.cancelled)
        exportTo(amp, result.fileName);
}

void BankPanelModel::importWithDialog(lnk::BankSteps& amp, const QString& buttonCaption)
{
    ctl::FileDialogRequest request;
    request.title = buttonCaption;
    request.filter = fncFenwickLoadResString(msg::kBankConfigImportFilter);
    request.initDir = dialogFolder();
    request.flags = ctl::kCdlHideReadOnly;
    const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
    if (!result.cancelled)
        importFrom(amp, result.fileName);
}

QStringList sideWindowsToRaise(unsigned char screenMode, bool displayMaximised)
{
    // Only ScreenMain and ScreenGraph can raise windows, and claimSideWindowsRaise is called only
    // for them, because || stops at the mode test.
    if ((screenMode != ScreenMain && screenMode != ScreenGraph) || !core::claimSideWindowsRaise())
        return {};
    if (screenMode == ScreenMain) {
        // A maximised display raises nothing, although the claim has already been made.
        if (displayMaximised)
            return {};
        // The list runs bottom first, with frmCfgBank last so the bank panel ends on top.
        return {QStringLiteral("frmDigEditSub"), QStringLiteral("frmCfgBank")};
    }
    return {QStringLiteral("frmGrpSetting"), QStringLiteral("frmGrpSensor"), QStringLiteral("frmGrpSub"),
            QStringLiteral("frmCfgBank")};
}

} // namespace bank
