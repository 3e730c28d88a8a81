/*
 * Saves the current channel's settings to a text file. exportSettings checks the amplifier type,
 * commits the open page, asks for a comment and then a path, and reads every setting before
 * composing and writing the file. Where the layout holds a zero-reset level, that level is read
 * too. A failed read or an end request stops the save with ProgramEnds. A failed write shows the
 * system's reason, and only a complete write records the path.
 */
#include "settings_files/save_settings.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/config/setting_ini.h"
#include "link/settings_access.h"
#include "link/command_builders.h"
#include "link/link_hooks.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "platform/paths.h"
#include "settings_files/file_layout.h"
#include "settings_files/file_writer.h"
#include "settings_files/import_state.h"
#include "settings_files/settings_text.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFileInfo>

namespace sfile {

QString settingsDialogFolder()
{
    // The blank check comes first because an empty QDir path means the current directory, which
    // always exists and would be returned instead of the program folder.
    if (!gStrSettingFolder.trimmed().isEmpty() && QDir(gStrSettingFolder).exists())
        return gStrSettingFolder;
    return plat::programDir();
}

QString settingsFileSuffix()
{
    return QStringLiteral("txt");
}

QString withSettingsFileSuffix(const QString& path)
{
    const QFileInfo file(path);
    // For example, "setup" becomes "setup.txt" and "setup.csv" stays as it is; a path ending in a
    // separator has no file name and is returned unchanged.
    if (!file.suffix().isEmpty() || file.fileName().isEmpty())
        return path;
    return path + QLatin1Char('.') + settingsFileSuffix();
}

SaveOutcome exportSettings(int ampType, const SaveDialogs& dialogs, const SettingsFilesServices& services)
{
    if (!lnk::isAmpType(ampType))
        return SaveOutcome::Cancelled;
    services.settingsScreen.commitOpenPage();

    // The choice is reset first, so a dialog that never sets it still reads as cancelled at the
    // check below.
    gIntCommentChoice = CommentCancelled;
    dialogs.askComment();
    if (gIntCommentChoice < 0)
        return SaveOutcome::Cancelled;

    const QString chosen = dialogs.askPath();
    if (chosen.trimmed().isEmpty())
        return SaveOutcome::Cancelled;
    const QString path = withSettingsFileSuffix(chosen);

    // Everything is read before the file is touched.
    if (!services.amplifier.readAllSettings()) {
        endProgram(services.amplifier.image(), services.messages);
        return SaveOutcome::ProgramEnds;
    }
    // The read can succeed and still ask for the end of the program, so the flag is checked
    // separately.
    if (services.amplifier.image().endRequested)
        return SaveOutcome::ProgramEnds;
    FileExtras extras;
    extras.ampTypeCode = services.amplifier.image().ampTypeOf(services.amplifier.image().gIntCurCh);
    extras.withComment = gIntCommentChoice == CommentAdded;
    extras.commentBlock = gStrComment;
    extras.decimal = regionalDecimal();
    if (layoutHolds(ampType, Special::ZeroResetLevel)) {
        double level = 0;
        const QString answer = services.amplifier.readParam(QStringLiteral("C021"), services.amplifier.image().gIntCurCh, level, 0);
        // Only these two answers end the program; any other answer besides "0000" just stores a
        // level of 0.
        if (answer == QLatin1String("1103") || answer == QLatin1String("9999")) {
            endProgram(services.amplifier.image(), services.messages);
            return SaveOutcome::ProgramEnds;
        }
        if (services.amplifier.image().endRequested)
            return SaveOutcome::ProgramEnds;
        extras.zeroResetLevel = answer == QLatin1String("0000") ? level : 0;
    }

    QString error;
    if (!writeWholeFile(path, composeSettingsFile(ampType, services.amplifier.image().gTypParamImage, extras), error)) {
        // The user's file and the system's reason (a full disk, a device or a pipe in
        // its place, a link into the program folder).
        const QString prefix = QDir::toNativeSeparators(path) + QStringLiteral(": ");
        // The error may already begin with the path, so that prefix is cut to avoid showing the
        // path twice.
        const QString reason = error.startsWith(prefix) ? error.mid(prefix.size()) : error;
        services.messages.messageBox(0, vbCritical,
                    fncFenwickLoadResString(msg::kFileNotWritten) + QLatin1Char('\n') + fncFenwickLoadResString(msg::kFileLabel)
                        + QDir::toNativeSeparators(path) + QLatin1Char('\n') + fncFenwickLoadResString(msg::kReasonLabel)
                        + reason);
        return SaveOutcome::Failed;
    }
    services.mainWindow.recordFileName(path);
    return SaveOutcome::Written;
}

} // namespace sfile
