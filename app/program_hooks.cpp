#include "app/program_hooks.h"

#include "frame/config/app_config.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/program_close.h"
#include "frame/shell/progress_window.h"
#include "link/link_hooks.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// The main program's side of the link: its message boxes and texts, its error report,
// its ends and its close, the progress window, and the configuration sets' banks.
class ProgramLinkHooks final : public lnk::LinkHooks {
public:
    long messageBox(long id, long style, const QString& i1, const QString& i2, const QString& i3) override
    {
        return fnkMessageBox(id, style, i1, i2, i3);
    }
    QString resString(long id) override { return fncFenwickLoadResString(id); }
    void reportError(const QString& description) override { subReportError(description); }
    void appEnd() override { subAppEnd(); }
    void endAtOnce() override { core::endProcessNow(); }
    void closeProgram() override { shell::requestClose(); }
    void closeProgramTold() override { shell::requestClose(false); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void progress(int percent) override
    {
        if (FrmLoging* window = shell::progressWindowIfLoaded()) {
            window->setProgress(percent);
            window->repaint();
        }
    }
    long currentBank(long configSet) override
    {
        if (!cfg::isConfigSet(static_cast<int32_t>(configSet)))
            return 0;
        return cfg::configSet(static_cast<int32_t>(configSet)).record.lngCurrentBank;
    }
};

} // namespace

void startup::installLinkHooks()
{
    static ProgramLinkHooks hooks;
    lnk::setLinkHooks(&hooks);
}
