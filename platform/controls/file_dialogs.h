#pragma once
// Open and save dialogs and the folder picker behind one service, so that tests can
// script them. CommonDialog keeps the properties of the original common dialog
// (DialogTitle, Filter in the "desc|*.ext|desc|*.a;*.b" form, FilterIndex from 1,
// InitDir, FileName, Flags, CancelError) and runs ShowOpen/ShowSave through the service.
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace ctl {

// Flags of the original dialog that the programs use.
enum FileDialogFlags : int {
    kCdlReadOnly = 0x1,
    kCdlOverwritePrompt = 0x2,     // save: ask before replacing an existing file
    kCdlHideReadOnly = 0x4,
    kCdlNoChangeDir = 0x8,
    kCdlPathMustExist = 0x800,
    kCdlFileMustExist = 0x1000,    // open: only an existing file can be chosen
    kCdlCreatePrompt = 0x2000,
    kCdlExplorer = 0x80000,
};

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;        // original form: "desc|pattern|desc|pattern"
    int filterIndex = 1;
    QString initDir;
    QString fileName;      // proposed name (may hold a folder)
    int flags = 0;
    QString defaultSuffix; // added to a name typed without an extension (before the overwrite prompt)
};

struct FolderRequest {
    QString title;           // the description shown above the folders
    QString caption;         // the picker window's title ("" = the default)
    QString initialFolder;   // selected when the picker opens
};

struct FileDialogResult {
    bool cancelled = true;
    QString fileName;      // full path of the chosen file
    int filterIndex = 1;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult runFileDialog(const FileDialogRequest& request) = 0;
    // The folder chosen, or nothing when cancelled. The picker opens at the request's
    // initial folder itself, so it needs no fnkBrowseCallback.
    virtual std::optional<QString> pickFolder(const FolderRequest& request) = 0;
    std::optional<QString> pickFolder(const QString& title, const QString& initialFolder)
    {
        return pickFolder(FolderRequest{title, {}, initialFolder});
    }
};

FileDialogService& fileDialogService();
void setFileDialogService(FileDialogService* service);   // nullptr restores the real dialogs
void resetFileDialogService();                           // the real dialogs again

// The filter in Qt's form: "desc|*.a;*.b|..." gives "desc (*.a *.b);;...". A
// description that already shows its patterns keeps them once.
QString qtFilterFromVb(const QString& filter);

// The real dialogs (QFileDialog), modal on the active window.
class QtFileDialogService : public FileDialogService {
public:
    using FileDialogService::pickFolder;
    FileDialogResult runFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> pickFolder(const FolderRequest& request) override;
};

// Records every request and answers from a script; with the script used up it
// answers cancel.
class ScriptedFileDialogs : public FileDialogService {
public:
    using FileDialogService::pickFolder;
    FileDialogResult runFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> pickFolder(const FolderRequest& request) override;

    void answerFile(const QString& path, int filterIndex = 1) { files_.append({false, path, filterIndex}); }
    void answerCancel() { files_.append({true, {}, 1}); }
    void answerFolder(const QString& path) { folders_.append(path); }
    void answerFolderCancel() { folders_.append(std::nullopt); }
    const QList<FileDialogRequest>& requests() const { return requests_; }
    const QList<FolderRequest>& folderRequests() const { return folderRequests_; }

private:
    QList<FileDialogResult> files_;
    QList<std::optional<QString>> folders_;
    QList<FileDialogRequest> requests_;
    QList<FolderRequest> folderRequests_;
};

class CommonDialog {
public:
    explicit CommonDialog(QString name = {}) : name_(std::move(name)) {}

    QString dialogTitle;
    QString filter;
    int filterIndex = 1;
    QString initDir;
    QString fileName;     // in: proposed name; out: the full path chosen
    QString fileTitle;    // out: the chosen file's name without its folder
    int flags = 0;
    bool cancelError = false;

    // True when a file was chosen. On cancel: false, or with CancelError set the
    // cancel error 32755 is raised (plat::VbError), FileName unchanged.
    bool showOpen();
    bool showSave();

private:
    bool run(bool save);
    QString name_;
};

} // namespace ctl
