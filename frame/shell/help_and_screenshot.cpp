#include "frame/shell/help_and_screenshot.h"

#include "frame/shell/main_window.h"
#include "frame/core/messages.h"
#include "frame/core/reason_texts.h"
#include "lang/message_ids.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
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

// Says where the picture is when the opener ended without showing it.
void reportViewerFailed(const QString& path)
{
    QString text = fncFenwickLoadResString(30103) + QStringLiteral("\n") + QDir::toNativeSeparators(path) +
                   QStringLiteral("\n") + fncFenwickLoadResString(30104);
    fnkMessageBoxText(text, vbExclamation);
}

// Opens the picture in the desktop's viewer. The opener is not waited for: it may stay
// as long as the viewer it shows (and it outlives the program), but when it ends with a
// failure (no viewer for the picture) the user is told where the picture is. An opener
// that cannot be started at all is reported as an error.
void showPicture(const QString& path)
{
    auto* opener = new QProcess;   // no parent: the viewer may stay after the program ends
#if defined(__SANITIZE_ADDRESS__)
    // Deleted when the opener ends; one still running when the program ends is meant to
    // outlive it, so it is not a leak.
    __lsan_ignore_object(opener);
#endif
    opener->setProgram(shell::desktopOpener());
    opener->setArguments({path});
    opener->setWorkingDirectory(QFileInfo(path).absolutePath());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->setChildProcessModifier([] { ::setsid(); });
    QObject::connect(opener, &QProcess::finished, opener, [opener, path](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            core::guarded([&] { reportViewerFailed(path); });
    });
    opener->start();
    if (!opener->waitForStarted(5000)) {
        delete opener;
        subReportError(shell::desktopOpener());
    }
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
        // The help files are not delivered: the user's guide lies beside the programs,
        // in docs/, and the message names it.
        if (!plat::fileExists(script.FileName())) {
            QString text = fncFenwickLoadResString(msg::kUserGuideFile) + QStringLiteral("\n")
                           + plat::joinPath(plat::programFile(QStringLiteral("docs")), QStringLiteral("user-guide.md"));
            fnkMessageBoxText(text, vbInformation);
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

QString shell::saveWindowPicture(FrmMAIN& window, const QString& path)
{
    const QPixmap picture = window.grab();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        return path;
    // The picture replaces the old one only once it is whole on disk.
    const plat::WriteResult written = plat::writeFileAtomically(path, bytes);
    return written ? QString() : core::reasonText(written.failure);
}

void shell::saveDisplayTick(FrmMAIN& window)
{
    try {
        window.tmrDisplay.setEnabled(false);
        QCoreApplication::processEvents();
        const QString path = shell::screenshotPath();
        const QString failure = shell::saveWindowPicture(window, path);
        if (!failure.isEmpty()) {
            subReportError(failure);
            return;
        }
        showPicture(path);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
