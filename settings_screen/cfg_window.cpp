/*
 * The settings window: it builds its controls, binds their events to a CfgModel through a
 * PageBinder, and hands page switches, OK, Cancel and bank picks to a CfgEngine for which the
 * window itself is the host. Data moves both ways: captureControls copies the designed widget
 * state into the model once at load, and syncControls writes the model back into every widget
 * after each change, inside the binder's sync scope so that handlers that check syncing() ignore
 * the echoes. Three small adapters give the model, the initialize run and the binder narrow views
 * of the window. The side window with the Current Settings list is optional, and each call to it
 * is guarded.
 */
#include "settings_screen/cfg_window.h"

#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/settings_access.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "platform/clock.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/screen_guards.h"
#include "platform/controls/std_font.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/initialize_window.h"
#include "settings_screen/spin_buttons.h"
#include "settings_screen/type_columns.h"
#include "texts/form_texts.h"
#include "settings_screen/latin1_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QThread>
#include <optional>
#include <cmath>

using namespace cfgscr;

namespace {

// Option arrays whose GotFocus selects the focused button. The others change nothing on
// the focus alone: tabbing into a group that shows no selection (a value of a hidden or
// missing choice, such as the AD value of the KR-MV5 sub display) keeps the value.
bool selectsOnFocus(const QString& name)
{
    using namespace cfgscr::ctls;
    // Built once; the names are compared with the keys of options_, so an option array left out of
    // this list keeps its value when it only gets the focus.
    static const QStringList names = {
        optHantei.str(),  optBibun.str(),   optEnzan.str(),    optTimersel.str(),         optHisokutei.str(),
        optHold.str(),    optSubDig.str(),  optSubDig2.str(),  optRever.str(),            optKeta.str(),
        optEco.str(),     optZeroset.str(), optKeyLock.str(),  optGein.str(),             optSenfor.str(),
        optMeaMode.str(), optDisMea.str(),  optRefCH.str(),    optComDetAreaSize.str(),   optOutType.str(),
    };
    return names.contains(name);
}

// The frame whose caption a sighted user reads over a control of a page: the nearest
// one that draws its caption (a borderless frame shows none); none on the page itself.
QWidget* captionedFrameOf(QWidget* control)
{
    // The walk stops at the first window, so a control is never captioned by a frame of another
    // window.
    for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* frame = qobject_cast<ctl::Frame*>(p);
        if (!frame)
            continue;
        // A frame named "fraSettei" ends the walk with none, so a control standing directly on a
        // page gets no frame caption.
        if (frame->objectName() == S("fraSettei"))
            return nullptr;
        // Border style 0 draws no caption: such a frame is passed over and the walk goes on to its
        // parent.
        if (frame->borderStyle() != 0)
            return frame;
    }
    return nullptr;
}

// The models' window: the Current Settings rows, the language texts, the graph cursors
// and the error reporter.
class WindowPageHost : public cfgscr::PageHost {
public:
    // Routes the model's row colouring to the window, whose colour methods forward it to the side
    // list when there is one.
    WindowPageHost(FrmCfg& window, CfgScreenLinks* links) : window_(window), links_(links) {}
    void paintRow(int row, bool changed) override
    {
        if (changed)
            window_.cfg_YELL_COLOR(row);
        else
            window_.cfg_GRAY_COLOR(row);
    }
    QString text(long id) override { return fncFenwickLoadResString(id); }
    void setGraphCursors(double cursor1, double cursor2) override
    {
        // Without links the cursor positions are dropped.
        if (links_)
            links_->setGraphCursors(cursor1, cursor2);
    }
    void reportError(const QString& description) override { subReportError(description); }

private:
    FrmCfg& window_;
    CfgScreenLinks* links_;
};

// The settings window as the initialize page's run reaches it.
class WindowInitialize final : public cfgscr::InitializeWindow {
public:
    explicit WindowInitialize(FrmCfg& window) : window_(window) {}
    // Asks with no inserts; message() always shows an OK-only box.
    long ask(long messageId) override { return window_.message(messageId, {}, {}); }
    bool readBackPage(int page) override { return window_.cfg_SetteiUpdate(page); }
    void layoutPage(int page) override { window_.cfg_Settei(page); }
    // The list is refreshed for the page the tab strip shows at the time of the call, not the page
    // the run started on.
    void refreshList() override { window_.cfg_Sensor_Hyoji(window_.selectedPage()); }
    void showCurrentSettingsTab(int index) override { window_.showCurrentSettingsTab(index); }

private:
    FrmCfg& window_;
};

// The window as the binder reaches it: its sync, Enter handling and error reporter.
class WindowBinding : public cfgscr::BoundWindow {
public:
    explicit WindowBinding(FrmCfg& window) : window_(window) {}
    void sync() override { window_.syncControls(); }
    void enterToPageOk(int page) override { window_.enterToPageOk(page); }
    void reportError(const std::exception& e) override { subReportError(e); }

private:
    FrmCfg& window_;
};

} // namespace

// model_ receives pageHost_.get(), so pageHost_ has to be built before model_ in the class's
// member order.
FrmCfg::FrmCfg(lnk::SettingsAccess& settings, ctl::MdiMainForm* mainWindow, FrmCfgSensor* sensor,
               CfgWindowServices services)
    : ctl::Form(S("frmCfg"), mainWindow), settings_(settings), services_(services),
      pageHost_(std::make_unique<WindowPageHost>(*this, services.links)), model_(settings, pageHost_.get()), sensor_(sensor)
{
    setCaption(S("Settings"));
    binding_ = std::make_unique<WindowBinding>(*this);
    // The binder needs the model and the binding adapter; bindEvents uses it later, so it must
    // exist before that call.
    binder_ = std::make_unique<PageBinder>(model_, *binding_);
    // Fills widgets_ and options_; bindEvents finds every control by name in them, so it has to
    // run first.
    buildControls();
    engine_ = std::make_unique<CfgEngine>(model_, *this);
    bindEvents();
    onLoad = [this] { loadWindow(); };
    onActivate = [this] { activated(); };
    onResize = [this] {
        // The position is kept only for a visible window in the normal state; minimised or
        // maximised sizes are not saved.
        if (isVisible() && windowState() == ctl::kVbNormal && services_.mode)
            services_.mode->keepPosition(this);
    };
    onDeactivate = [this] {
        // A normal window dragged above the top edge is put back at top 0 when it loses
        // activation.
        if (windowState() == ctl::kVbNormal && top() < 0)
            setTop(0);
    };
    // Unloading is never cancelled here; the position is saved when a mode service exists.
    onUnload = [this](int&) {
        if (services_.mode)
            services_.mode->savePosition(this);
    };
}

FrmCfg::~FrmCfg() = default;

void FrmCfg::bindSpinButton(ctl::UpDownButton* up, int id)
{
    // Each press steps once through spinPress with the press's y and the button's height in twips,
    // then starts the repeat timer; an error is reported, yet the timer still starts.
    up->onMouseDown = [this, id, up](int, int, int, int y) {
        try {
            spinPress([this](int i, int direction) { spinStepAnyPage(i, direction); }, id, y, ctl::heightTwips(up),
                      plat::tickMs());
        } catch (const std::exception& e) {
            subReportError(e);
        }
        tmrUpDownCfg.setInterval(kSpinRepeatMs);
        tmrUpDownCfg.setEnabled(true);
    };
    // Releasing the button stops the repeat.
    up->onMouseUp = [this](int, int, int, int) { tmrUpDownCfg.setEnabled(false); };
}

void FrmCfg::spinStepAnyPage(int id, int direction)
{
    // After the model takes the step, the whole window is synced so the field shows the new value.
    spinStep(model_, id, direction);
    syncControls();
}

QWidget* FrmCfg::control(const QString& name) const
{
    // Unknown names give nullptr; every caller checks the result before using it.
    auto it = widgets_.find(name);
    return it != widgets_.end() ? it->second : nullptr;
}

ctl::OptionArray* FrmCfg::optionArray(const QString& name) const
{
    auto it = options_.find(name);
    return it != options_.end() ? it->second.get() : nullptr;
}

ctl::TextBox* FrmCfg::textBox(const QString& name) const
{
    return qobject_cast<ctl::TextBox*>(control(name));
}

int FrmCfg::selectedPage() const
{
    // Tab indexes start at 1, pages at 0: tab 1 is page 0, tab 10 is page 9.
    return tabSettei->selectedIndex() - 1;
}

void FrmCfg::bindEvents()
{
    for (auto& [name, array] : options_)
        binder_->bindOptions(name, *array, selectsOnFocus(name));
    // Only names that have a TextBox in the window are bound; the other text names stay
    // model-only.
    for (const QString& name : model_.textNames())
        if (ctl::TextBox* box = textBox(name))
            binder_->bindText(name, *box);
    // During a sync the click is the window's own echo and is ignored; otherwise text and index go
    // to the model before averageClicked reads them.
    cmbResponce->onClick = [this] {
        if (binder_->syncing())
            return;
        model_.combo().text = cmbResponce->text();
        model_.combo().listIndex = cmbResponce->listIndex();
        model_.averageClicked();
    };
    // A typed change copies only the text; the list index is taken on a click.
    cmbResponce->onChange = [this] {
        if (!binder_->syncing())
            model_.combo().text = cmbResponce->text();
    };
    for (const SpinButtonInfo& info : spinButtons())
        if (auto* up = qobject_cast<ctl::UpDownButton*>(control(info.button.str()))) {
            bindSpinButton(up, info.id);
            // The up-down button is spoken by the field it steps, not by a caption of its own.
            up->setSpokenBy(control(info.box.str()));   // spoken by its field's label
        }
    // Each tick of the repeat timer steps the button pressed last, reporting errors without
    // stopping the timer.
    tmrUpDownCfg.onTimer = [this] {
        try {
            spinTick([this](int id, int direction) { spinStepAnyPage(id, direction); }, plat::tickMs());
        } catch (const std::exception& e) {
            subReportError(e);
        }
    };
    // Pages without an OK or Cancel button are skipped.
    for (int i = 0; i < kPageCount; ++i) {
        if (auto* ok = qobject_cast<ctl::CommandButton*>(control(QStringLiteral("cmdSettei(%1)").arg(i))))
            ok->onClick = [this, i] { engine_->ok(i); };
        if (auto* cancel = qobject_cast<ctl::CommandButton*>(control(QStringLiteral("cmdCancel(%1)").arg(i))))
            cancel->onClick = [this, i] { engine_->cancel(i); };
    }
    tabSettei->onClick = [this] { engine_->switchPage(selectedPage()); };
    // The arrow keys choose the page, so that every page is reached by the keyboard too
    // (its Click runs as for a mouse choice); the strip's other plain keys do nothing.
    // Keys with Ctrl or Alt pass on (Ctrl+Tab chooses pages, Alt+letter opens a menu).
    tabSettei->onKeyDown = [](int& keyCode, int shift) {
        // Example: Left with no modifier passes, "A" with no modifier becomes 0 and is dropped,
        // and Ctrl+Tab (shift nonzero) passes whatever the key.
        if (shift == 0 && keyCode != ctl::kVbKeyLeft && keyCode != ctl::kVbKeyRight)
            keyCode = 0;
    };
    // A tab choice is never cancelled here; the engine decides what the switch does.
    tabSettei->onBeforeClick = [](int& cancel) { cancel = 0; };
    for (int i = 0; i < 2; ++i) {
        if (auto* set = qobject_cast<ctl::CommandButton*>(control(QStringLiteral("cmdSet(%1)").arg(i)))) {
            set->onClick = [this, i] {
                // measureButton answers a message id to show; 0 shows nothing.
                const long shown = model_.measureButton(i);
                if (shown != 0)
                    fnkMessageBox(shown);
            };
            // "Set" and "Cancel" of the measure mode, told apart from the page's OK and
            // Cancel by their frame.
            if (QWidget* frame = captionedFrameOf(set))
                ctl::nameByLabel(set, set, frame);
        }
    }
    if (auto* begin = qobject_cast<ctl::CommandButton*>(control(cfgscr::ctls::cmdBegin.str())))
        begin->onClick = [this] { linearBegin(); };
    if (auto* auto_ = qobject_cast<ctl::CommandButton*>(control(cfgscr::ctls::cmdHisuAuto.str())))
        auto_->onClick = [this] { autoHysteresis(); };
    // Each button opens its wizard by window name; the name is copied into the handler so it
    // outlives the loop.
    for (const auto& [button, window] : {std::pair<const char*, const char*>{"cmdRiniamode", "frmRiniaProof"},
                                         {"cmdOutRinia", "frmRiniaMode"}}) {
        if (auto* b = qobject_cast<ctl::CommandButton*>(control(S(button)))) {
            const QString target = S(window);
            b->onClick = [this, target] {
                if (services_.links)
                    services_.links->openWizard(target);
            };
        }
    }
    if (auto* b = qobject_cast<ctl::CommandButton*>(control(cfgscr::ctls::cmdScaling.str())))
        b->onClick = [this] { openScaling(); };
    if (auto* b = qobject_cast<ctl::CommandButton*>(control(cfgscr::ctls::cmdMonitor.str())))
        b->onClick = [this] { openMonitorFocus(); };
    for (int i = 0; i < 2; ++i)
        if (auto* b = qobject_cast<ctl::CommandButton*>(control(QStringLiteral("cmdJikko(%1)").arg(i)))) {
            // Button 0 initializes all settings, button 1 the active bank.
            b->onClick = [this, i] { runInitialize(i == 0 ? InitializeKind::AllSettings : InitializeKind::ActiveBank); };
            // Both buttons read "Start": each is spoken with the line it starts.
            ctl::nameByLabel(b, b, control(QStringLiteral("Label9(%1)").arg(i)));
        }
    // The bank list is spoken by its label.
    ctl::nameByLabel(cmbBankSel, control(cfgscr::ctls::lblBankSel.str()));
    // The pages' choices share their captions ("ON", "OFF") from group to group: each is
    // spoken with the caption of the frame it stands in, "ON (Differentiation)".
    for (auto& [name, array] : options_)
        for (int i : array->indexes())
            if (ctl::OptionButton* b = array->item(i))
                if (QWidget* frame = captionedFrameOf(b))
                    ctl::nameByLabel(b, b, frame);
    // Picks made by a sync are ignored, so only a user's choice reaches bankPicked.
    cmbBankSel->onClick = [this] {
        if (!binder_->syncing())
            bankPicked();
    };
}

void FrmCfg::loadWindow()
{
    // The language texts come first so that the captions captureControls takes later are the
    // translated ones.
    subSetFormTexts(S("frmCfg"), settings_.image());
    fenwickFont_ = std::make_unique<ctl::StdFont>();
    // The strip's font follows the StdFont: each change sets it on the tab strip and repaints.
    fenwickFont_->onFontChanged = [this](const QString&) {
        tabSettei->setFont(fenwickFont_->font());
        update();
    };
    fenwickFont_->setName(gStrFontName);
    fenwickFont_->setSize(gIntFontSize);
    if (sensor_) {
        // The side window is loaded before its list sizes are read from its grid.
        sensor_->load();
        sensor_->takeListSizes();
        if (sensor_->lblUnit)
            sensor_->lblUnit->setCaption(fncFenwickLoadResString(settingsFacts(model_.type()).levelUnitText));
    }
    // Every page frame is put on the strip's client area, disabled and hidden; only page 0 is then
    // shown and enabled.
    for (int i = 0; i < kPageCount; ++i) {
        QWidget* f = control(QStringLiteral("fraSettei(%1)").arg(i));
        tabSettei->placeOnClientArea(f);
        f->setEnabled(false);
        f->hide();
    }
    QWidget* first = control(cfgscr::ctls::fraSettei_0.str());
    first->show();
    first->setEnabled(true);
    // Loaded anew (a channel change unloads the window), the strip names the first page
    // again, as the page shown: the page left before keeps no tab of its own.
    tabSettei->resetSelectedIndex(1);
    // The engine's page is set to 0 to match tab 1 chosen just above.
    engine_->setCurrentPage(0);
    // Captured after texts and frame states are set, so the model starts from the window as
    // designed.
    captureControls();
    for (int i = 0; i < kPageCount; ++i)
        model_.page(i).windowLoaded();
    syncControls();
}

void FrmCfg::activated()
{
    // Activation of another form passes through this handler without effect.
    if (ctl::screenActiveForm() != this)
        return;
    core::lowerSideWindowsRaised();
    // When gBytScreenMode is already 3 the activation stops here, so the message, the mode switch
    // and the page refresh run only when the mode was different.
    if (gBytScreenMode == 3)
        return;
    if (services_.mode && services_.mode->configSetsDiffer())
        fnkMessageBox(20507, vbInformation);
    gBytScreenMode = 3;
    if (windowState() == ctl::kVbNormal && services_.mode)
        services_.mode->activateScreen();
    // A maximized window does not refresh its page on activation.
    if (windowState() != ctl::kVbMaximized)
        engine_->switchPage(selectedPage());
}

void FrmCfg::captureControls()
{
    for (const QString& name : model_.ctlNames()) {
        QWidget* w = control(name);
        if (!w)
            continue;
        CtlState& s = model_.c(name);
        // Labels give their captions too; other controls keep only visibility and enablement.
        s.visible = ctl::ownVisible(w);
        s.enabled = ctl::ownEnabled(w);
        if (auto* l = qobject_cast<ctl::Label*>(w))
            s.caption = l->caption();
    }
    for (const QString& name : model_.textNames()) {
        if (QWidget* w = control(name)) {
            model_.t(name).visible = ctl::ownVisible(w);
            model_.t(name).enabled = ctl::ownEnabled(w);
        }
    }
    for (const auto& [name, array] : options_) {
        OptionGroup& g = model_.o(name);
        for (int i : array->indexes()) {
            // Buttons the model's group does not have are skipped, so an extra designed button
            // never enters the model.
            if (!g.hasIndex(i))
                continue;
            ctl::OptionButton* b = array->item(i);
            g.button(i).caption = b->caption();
            g.button(i).visible = ctl::ownVisible(b);
            g.button(i).enabled = ctl::ownEnabled(b);
        }
    }
}

void FrmCfg::syncControls()
{
    // The guard holds the binder's syncing state until this method returns, so the setters below
    // fire no model handlers.
    const auto guard = binder_->syncScope();
    for (const QString& name : model_.ctlNames()) {
        QWidget* w = control(name);
        // The page frames are shown and hidden by the page switch alone.
        if (!w || model_.textNames().contains(name) || name.startsWith(QLatin1String("fraSettei(")))
            continue;
        const CtlState& s = model_.c(name);
        applyState(w, s);
        // A caption is written only where the model set one; designed captions stay as loaded.
        if (s.captionSet) {
            if (auto* l = qobject_cast<ctl::Label*>(w))
                l->setCaption(s.caption);
        }
    }
    for (const QString& name : model_.textNames())
        if (ctl::TextBox* box = textBox(name))
            applyText(*box, model_.t(name));
    for (const auto& [name, array] : options_)
        applyOptions(*array, model_.o(name));
    const ComboState& combo = model_.combo();
    QStringList items;
    for (int i = 0; i < cmbResponce->listCount(); ++i)
        items.append(cmbResponce->list(i));
    // The response list is refilled only when its items differ from the model's, so an unchanged
    // list keeps its selection.
    if (items != combo.items) {
        cmbResponce->clear();
        for (const QString& item : combo.items)
            cmbResponce->addItem(item);
    }
    // An index outside the list is not applied; the text is then still set below.
    if (combo.listIndex >= 0 && combo.listIndex < cmbResponce->listCount() && cmbResponce->listIndex() != combo.listIndex)
        cmbResponce->setListIndex(combo.listIndex);
    if (cmbResponce->text() != combo.text)
        cmbResponce->setText(combo.text);
    const ComboState& bank = model_.bankList();
    applyState(cmbBankSel, bank);
    // The bank list is compared by count alone and refilled only when that count differs.
    if (cmbBankSel->listCount() != bank.items.size()) {
        cmbBankSel->clear();
        for (const QString& item : bank.items)
            cmbBankSel->addItem(item);
    }
    if (cmbBankSel->listIndex() != bank.listIndex && bank.listIndex < cmbBankSel->listCount())
        cmbBankSel->setListIndex(bank.listIndex);
    // The bank list's background shows whether the model enables it: window colour when enabled,
    // button face when not.
    cmbBankSel->setBackColor(static_cast<ctl::VbColor>(bank.enabled ? kColorWindow : kColorButtonFace));
    fitHoldColumns();
}

void FrmCfg::syncPage(int page)
{
    (void)page;
    syncControls();
}

void FrmCfg::captureCaptions()
{
    for (const auto& [name, array] : options_) {
        const ControlRow* row = controlRow(name);
        // Only pages from TabScaling on are captured; rows the control table does not know are
        // skipped.
        if (!row || row->page < TabScaling)
            continue;
        OptionGroup& g = model_.o(name);
        // Only indexes present in both the model's group and the window's array are copied.
        for (int i : g.indexes())
            if (array->hasIndex(i))
                g.button(i).caption = array->item(i)->caption();
    }
    for (const QString& name : model_.ctlNames()) {
        const ControlRow* row = controlRow(name);
        CtlState& s = model_.c(name);
        // A caption the model has set itself is kept, so the model's own texts are never
        // overwritten by the label.
        if (!row || row->page < TabScaling || s.captionSet)
            continue;
        if (auto* l = qobject_cast<ctl::Label*>(control(name)))
            s.caption = l->caption();
    }
}

void FrmCfg::cfg_Sensor_Hyoji(int page)
{
    // The list is built only online and only when a side window exists.
    if (settings_.image().gLngOnline == 0 || !sensor_)
        return;
    try {
        // The rows are built inside the list's call, so a failure of the build reaches the catch
        // below and is reported.
        sensor_->showRows([this, page] {
            // The rows name the options by the captions the window's texts gave them.
            if (page >= TabScaling)
                captureCaptions();
            return engine_->listRows(page);
        });
    } catch (const std::exception& e) {
        subReportError(e);
    }
}

void FrmCfg::cfg_YELL_COLOR(int row)
{
    if (sensor_)
        sensor_->paintRow(row, true);
}

void FrmCfg::cfg_GRAY_COLOR(int row)
{
    if (sensor_)
        sensor_->paintRow(row, false);
}

void FrmCfg::subSetInitializeItemData()
{
    model_.fillAverageChoices();
    syncControls();
}

void FrmCfg::subSetFocusTabDefaultEnd()
{
    // The strip takes the focus first and events run so that it settles before the page's last
    // control is focused.
    tabSettei->setFocus();
    QCoreApplication::processEvents();
    static const char* const kLast[] = {"cmdCancel(0)", "cmdCancel(1)", "cmdCancel(2)", "cmdScaling", "cmdMonitor",
                                        "cmdCancel(5)", "cmdCancel(6)", "cmdJikko(0)", "cmdCancel(8)", "cmdCancel(9)"};
    const int index = tabSettei->selectedIndex();
    // kLast has an entry for each tab 1 to 10; example: tab 4 focuses "cmdScaling". Any other
    // index leaves the focus on the strip.
    if (index >= 1 && index <= 10) {
        if (QWidget* w = control(S(kLast[index - 1])))
            w->setFocus();
    }
}

// --- The buttons of pages 3, 4 and 9 -------------------------------------------------

void FrmCfg::openScaling()
{
    // Pending events run first so the button's click is done drawing before the wizard opens.
    QCoreApplication::processEvents();
    if (services_.links)
        services_.links->openWizard(S("frmScaling"));
    // The change is sent and the list refreshed even when no wizard could open.
    model_.access().sendAfterChange();
    cfg_Sensor_Hyoji(TabScaling);
}

void FrmCfg::openMonitorFocus()
{
    QCoreApplication::processEvents();
    // Offline there is no amplifier to read: the reads would answer nothing and leave
    // the image cleared.
    if (settings_.image().gLngOnline == 0)
        return;
    // The reads run in order; any failure returns before the wizard opens, and an answer other
    // than "0000" to the setting start counts as one.
    lnk::SettingsAccess& access = model_.access();
    if (!access.probeChannel(settings_.image().gIntCurCh))
        return;
    if (!access.readGroup(TabMonitorFocus, 0))
        return;
    if (access.sendOperation(enmOperationCode::OpSettingStart, settings_.image().gIntCurCh, S("0000"), 0) != QLatin1String("0000"))
        return;
    // The air-particle amplifier has no monitor focus of its own: the type-1 block is read.
    const int type = settings_.image().ampTypeOf(settings_.image().gIntCurCh);
    if (!access.readTypeBlock(lnk::ampTypeRow(type).airParticle ? int{KQ_MV2} : type, 0))
        return;
    if (services_.links)
        services_.links->openWizard(S("frmMonitor"));
    // Sent only after the wizard call returns.
    access.sendAfterChange();
}

void FrmCfg::showCurrentSettingsTab(int index)
{
    if (sensor_ && sensor_->tabSensor)
        sensor_->tabSensor->setSelectedIndex(index);
}

void FrmCfg::runInitialize(InitializeKind kind)
{
    // The adapter lives only for this run.
    WindowInitialize window(*this);
    runInitializePage(*this, window, kind, settings_);
}

void FrmCfg::bankPicked()
{
    // The model takes the new bank index before the engine acts on it; the engine gets whether the
    // answer was vbYes.
    model_.bankList().setListIndex(cmbBankSel->listIndex());
    engine_->pickBank(message(338, {}, {}) == vbYes);
}

// --- Page-1 automatic hysteresis and page-0 linear begin ----------------------------

void FrmCfg::autoHysteresis()
{
    // Offline there is no amplifier to find the hysteresis: nothing is read or changed.
    if (settings_.image().gLngOnline == 0)
        return;
    // The hourglass stays while the amplifier works and reads back, not over the box
    // that tells it done.
    std::optional<ctl::HourglassScope> pointer(std::in_place);
    try {
        const int type = model_.type();
        lnk::SettingsAccess& access = model_.access();
        // An answer other than "0000" returns without a message and without changing the image.
        if (access.sendOperation(enmOperationCode::OpHysteresisAuto, settings_.image().gIntCurCh, S("0000"), 0) != QLatin1String("0000"))
            return;
        typParamImage& im = settings_.image().gTypParamImage;
        double value = 0;
        const SettingsTypeFacts& facts = settingsFacts(type);
        if (access.readParam(S(facts.autoHysteresisCode), settings_.image().gIntCurCh, value, FormatSigned) != QLatin1String("0000"))
            return;
        // The factor's own divisor is used when positive; otherwise the image's point factor
        // divides the value.
        im.dblHysteresis = lnk::divideByFactor(
            value, facts.autoHysteresisDivisor > 0 ? facts.autoHysteresisDivisor : im.dblPointFactor);
        // Only types whose facts say so read the intensity hysteresis as well; a failed read
        // leaves dblHysteresis already updated.
        if (facts.autoHysteresisReadsIntensity) {
            if (access.readParam(S("C00A"), settings_.image().gIntCurCh, value, FormatSigned) != QLatin1String("0000"))
                return;
            im.dblIntensityHysteresis = lnk::divideByFactor(value, im.dblPointFactor);
        }
    } catch (const std::exception& e) {
        pointer.reset();
        subReportError(e);
        return;
    }
    pointer.reset();
    fnkMessageBox(301);
    const typParamImage& im = settings_.image().gTypParamImage;
    // The field shows the intensity hysteresis when the intensity mode is on, otherwise the plain
    // one.
    model_.t(cfgscr::ctls::txtHisu.str()).text = CfgModel::numText(im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis);
    syncControls();
    // The list is refreshed for the judge-output page, where the hysteresis belongs.
    cfg_Sensor_Hyoji(TabJudgeOutput);
}

void FrmCfg::linearBegin()
{
    // Nothing starts unless the user answers Yes.
    if (fnkMessageBox(331) != vbYes)
        return;
    model_.beginLinear();
}

// --- Host of the page engine ----------------------------------------------------------

long FrmCfg::message(long id, const QString& insert1, const QString& insert2)
{
    return fnkMessageBox(id, vbOKOnly, insert1, insert2);
}

QString FrmCfg::tabCaption(int page)
{
    // Pages start at 0 and tabs at 1, hence the +1.
    return tabSettei->caption(page + 1);
}

void FrmCfg::selectTab(int page)
{
    tabSettei->setSelectedIndex(page + 1);
}

void FrmCfg::focusField(const QString& box)
{
    // The response combo is not a TextBox: it is matched by name and its edit's text selected.
    if (box == QLatin1String(cfgscr::ctls::cmbResponce.name)) {
        cmbResponce->setFocus();
        if (QLineEdit* edit = cmbResponce->lineEdit())
            edit->selectAll();
        return;
    }
    if (ctl::TextBox* b = textBox(box)) {
        // Unknown names focus nothing.
        b->selectAllText();
        b->setFocus();
    }
}

void FrmCfg::enterToPageOk(int page)
{
    QWidget* ok = control(QStringLiteral("cmdSettei(%1)").arg(page));
    // Enter moves to the page's OK when that button can take it; otherwise a Tab key is sent so
    // Enter acts like Tab.
    if (ok && ok->isVisible() && ok->isEnabled())
        ok->setFocus();
    else
        ctl::sendTabKey();
}

void FrmCfg::lockForSwitch(bool locked)
{
    // The window is disabled while the page changes, which takes the focus away: it goes
    // back where the user was (the tab strip, so that the arrows keep choosing), or to
    // the strip when that control went with the page left.
    if (locked && !focusBeforeLock_) {
        QWidget* focus = QApplication::focusWidget();
        focusBeforeLock_ = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    // The window, the side list's button and the main menus are all locked together.
    setEnabled(!locked);
    if (sensor_ && sensor_->cmdIchiran)
        sensor_->cmdIchiran->setEnabled(!locked);
    if (services_.locks)
        services_.locks->setMainMenusEnabled(!locked);
    if (!locked && focusBeforeLock_) {
        // A remembered control that is no longer a tab stop, such as one on the page left, gives
        // way to the tab strip.
        QWidget* back = ctl::isTabStop(focusBeforeLock_) ? focusBeforeLock_.data() : tabSettei;
        focusBeforeLock_ = nullptr;
        // The focus is set only when it is not there already and the target can take it.
        if (QApplication::focusWidget() != back && ctl::isTabStop(back))
            back->setFocus(Qt::OtherFocusReason);
    }
}

void FrmCfg::lockMainWindow(bool locked)
{
    if (services_.locks)
        services_.locks->setMainWindowEnabled(!locked);
}

void FrmCfg::showPage(int oldPage, int newPage)
{
    // The old frame is hidden and disabled, the new one shown and enabled; a missing frame is
    // skipped.
    if (QWidget* old = control(QStringLiteral("fraSettei(%1)").arg(oldPage))) {
        old->hide();
        old->setEnabled(false);
    }
    if (QWidget* shown = control(QStringLiteral("fraSettei(%1)").arg(newPage))) {
        shown->show();
        shown->setEnabled(true);
    }
}

std::shared_ptr<void> FrmCfg::hourglass()
{
    // The hourglass stays as long as the caller holds the returned pointer.
    return std::make_shared<ctl::HourglassScope>();
}

std::shared_ptr<void> FrmCfg::suspendRepaint()
{
    return std::make_shared<ctl::RepaintSuspender>(this);
}

void FrmCfg::processEvents()
{
    QCoreApplication::processEvents();
}

void FrmCfg::sleepMs(int ms)
{
    // Blocks the calling thread for the given milliseconds.
    QThread::msleep(static_cast<unsigned long>(ms));
}

void FrmCfg::refreshList(int page)
{
    cfg_Sensor_Hyoji(page);
    // The side window is repainted at once so the rebuilt list shows before further work.
    if (sensor_)
        sensor_->repaint();
}

void FrmCfg::paintAllRowsUnchanged()
{
    if (sensor_)
        sensor_->paintAllUnchanged();
}

void FrmCfg::blinkList()
{
    // Offline there is no apply to confirm, so nothing blinks.
    if (settings_.image().gLngOnline != 0 && sensor_)
        sensor_->blink();
}

void FrmCfg::reportError(const QString& description)
{
    subReportError(description);
}
