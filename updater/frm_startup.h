#pragma once
// The start-up window: the logo while the updater reads its settings, opens the port and
// identifies the unit; the port panel (port list, Set, Cancel) when the unit does not
// answer. Its load runs the whole start-up and shows the main window.
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/picture_box.h"
#include "updater/setting_read.h"

#include <QIcon>
#include <QPixmap>
#include <memory>

namespace plat { class SingleInstanceLock; }

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

class FrmMain;

class FrmStartUp : public ctl::Form {
    Q_OBJECT

public:
    // The start-up and the main window it makes talk to the unit through amp; the
    // language choice is asked when Setting.INI names no language (neither owned).
    FrmStartUp(lnk::FirmwareTransfer& amp, LanguageChoice& languageChoice);
    ~FrmStartUp() override;

    void subCaptionsStartUp();
    void cmdTest_Click();
    void cmdEnd_Click();
    FrmMain* mainWindow() const { return main_.get(); }
    bool panelShown() const;

    ctl::ImageBox* imgLogo;
    ctl::ShapeControl* shpComm;
    ctl::Label* lblCom;
    ctl::ComboBox* cmbCom;
    ctl::CommandButton* cmdTest;
    ctl::CommandButton* cmdEnd;
    ctl::Label* lblBPS;
    ctl::ComboBox* cmbBps;

private:
    lnk::FirmwareTransfer& amp_;
    LanguageChoice& languageChoice_;
    void formLoad();
    void showPanel(bool visible);
    // Sizes the port list to show each port's device whole and the window to hold the
    // row; the design size again without the panel.
    void fitPanelToPorts(bool panel);
    void showMain();
    FrmMain& main();

    std::unique_ptr<FrmMain> main_;
    std::unique_ptr<plat::SingleInstanceLock> lock_;
    QString noPortText_;   // message 2007, kept when the texts are applied
    bool retrying_ = false;
};

// The logo strip of the start-up window (321 x 57 pixels) and the windows' icon.
QPixmap startUpLogo();
QIcon programIcon();

} // namespace upd
