#pragma once
// The help file opened in the user's viewer, tracked so that a second request brings
// a fresh viewer and the end of the program closes it; and Save Display, which saves a
// picture of the main window in the documents folder and opens it.
#include <QString>
#include <functional>
#include <memory>

class FrmMAIN;

namespace plat {
class TrackedProcess;
}

// Tracks the process last started for a file (clsScriptCtrl).
class clsScriptCtrl {
public:
    clsScriptCtrl();
    ~clsScriptCtrl();   // ends the process still held

    // The name: with FilePath the base name is taken in the program folder.
    void setFileName(const QString& name);
    QString FileName() const { return fullName_; }
    void setFilePath(bool relative);
    bool FilePath() const { return relative_; }

    // Opens FileName in the desktop's program for it; mode 0 returns at once, any other
    // mode waits for the program to end and returns its exit code. -1 when it could not
    // be started.
    long RunShellExecute(int mode);
    bool IsExecute() const;
    // Ends the running viewer and opens FileName again.
    bool ProcessTopPosition();
    void ShellExecuteTerminate();

private:
    void recompute();
    QString baseName_;
    QString fullName_;
    bool relative_ = true;
    std::unique_ptr<plat::TrackedProcess> process_;
};

// The instance (created on first use) and its release at the end.
namespace shell {
clsScriptCtrl& scriptCtrl();
} // namespace shell
void subReleaseScript();

// The program that opens a file for the user (default "xdg-open"); tests replace it.
void setDesktopOpener(const QString& program);
namespace shell {
QString desktopOpener();

// Contents menu: opens the help file in the desktop's viewer; a missing file is reported.
// The viewer stands in for fnkWinHelp, fnkHtmlHelp and subHelpByKey.
void showHelpContents(const QString& helpFile);

// The screenshot path: documents folder + "_tmpSS.bmp".
QString screenshotPath();
// Saves the main window's picture as a bitmap file (an existing file is replaced).
// Returns "" when it was saved, else why not, naming the file (a missing folder, a
// full disk: the system's reason).
QString saveWindowPicture(FrmMAIN& window, const QString& path);
// The tick of tmrDisplay: save the picture, stop the timer, open the picture in the
// desktop's program for it (fnkOpenInPaint).
void saveDisplayTick(FrmMAIN& window);
} // namespace shell
