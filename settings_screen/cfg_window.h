#pragma once
// frmCfg: the settings window of the current channel. Ten pages under a tab strip; the
// controls of every page are bound to the window's one model, the page engine runs the
// switch, OK, Cancel and the apply.
#include "platform/controls/form.h"
#include "platform/controls/vb_timer.h"
#include "settings_screen/cfg_binder.h"
#include "settings_screen/cfg_engine.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/initialize_sequence.h"
#include "settings_screen/main_window_locks.h"

#include <QPointer>
#include <QString>
#include <map>
#include <memory>

namespace ctl {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class MdiMainForm;
class OptionArray;
class StdFont;
class TabStrip;
class TextBox;
class UpDownButton;
}
class FrmCfgSensor;

namespace lnk {
class SettingsAccess;
}

// What the window needs of the settings mode around it: the configuration sets, the
// screen mode and the window's place.
class CfgWindowMode {
public:
    virtual ~CfgWindowMode() = default;
    // Message 20507 when the configuration sets differ (on the first activation in a mode).
    virtual bool configSetsDiffer() = 0;
    // Screen mode 3 arranged with its side windows.
    virtual void activateScreen() = 0;
    // Position and size kept on resize / at unload.
    virtual void keepPosition(ctl::Form* window) = 0;
    virtual void savePosition(ctl::Form* window) = 0;
};

// What the window reaches of other screens; the composition root implements it.
class CfgScreenLinks {
public:
    virtual ~CfgScreenLinks() = default;
    // The adjustment windows opened from the pages: "frmRiniaProof" (linearity
    // correction, page 0), "frmRiniaMode" (analogue output fine adjustment, page 1),
    // "frmScaling" and "frmMonitor".
    virtual void openWizard(const QString& window) = 0;
    // The graph cursors "1" and "2" follow the display range at the page-0 layout.
    virtual void setGraphCursors(double cursor1, double cursor2) = 0;
};

// The services the window is made with. One left out is not used: the window on its
// own (as in tests) locks, arranges and opens nothing.
struct CfgWindowServices {
    cfgscr::MainWindowLocks* locks = nullptr;
    CfgWindowMode* mode = nullptr;
    CfgScreenLinks* links = nullptr;
};

class FrmCfg : public ctl::Form, public cfgscr::CfgHost {
public:
    // settings: the settings of the amplifier the window shows and changes; the amplifier
    // outlives the window.
    explicit FrmCfg(lnk::SettingsAccess& settings, ctl::MdiMainForm* mainWindow = nullptr, FrmCfgSensor* sensor = nullptr,
                    CfgWindowServices services = {});
    ~FrmCfg() override;

    cfgscr::CfgModel& model() { return model_; }
    cfgscr::CfgEngine& engine() { return *engine_; }
    void setSensorWindow(FrmCfgSensor* sensor) { sensor_ = sensor; }
    // The initialize page's button: confirmation, then the sequence.
    void runInitialize(cfgscr::InitializeKind kind);

    // Public operations of the window.
    void cfg_Settei(int page) { engine_->cfg_Settei(page); }
    void cfg_SetteiAll() { engine_->cfg_SetteiAll(); }
    void cfgSetteiUpAll() { engine_->cfg_SetteiAll(); }
    bool cfgSetteiUp(int page) { return engine_->cfgSetteiUp(page); }
    bool cfg_SetteiUpdate(int page) { return engine_->cfg_SetteiUpdate(page); }
    bool cfg_Koushin_Chk(int page) { return engine_->cfg_Koushin_Chk(page); }
    void cfg_Koushin_Se(int page, int mode) { engine_->cfg_Koushin_Se(page, mode); }
    void cfg_Sensor_Hyoji(int page);
    // The Current Settings panel the window was made with shows its tab of the index.
    void showCurrentSettingsTab(int index);
    void cfg_YELL_COLOR(int row);
    void cfg_GRAY_COLOR(int row);
    void subSetInitializeItemData();
    void subSetFocusTabDefaultEnd();
    // The page whose tab is selected (tab index - 1).
    int selectedPage() const;

    // Controls by name (for tests and the text routine).
    QWidget* control(const QString& name) const;
    ctl::OptionArray* optionArray(const QString& name) const;
    ctl::TextBox* textBox(const QString& name) const;
    ctl::TabStrip* tabSettei = nullptr;
    ctl::ComboBox* cmbResponce = nullptr;
    ctl::ComboBox* cmbBankSel = nullptr;
    ctl::Timer tmrUpDownCfg{QStringLiteral("tmrUpDownCfg"), 0, false};
    // Press, release and repeat of a spin button of any page: the held-button state, the
    // first step and the repeat timer.
    void bindSpinButton(ctl::UpDownButton* up, int id);

    // The model's state onto the widgets, and the widgets' state (after the texts)
    // into the model.
    void syncControls() override;
    void syncPage(int page) override;
    void captureControls();

    // CfgHost.
    long message(long id, const QString& insert1, const QString& insert2) override;
    QString tabCaption(int page) override;
    void selectTab(int page) override;
    void focusField(const QString& box) override;
    // Enter in a text box of the page: the focus goes to the page's OK button when it is
    // shown and enabled, otherwise on to the next control.
    void enterToPageOk(int page);
    void lockForSwitch(bool locked) override;
    void lockMainWindow(bool locked) override;
    void showPage(int oldPage, int newPage) override;
    std::shared_ptr<void> hourglass() override;
    std::shared_ptr<void> suspendRepaint() override;
    void processEvents() override;
    void sleepMs(int ms) override;
    void refreshList(int page) override;
    void paintAllRowsUnchanged() override;
    void blinkList() override;
    void reportError(const QString& description) override;

private:
    class Builder;
    friend class Builder;
    void buildControls();
    // The hold choices lie in two columns, each as wide as its widest caption (the
    // captions change with the amplifier type); the trigger frames follow to the right.
    void fitHoldColumns();
    void bindEvents();
    void loadWindow();
    void activated();
    void autoHysteresis();
    void linearBegin();
    void openScaling();
    void openMonitorFocus();
    void bankPicked();
    // The model takes the captions the window's texts gave the option buttons and labels
    // of pages 3 to 9 (their Current Settings rows name them so).
    void captureCaptions();
    // One step of a spin button on the page that holds its box, shown at once.
    void spinStepAnyPage(int id, int direction);

    QWidget* parentOf(const QString& name) const;

    lnk::SettingsAccess& settings_;
    CfgWindowServices services_;
    std::unique_ptr<cfgscr::PageHost> pageHost_;
    cfgscr::CfgModel model_;
    std::unique_ptr<cfgscr::CfgEngine> engine_;
    FrmCfgSensor* sensor_ = nullptr;
    std::map<QString, QWidget*> widgets_;
    std::map<QString, std::unique_ptr<ctl::OptionArray>> options_;
    std::unique_ptr<ctl::StdFont> fenwickFont_;
    std::unique_ptr<cfgscr::BoundWindow> binding_;
    std::unique_ptr<cfgscr::PageBinder> binder_;
    // The control that had the focus when the window was locked for a page change.
    QPointer<QWidget> focusBeforeLock_;
};
