/*
 * Runs the settings pages' load, layout, check, write and store steps and the tab-switch, OK and
 * Cancel flows built from them. The page objects in pages_ do each page's work, host_ does
 * everything on screen, and access_ reads and writes the amplifier and the image. A tab is left or
 * applied only after cfg_Koushin_Chk passes; cfg_Koushin_Se then asks the user and applies through
 * cfgSetteiUp, which writes online and stores offline. Exceptions thrown by page code are reported
 * through guarded.
 */
#include "settings_screen/cfg_engine.h"

#include "lang/message_ids.h"
#include "link/amp_catalogue.h"
#include "link/link_close.h"
#include "link/system_image.h"
#include "platform/vb_error.h"

#include <exception>
#include <functional>

namespace cfgscr {

namespace {

// Answer "Yes" of the message box.
constexpr long kYes = 6;

// Prefers a VbError's own description over what().
QString describe(const std::exception& e)
{
    if (const auto* vb = dynamic_cast<const plat::VbError*>(&e))
        return vb->description();
    return QString::fromStdString(e.what());
}

// Runs a step on leaving the scope, whatever way the scope is left.
class OnExit {
public:
    // Copying is deleted so the step runs only once; an empty function is skipped.
    explicit OnExit(std::function<void()> f) : f_(std::move(f)) {}
    ~OnExit()
    {
        if (f_)
            f_();
    }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    std::function<void()> f_;
};

} // namespace

CfgEngine::CfgEngine(CfgModel& model, CfgHost& host)
    : model_(model), pages_(model), host_(host), access_(model.access())
{
}

// The body returns the bool. An exception from it is reported to the host and turns into false, so
// no page fault escapes the engine.
template <class Body>
bool CfgEngine::guarded(Body&& body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        host_.reportError(describe(e));
        return false;
    }
}

// syncPage runs even when layout throws, so the window mirrors whatever state the page reached.
void CfgEngine::cfg_Settei(int page)
{
    host_.processEvents();
    guarded([&] {
        pages_[page].layout();
        return true;
    });
    host_.syncPage(page);
}

void CfgEngine::cfg_SetteiAll()
{
    for (int page = 0; page < kPageCount; ++page)
        cfg_Settei(page);
}

// Reads nothing offline. Online, it returns false before loading if the channel probe (for types
// whose row sets probesChannel) or the type block read fails. After a load, frames are arranged
// and controls synced whatever load returned.
bool CfgEngine::cfg_SetteiUpdate(int page)
{
    if (access_.image().gLngOnline != 1)
        return false;
    const int type = model_.type();
    if (lnk::ampTypeRow(type).probesChannel && !access_.probeChannel(access_.image().gIntCurCh))
        return false;
    if (!access_.readTypeBlock(type, 0))
        return false;
    const bool result = pages_[page].load();
    model_.arrangeFrames();
    host_.syncControls();
    return result;
}

// A write that stops part way may ask for the page to be reread and laid out again so it shows the
// amplifier's values; it still returns false. A complete write reads back all settings (after a
// channel probe) or just this page, then lays out every page or only this one, as the plan says.
bool CfgEngine::writeTab(int page)
{
    WritePlan plan;
    if (!guarded([&] {
            plan = pages_[page].write();
            return true;
        }))
        return false;
    const PlanOutcome outcome = runWritePlan(plan, [this](const QString& code, double value, int byteFlag) {
        return access_.writeParam(code, access_.image().gIntCurCh, value, byteFlag);
    });
    if (!outcome.completed) {
        if (outcome.rereadPage && cfg_SetteiUpdate(page))
            cfg_Settei(page);
        return false;
    }
    const bool read = plan.readBack == ReadBack::AllSettings ? access_.probeChannel(access_.image().gIntCurCh) && access_.readAllSettings()
                                                             : cfg_SetteiUpdate(page);
    if (!read)
        return false;
    if (plan.everyPage)
        cfg_SetteiAll();
    else
        cfg_Settei(page);
    return true;
}

bool CfgEngine::storeTab(int page)
{
    const bool stored = guarded([&] {
        pages_[page].store();
        return true;
    });
    host_.syncPage(page);
    return stored;
}

// The object from hourglass lives only inside the braces, so it ends before the result message.
// sendAfterChange runs whether or not the apply worked.
bool CfgEngine::cfgSetteiUp(int page)
{
    bool result = false;
    {
        const auto pointer = host_.hourglass();
        result = access_.image().gLngOnline == 1 ? writeTab(page) : storeTab(page);
        // A write whose fault the link has told already (its box answered by ending the
        // program, or the lost line) needs no word of its own.
        failureTold_ = !result && lnk::failureAlreadyTold();
        access_.sendAfterChange();
    }
    // Offline the page goes into the chosen model's offline set, not to an amplifier.
    if (result)
        host_.message(access_.image().gLngOnline == 1 ? 301 : msg::kStoredInOfflineSettings);
    return result;
}

// On a failed check it shows the message, moves to the page and lets events run, so the tab is on
// screen before the controls are synced and the field gets focus.
bool CfgEngine::cfg_Koushin_Chk(int page)
{
    std::optional<CheckFailure> failure;
    if (!guarded([&] {
            failure = pages_[page].check();
            return true;
        }))
        return false;
    if (!failure)
        return true;
    host_.message(failure->messageId, failure->insert1, failure->insert2);
    host_.selectTab(page);
    host_.processEvents();
    host_.syncControls();
    host_.focusField(failure->field);
    return false;
}

// mode 0 is the tab switch, where answering No lays the page out again; OK passes 1, which leaves
// the page as it is. Message 305 appears only when the link has not already told the failure.
void CfgEngine::cfg_Koushin_Se(int page, int mode)
{
    bool changed = false;
    if (!guarded([&] {
            changed = pages_[page].changed();
            return true;
        }))
        return;
    if (!changed)
        return;
    const QString caption = host_.tabCaption(page);
    const long answer = host_.message(access_.image().gLngOnline == 1 ? 303 : msg::kPageChangedStoreOffline, caption);
    host_.sleepMs(30);
    const auto repaint = host_.suspendRepaint();
    if (answer == kYes) {
        const bool applied = cfgSetteiUp(page);
        if (!applied && !failureTold_)
            host_.message(305, caption);
        host_.refreshList(page);
        if (applied)
            host_.blinkList();
    } else if (mode == 0) {
        cfg_Settei(page);
    }
}

void CfgEngine::pickBank(bool yes)
{
    guarded([&] {
        model_.bankPicked(yes);
        return true;
    });
    host_.syncPage(TabBank);
}

// currentPage_ changes only after every step has run; a failed check or an exception keeps the old
// page as current.
void CfgEngine::switchPage(int newPage)
{
    host_.processEvents();
    const int oldPage = currentPage_;
    if (newPage == oldPage)
        return;
    const auto pointer = host_.hourglass();
    if (!cfg_Koushin_Chk(oldPage))
        return;
    // Whatever happens below, the window, the toolbar and the menus come back.
    host_.lockForSwitch(true);
    OnExit unlock([this] { host_.lockForSwitch(false); });
    try {
        cfg_Koushin_Se(oldPage, 0);
        host_.paintAllRowsUnchanged();
        cfg_SetteiUpdate(newPage);
        cfg_Settei(newPage);
        host_.refreshList(newPage);
        host_.showPage(oldPage, newPage);
        currentPage_ = newPage;
    } catch (const std::exception& e) {
        host_.reportError(describe(e));
    }
}

// gIntApplyRunning is 1 only while the apply runs; OnExit resets it and unlocks the main window
// even after an exception.
void CfgEngine::ok(int page)
{
    if (!cfg_Koushin_Chk(page))
        return;
    host_.lockMainWindow(true);
    access_.image().gIntApplyRunning = 1;
    OnExit unlock([this] {
        host_.lockMainWindow(false);
        access_.image().gIntApplyRunning = 0;
    });
    try {
        cfg_Koushin_Se(page, 1);
    } catch (const std::exception& e) {
        host_.reportError(describe(e));
    }
}

// Lays the page out and refreshes the list without reading the amplifier, with repaint suspended
// until the function returns.
void CfgEngine::cancel(int page)
{
    const auto repaint = host_.suspendRepaint();
    cfg_Settei(page);
    host_.refreshList(page);
}

} // namespace cfgscr
