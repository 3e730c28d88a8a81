/*
 * Routes the open and save dialogs and the folder picker through one replaceable service.
 * CommonDialog::run packs its properties into a request, hands it to the current service, and
 * copies the answer back into those properties. The Qt service builds a modal QFileDialog on the
 * active window, turning the pipe-separated filter into Qt's ";;" form and the flags into file
 * mode and overwrite confirmation. The scripted service records each request and hands back
 * prepared answers in order. The current service is a file-level pointer that starts at, and falls
 * back to, the Qt service.
 */
#include "platform/controls/file_dialogs.h"

#include "platform/controls/combo_accessible.h"
#include "platform/controls/spoken_label.h"
#include "platform/vb_error.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace ctl {

namespace {
QtFileDialogService qtDialogs;
// Never null: setFileDialogService maps nullptr back to qtDialogs, so fileDialogService() can
// always dereference it.
FileDialogService* currentService = &qtDialogs;

// The toolkit's dialog labels its folder list ("Look in") and its file-type list ("Files
// of type") without making them the lists' buddies: screen readers would speak each list
// by its entry. Each is spoken by its label, its entry being its value.
void nameListsByTheirLabels(QFileDialog& dlg)
{
    // Object names of the dialog's own label and list widgets; a pair whose label or list is not
    // found is skipped.
    const struct {
        const char* label;
        const char* list;
    } pairs[] = {{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& pair : pairs) {
        auto* label = dlg.findChild<QLabel*>(QLatin1String(pair.label));
        auto* list = dlg.findChild<QComboBox*>(QLatin1String(pair.list));
        if (label && list)
            nameByLabel(list, label);
    }
}

} // namespace

FileDialogService& fileDialogService() { return *currentService; }
void setFileDialogService(FileDialogService* service) { currentService = service ? service : &qtDialogs; }
void resetFileDialogService() { currentService = &qtDialogs; }

// Example: "Text|*.txt;*.log|All|*.*" splits into four parts and gives "Text (*.txt *.log);;All
// (*.*)". A last description without a pattern is dropped by the i + 1 < size test.
QString qtFilterFromVb(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    // A filter may end in "||" (the other toolkit's end mark): the pairs after the last
    // one that names a pattern are no file types.
    while (parts.size() >= 2 && parts[parts.size() - 2].trimmed().isEmpty() && parts.last().trimmed().isEmpty())
        parts.resize(parts.size() - 2);
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        const QString joined = patterns.join(QLatin1Char(' '));
        // "Text (*.txt)" already names its patterns: Qt reads the parentheses itself.
        static const QRegularExpression shown(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const auto m = shown.match(desc);
        // Example: "Text (*.txt)|*.txt" gives "Text (*.txt)" rather than repeating the pattern.
        // "Text (*.txt)|*.doc" keeps its parentheses and gives "Text (*.txt) (*.doc)".
        if (m.hasMatch() && m.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts) == patterns)
            desc = desc.left(m.capturedStart()).trimmed();
        out.append(QStringLiteral("%1 (%2)").arg(desc, joined));
    }
    return out.join(QStringLiteral(";;"));
}

FileDialogResult QtFileDialogService::runFileDialog(const FileDialogRequest& r)
{
    installComboAccessibility();   // before the dialog's lists are made (their view is kept)
    QFileDialog dlg(QApplication::activeWindow(), r.title);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog without kCdlFileMustExist also uses AnyFile, so a name that does not exist
    // yet can be typed.
    dlg.setFileMode(r.save ? QFileDialog::AnyFile
                           : (r.flags & kCdlFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QFileDialog::Options options;
    if (r.save && !(r.flags & kCdlOverwritePrompt))
        options |= QFileDialog::DontConfirmOverwrite;
    dlg.setOptions(options);
    const QString qtFilter = qtFilterFromVb(r.filter);
    const QStringList filters = qtFilter.isEmpty() ? QStringList() : qtFilter.split(QStringLiteral(";;"));
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1 and is clamped: 0 selects the first filter, and 5 with two
        // filters selects the second.
        dlg.selectNameFilter(filters.value(std::clamp(r.filterIndex, 1, int(filters.size())) - 1));
    }
    if (!r.initDir.isEmpty())
        dlg.setDirectory(r.initDir);
    dlg.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    nameListsByTheirLabels(dlg);
    FileDialogResult result;
    // A rejected dialog returns the default result, whose cancelled is true.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return result;
    result.cancelled = false;
    result.fileName = dlg.selectedFiles().first();
    // indexOf gives -1 when the chosen filter is not one of ours (e.g. no filters were set), which
    // becomes 0 and is then raised to 1.
    result.filterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
}

std::optional<QString> QtFileDialogService::pickFolder(const FolderRequest& r)
{
    installComboAccessibility();
    // The window title is the caption, else the title. The title moves to the "Look in" label only
    // when a caption took the window title.
    QFileDialog dlg(QApplication::activeWindow(), r.caption.isEmpty() ? r.title : r.caption);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    if (!r.title.isEmpty() && !r.caption.isEmpty())
        dlg.setLabelText(QFileDialog::LookIn, r.title);
    if (!r.initialFolder.isEmpty())
        dlg.setDirectory(r.initialFolder);
    nameListsByTheirLabels(dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

FileDialogResult ScriptedFileDialogs::runFileDialog(const FileDialogRequest& request)
{
    // The request is recorded even when the script is used up; an empty script returns the
    // default, cancelled result.
    requests_.append(request);
    if (files_.isEmpty())
        return {};
    return files_.takeFirst();
}

std::optional<QString> ScriptedFileDialogs::pickFolder(const FolderRequest& request)
{
    folderRequests_.append(request);
    if (folders_.isEmpty())
        return std::nullopt;
    return folders_.takeFirst();
}

bool CommonDialog::showOpen() { return run(false); }
bool CommonDialog::showSave() { return run(true); }

bool CommonDialog::run(bool save)
{
    FileDialogRequest r;
    r.save = save;
    r.title = dialogTitle;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.initDir = initDir;
    r.fileName = fileName;
    r.flags = flags;
    const FileDialogResult result = fileDialogService().runFileDialog(r);
    // On cancel fileName, fileTitle and filterIndex keep their previous values.
    if (result.cancelled) {
        if (cancelError)
            throw plat::VbError(plat::kErrCancel, QStringLiteral("Cancel was selected."), name_);
        return false;
    }
    fileName = result.fileName;
    // Only the last path component, e.g. "/data/report.txt" gives "report.txt".
    fileTitle = QFileInfo(result.fileName).fileName();
    filterIndex = result.filterIndex;
    return true;
}

} // namespace ctl
