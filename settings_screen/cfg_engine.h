#pragma once
// The page engine of the settings window: laying pages out, applying them online or
// offline, reading them back, validating and confirming before a page is left, the
// page switch, OK and Cancel. It drives the ten pages through one page interface,
// reaches the window and the program through a host and the amplifier only through the
// settings access of its model.
#include "settings_screen/cfg_model.h"
#include "settings_screen/cfg_pages.h"

#include <QString>
#include <memory>

namespace cfgscr {

// What the engine needs of the window and the program around it.
class CfgHost {
public:
    virtual ~CfgHost() = default;
    // fnkMessageBox by id (style from the message's own table); the answer.
    virtual long message(long id, const QString& insert1 = {}, const QString& insert2 = {}) = 0;
    // Caption of the page's tab.
    virtual QString tabCaption(int page) = 0;
    // Makes the page's tab the selected one without running the page switch.
    virtual void selectTab(int page) = 0;
    // Selects the whole text of the box and gives it the focus.
    virtual void focusField(const QString& box) = 0;
    // The model changed: the widgets follow it.
    virtual void syncControls() = 0;
    // The page was laid out or stored: its widgets and the window's follow the models.
    virtual void syncPage(int page)
    {
        (void)page;
        syncControls();
    }
    // The page switch locks the settings window, the Setting List button, the toolbar
    // and the File, Option and Help menus; OK locks the main window.
    virtual void lockForSwitch(bool locked) = 0;
    virtual void lockMainWindow(bool locked) = 0;
    // Shows the frame of the new page and hides the old one.
    virtual void showPage(int oldPage, int newPage) = 0;
    // The hourglass and the suspended repainting, kept until the returned guard ends.
    virtual std::shared_ptr<void> hourglass() = 0;
    virtual std::shared_ptr<void> suspendRepaint() = 0;
    virtual void processEvents() = 0;
    virtual void sleepMs(int ms) = 0;
    // Current Settings list: rebuild for the page, every row unchanged, the blink.
    virtual void refreshList(int page) = 0;
    virtual void paintAllRowsUnchanged() = 0;
    virtual void blinkList() = 0;
    // The error reporter (message 432 with the description).
    virtual void reportError(const QString& description) = 0;
};

class CfgEngine {
public:
    // The amplifier is the model's (CfgModel::access); the writes, probes, block reads
    // and the after-change operation go to the current channel.
    CfgEngine(CfgModel& model, CfgHost& host);

    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }

    CfgPages& pages() { return pages_; }

    void cfg_Settei(int page);
    void cfg_SetteiAll();

    // Online write or offline store, operation "97", message 301 on success.
    bool cfgSetteiUp(int page);
    // Online: the type block and the page's group read back, the frames arranged.
    bool cfg_SetteiUpdate(int page);
    // Validation; False after its message with the field focused.
    bool cfg_Koushin_Chk(int page);
    // Change detection, confirmation (303) and apply; mode 1 from OK, 0 otherwise.
    void cfg_Koushin_Se(int page, int mode);

    // The Current Settings rows of the page.
    std::vector<ListRow> listRows(int page) { return pages_[page].rows(); }
    // The user picked a bank in page 9's list and answered message 338: Yes writes it
    // on the amplifier and sends the after-change operation; No puts the shown bank back.
    void pickBank(bool yes);

    // The window's actions.
    void switchPage(int newPage);
    void ok(int page);
    void cancel(int page);

private:
    bool writeTab(int page);
    bool storeTab(int page);
    // Runs the step; a run-time error goes to the error reporter and gives False.
    template <class Body>
    bool guarded(Body&& body);

    CfgModel& model_;
    CfgPages pages_;
    CfgHost& host_;
    lnk::SettingsAccess& access_;
    // The last apply failed on a fault the link has already told the user of.
    bool failureTold_ = false;
    int currentPage_ = 0;
};

} // namespace cfgscr
