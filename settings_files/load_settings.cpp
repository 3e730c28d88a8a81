/*
 * Loads a settings file in two calls. importSettings asks for a path, re-reads the amplifier's
 * settings, reads and checks the file, and shows the file's values beside the current ones.
 * applyLoadedFile then writes them, through the offline routine when gLngOnline is 0, otherwise
 * through the online routine for the current channel. The apply takes the file's lines from the
 * global gAryImportLines and the type match from gIntImportTypeMatch, not from its arguments. Each
 * step that refuses the file reports the reason through messages and returns before anything is
 * applied.
 */
#include "settings_files/load_settings.h"
#include "frame/core/reason_texts.h"

#include "frame/core/file_damage.h"
#include "frame/core/user_numbers.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/settings_access.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "platform/file_size_guard.h"
#include "platform/vb_number.h"
#include "settings_files/cut_file_check.h"
#include "settings_files/import_checks.h"
#include "settings_files/import_state.h"
#include "settings_files/offline_apply.h"
#include "settings_files/online_apply.h"
#include "lang/message_ids.h"

#include <QFile>

#include <cstring>

namespace sfile {

LoadOutcome importSettings(lnk::SettingsAccess& settings, int t, const LoadDialogs& dialogs, FileMessages& messages)
{
    if (!lnk::isAmpType(t))
        return LoadOutcome::Cancelled;
    const QString path = dialogs.askPath().trimmed();
    // An empty path and a name without the settings extension are both a silent cancel.
    if (path.isEmpty() || !hasSettingsExtension(path))
        return LoadOutcome::Cancelled;
    // A file of megabytes is no settings file; reading and comparing it line by line
    // would hold the program for seconds.
    switch (plat::readRefusal(path)) {
    case plat::ReadRefusal::TooLarge:
        messages.messageBox(msg::kFileTooLargeNotRead, vbExclamation, path);
        return LoadOutcome::Refused;
    case plat::ReadRefusal::NotAFile:
        messages.messageBox(msg::kFileNotRegularNotRead, vbExclamation, path);
        return LoadOutcome::Refused;
    case plat::ReadRefusal::None:
        break;
    }

    // The amplifier's settings are re-read before the file, so the checks and the comparison use
    // current values; a failed read ends the program.
    if (!settings.readAllSettings()) {
        endProgram(settings.image(), messages);
        return LoadOutcome::ProgramEnds;
    }
    if (settings.image().endRequested)
        return LoadOutcome::ProgramEnds;

    // Read under the guard: the name may have been given to a pipe or a larger file
    // since the check.
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok) {
        // With no refusal, the read failed in the system and its reason text is shown; otherwise
        // the same refusal messages as the first check are shown.
        if (read.refusal == plat::ReadRefusal::None)
            messages.reportError(path + QStringLiteral(": ") + core::systemReasonText(read.error));
        else
            messages.messageBox(read.refusal == plat::ReadRefusal::TooLarge ? msg::kFileTooLargeNotRead
                                                                              : msg::kFileNotRegularNotRead,
                                vbExclamation, path);
        return LoadOutcome::Failed;
    }
    // A file cut short (or no settings file at all) is refused by name before any of
    // its lines is taken.
    if (const core::FileDamage damage = settingsFileDamage(read.bytes, t)) {
        // The box gets message id 0 and shows only the damage text built from the path.
        messages.messageBox(0, vbExclamation, core::damagedFileText(path, damage));
        return LoadOutcome::Refused;
    }
    const ImportLines lines = splitImportLines(read.bytes);
    setImportLines(lines);

    // A file any of whose values its fields cannot take is refused whole, before
    // anything is shown or applied.
    const QString invalid = validateImportLines(t, lines, settings.image().gTypParamImage);
    // An empty text means every value fits its field; any other text is reported as it stands.
    if (!invalid.isEmpty()) {
        messages.reportError(invalid);
        return LoadOutcome::Refused;
    }

    CheckContext check;
    check.channel = settings.image().gIntCurCh;
    check.channelAmpType = settings.image().ampTypeOf(settings.image().gIntCurCh);
    // The checks treat only gLngOnline == 1 as online.
    check.online = settings.image().gLngOnline == 1;
    if (!runImportChecks(t, scanFileFacts(lines), settings.image().gTypParamImage, check, messages))
        return LoadOutcome::Refused;

    CompareContext compare;
    compare.channel = settings.image().gIntCurCh;
    compare.channelCount = settings.image().gDblChCount;
    compare.channelType = settings.image().ampTypeOf(settings.image().gIntCurCh);
    // As in the Setting List, a channel outside gAryAmpSubType gives sub-type 0.
    compare.subType = settings.image().gIntCurCh >= 0 && settings.image().gIntCurCh < static_cast<int>(gAryAmpSubType.size())
                          ? gAryAmpSubType[static_cast<size_t>(settings.image().gIntCurCh)]
                          : 0;
    compare.decimal = core::userDecimal();   // the screens' decimal character, not the file's
    const CompareTable rows = fillCompareRows(t, lines, settings.image().gTypParamImage, compare);
    // Importing ends at the comparison; nothing is written to the amplifier here.
    dialogs.showComparison(rows, path);
    return LoadOutcome::Shown;
}

ApplyOutcome applyLoadedFile(int t, const QString& path, const ApplyUi& ui, const SettingsFilesServices& services)
{
    // Offline, no confirmation is asked, and a type without an offline routine fails.
    if (services.amplifier.image().gLngOnline == 0) {
        OfflineContext offline;
        offline.typeMatch = gIntImportTypeMatch != 0;
        const OfflineApply apply = offlineApplyOf(t);
        return apply && apply(services.defaults, gAryImportLines, offline, services.messages, services.screens) ? ApplyOutcome::AppliedOffline : ApplyOutcome::Failed;
    }
    const int channel = services.amplifier.image().gIntCurCh;
    // Online, the user first confirms the channel, and declining writes nothing.
    if (!ui.confirm(channel))
        return ApplyOutcome::Declined;
    ui.started();
    // The screens are refreshed after started and before the writing begins.
    services.screens.refreshScreens();

    OnlineContext online;
    online.channel = channel;
    online.channelCount = services.amplifier.image().gDblChCount;
    online.typeMatch = gIntImportTypeMatch != 0;
    online.imageIntensityMode = services.amplifier.image().gTypParamImage.lngIntensityMode;
    online.spanFactor = services.amplifier.image().gTypParamImage.dblSpanFactor;
    const OnlineApply apply = onlineApplyOf(t);
    const bool complete = apply && apply(gAryImportLines, online, services.amplifier, services.messages, services.screens, [&ui](int percent) { ui.progress(percent); });
    // An end requested during the write returns at once, without refreshing the Current Settings.
    if (services.amplifier.image().endRequested)
        return ApplyOutcome::Failed;
    // The Current Settings are refreshed even after a partial write, before the failure message is
    // shown.
    services.settingsScreen.refreshCurrentSettings();
    if (!complete) {
        services.messages.messageBox(msg::kSettingsFileNotWrittenWhole, vbCritical, QString());
        return ApplyOutcome::Failed;
    }
    // Only a complete online write records the file name and puts it in the main caption.
    services.mainWindow.recordFileName(path);
    services.mainWindow.setMainCaption(path);
    return ApplyOutcome::AppliedOnline;
}

} // namespace sfile
