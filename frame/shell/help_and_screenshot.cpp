#include "frame/shell/help_and_screenshot.h"

#include "frame/shell/main_window.h"
#include "frame/core/messages.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <exception>

namespace {

QString& opener()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

std::unique_ptr<clsScriptCtrl>& scriptInstance()
{
    static std::unique_ptr<clsScriptCtrl> instance;
    return instance;
}

} // namespace

clsScriptCtrl::clsScriptCtrl()
{
    setFileName(QCoreApplication::applicationName() + QStringLiteral(".ini"));
}

clsScriptCtrl::~clsScriptCtrl()
{
    ShellExecuteTerminate();
}

void clsScriptCtrl::recompute()
{
    fullName_ = relative_ ? plat::programFile(baseName_) : baseName_;
}

void clsScriptCtrl::setFileName(const QString& name)
{
    baseName_ = name;
    recompute();
}

void clsScriptCtrl::setFilePath(bool relative)
{
    relative_ = relative;
    recompute();
}

long clsScriptCtrl::RunShellExecute(int mode)
{
    if (mode != -1)
        process_.reset();   // forgets the previous process without ending it
    auto process = std::make_unique<plat::TrackedProcess>();
    if (!process->start(shell::desktopOpener(), {fullName_}))
        return -1;
    process_ = std::move(process);
    if (mode == 0)
        return 0;
    const long code = process_->waitForExit(-1);
    process_.reset();
    return code;
}

bool clsScriptCtrl::IsExecute() const
{
    return process_ && process_->isRunning();
}

bool clsScriptCtrl::ProcessTopPosition()
{
    if (process_) {
        ShellExecuteTerminate();
        RunShellExecute(0);
    }
    return true;
}

void clsScriptCtrl::ShellExecuteTerminate()
{
    if (process_) {
        process_->terminate();
        process_.reset();
    }
}

clsScriptCtrl& shell::scriptCtrl()
{
    if (!scriptInstance())
        scriptInstance() = std::make_unique<clsScriptCtrl>();
    return *scriptInstance();
}

void subReleaseScript()
{
    try {
        scriptInstance().reset();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void setDesktopOpener(const QString& program)
{
    opener() = program.isEmpty() ? QStringLiteral("xdg-open") : program;
}

QString shell::desktopOpener()
{
    return opener();
}

void shell::showHelpContents(const QString& helpFile)
{
    try {
        clsScriptCtrl& script = shell::scriptCtrl();
        script.setFilePath(true);
        script.setFileName(plat::lastPathComponent(helpFile));
        // The help files are not delivered with every installation.
        if (!plat::fileExists(script.FileName())) {
            QString text = QStringLiteral("\"") + script.FileName() + QStringLiteral("\"") + fncFenwickLoadResString(414);
            fnkMessageBoxText(text, vbExclamation);
            return;
        }
        if (script.IsExecute())
            script.ProcessTopPosition();
        else if (script.RunShellExecute(0) == -1)
            subReportError(shell::desktopOpener());
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

QString shell::screenshotPath()
{
    return plat::joinPath(plat::documentsDir(), QStringLiteral("_tmpSS.bmp"));
}

bool shell::saveWindowPicture(FrmMAIN& window, const QString& path)
{
    const QPixmap picture = window.grab();
    if (picture.isNull())
        return false;
    // The picture replaces the old one only once it is whole on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        return false;
    return bool(plat::writeFileAtomically(path, bytes));
}

void shell::saveDisplayTick(FrmMAIN& window)
{
    try {
        window.tmrDisplay.setEnabled(false);
        QCoreApplication::processEvents();
        const QString path = shell::screenshotPath();
        if (!shell::saveWindowPicture(window, path)) {
            subReportError(path);
            return;
        }
        // A viewer that cannot be started (no desktop opener installed) is reported.
        if (!plat::startDetached(shell::desktopOpener(), {path}, QFileInfo(path).absolutePath()))
            subReportError(shell::desktopOpener());
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
