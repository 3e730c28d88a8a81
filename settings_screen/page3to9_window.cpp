/*
 * Builds the widgets of pages 3 to 9 inside the settings window and ties them to the window's
 * OtherPagesModel. installOtherPages creates the view as a child of the window, lays out the
 * frames, labels, text boxes, spin buttons, option groups and bank list in twips, and then binds
 * them through a PageBinder whose Binding forwards to the model. sync pushes the model's state
 * onto the widgets and copies visibility, enabling and top position into the window's own model
 * for names both models hold. captureCaptions and captureEnabled go the other way, from the
 * widgets into the model. The free functions at the end let the window reach the view through
 * these calls.
 */
#include "settings_screen/page3to9_window.h"

#include "frame/core/messages.h"
#include "link/amp_catalogue.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/link_codes.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "settings_screen/cfg_binder.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/initialize_window.h"
#include "settings_screen/spin_buttons.h"
#include "settings_screen/write_plan.h"
#include "texts/coded_value_texts.h"

#include <QApplication>
#include <QObject>
#include <map>
#include <optional>
#include <memory>
#include <set>

namespace cfgscr {

// Parented to the window as a QObject, so it is deleted with the window, and found again by the
// object name the constructor sets.
class OtherPagesView : public QObject {
public:
    explicit OtherPagesView(FrmCfg& window);

    // Initialised from the constructor's parameter rather than from window_, because members are
    // initialised in declaration order and window_ comes later.
    OtherPagesModel& model;
    void build();
    void bind();
    void sync();
    // The model takes the captions the window's texts gave the option buttons and labels.
    void captureCaptions();
    // The model starts from the enabled state the window's texts left (offline they grey
    // the buttons whose action needs an amplifier); the layouts change only what they name.
    void captureEnabled();

private:
    // Lookup order is this view's widgets, then the window's controls, and the window itself when
    // neither has the name.
    QWidget* parentOf(const QString& name);
    // The page's frame is the parent where none is named.
    QWidget* frame(CtlName name, int page, std::optional<CtlName> parent, int l, int t, int w, int h);
    // The default height of 255 twips matches the option buttons' row height.
    void label(CtlName name, CtlName parent, int l, int t, int w, int h = 255);
    void textBox(TxtName name, CtlName parent, int l, int t, int w);
    void spin(CtlName name, CtlName parent, int l, int t);
    void button(CtlName name, CtlName parent, int l, int t, int w, int h = 375);
    // One button for each index the group declares, one below the other.
    void options(OptName name, CtlName parent, int l, int t, int w, int step = 270);
    // Records the widget under its full key, index included, and puts that key in its accessible
    // description.
    void store(const QString& name, QWidget* w);
    void cmdScaling();
    void cmdMonitor();
    void bankPicked();

    FrmCfg& window_;
    // Labels, text boxes, spin buttons, buttons, frames and the bank list by key; option buttons
    // live in arrays_ instead.
    std::map<QString, QWidget*> widgets_;
    // One option array per group name; calling options again for the same name replaces the array.
    std::map<QString, std::unique_ptr<ctl::OptionArray>> arrays_;
    ctl::ComboBox* bank_ = nullptr;
    std::set<QString> shared_;   // names the window's own model also holds
    // Pages 3 to 9 as the binder reaches them: the model's controls and text-field
    // rules, the view's sync and the window's Enter handling.
    class Binding : public BoundModel {
    public:
        // Holds the view by reference, so it must not outlive it; the view owns it through
        // binding_.
        explicit Binding(OtherPagesView& view) : view_(view) {}
        OptionGroup& option(const QString& group) override { return view_.model.o(group); }
        TextState& text(const QString& box) override { return view_.model.t(box); }
        void lostFocus(const QString& box) override { view_.model.textLostFocus(box); }
        void validate(const QString& box) override { view_.model.textValidate(box); }
        int okPage(const QString& box) override { return view_.model.textPage(box); }
        bool selectsOnFocus(const QString& box) override { return view_.model.textSelectsOnFocus(box); }
        void sync() override { view_.sync(); }
        void enterToPageOk(int page) override { view_.window_.enterToPageOk(page); }
        // Errors raised by the binder's handlers are reported through subReportError.
        void reportError(const std::exception& e) override { subReportError(e); }

    private:
        OtherPagesView& view_;
    };
    // Declared before binder_ so that binder_, which is built over *binding_, is destroyed first.
    std::unique_ptr<Binding> binding_;
    std::unique_ptr<PageBinder> binder_;
};

namespace {

QString S(const char* s)
{
    return QString::fromLatin1(s);
}
// Example: page 9 gives "fraSettei(9)", the window's frame for that page.
QString pageFrame(int page)
{
    return QStringLiteral("fraSettei(%1)").arg(page);
}
// Height in twips shared by text boxes, spin buttons and the bank list.
constexpr int kBox = 300;

// "name(3)" -> "name" with the index 3 as the control's Index; "name" -> itself.
QString baseName(const QString& key)
{
    // Takes everything before the first '('; a key without one comes back whole.
    return key.section(QLatin1Char('('), 0, 0);
}
template <class W>
W* indexed(W* w, const QString& key)
{
    // Example: "name(12)" gives section "12)", chopped to "12", so the Index property becomes 12.
    if (key.contains(QLatin1Char('(')))
        w->setProperty("Index", key.section(QLatin1Char('('), 1).chopped(1).toInt());
    return w;
}

} // namespace

// The set of shared names is taken once, from the names the window's model knows at construction.
OtherPagesView::OtherPagesView(FrmCfg& window) : QObject(&window), model(window.otherPages()), window_(window)
{
    setObjectName(S("otherPagesView"));
    for (const QString& n : window_.model().ctlNames())
        shared_.insert(n);
}

QWidget* OtherPagesView::parentOf(const QString& name)
{
    auto it = widgets_.find(name);
    if (it != widgets_.end())
        return it->second;
    if (QWidget* w = window_.control(name))
        return w;
    return &window_;
}

void OtherPagesView::store(const QString& name, QWidget* w)
{
    widgets_[name] = w;
    w->setAccessibleDescription(name);
}

QWidget* OtherPagesView::frame(CtlName name, int page, std::optional<CtlName> parent, int l, int t, int w, int h)
{
    // The window already holds some of these frames (the read-back arranges them).
    QWidget* f = window_.control(name.str());
    // A frame the window already holds is only moved and recorded; otherwise a new one goes under
    // the named parent or the page's frame.
    if (!f)
        f = new ctl::Frame(name.str(), QString(), parentOf(parent ? parent->str() : pageFrame(page)));
    // Geometry is applied to reused frames too, so this layout overrides the window's placement.
    ctl::setGeometryTwips(f, l, t, w, h);
    store(name.str(), f);
    return f;
}

void OtherPagesView::label(CtlName name, CtlName parent, int l, int t, int w, int h)
{
    const QString key = name.str();
    auto* c = indexed(new ctl::Label(baseName(key), QString(), parentOf(parent.str())), key);
    ctl::setGeometryTwips(c, l, t, w, h);
    store(key, c);
}

void OtherPagesView::textBox(TxtName name, CtlName parent, int l, int t, int w)
{
    const QString key = name.str();
    auto* c = indexed(new ctl::TextBox(baseName(key), parentOf(parent.str())), key);
    ctl::setGeometryTwips(c, l, t, w, kBox);
    store(key, c);
}

void OtherPagesView::spin(CtlName name, CtlName parent, int l, int t)
{
    const QString key = name.str();
    auto* c = indexed(new ctl::UpDownButton(baseName(key), ctl::UpDownButton::Vertical, parentOf(parent.str())), key);
    ctl::setGeometryTwips(c, l, t, 240, kBox);
    store(key, c);
    // Keys with no spin id (a negative result) get no stepping handler from the window.
    const int id = spinIdOf(key);
    if (id >= 0)
        window_.bindSpinButton(c, id);
}

void OtherPagesView::button(CtlName name, CtlName parent, int l, int t, int w, int h)
{
    const QString key = name.str();
    auto* c = indexed(new ctl::CommandButton(baseName(key), QString(), parentOf(parent.str())), key);
    ctl::setGeometryTwips(c, l, t, w, h);
    store(key, c);
}

void OtherPagesView::options(OptName name, CtlName parent, int l, int t, int w, int step)
{
    auto& array = arrays_[name.str()];
    array = std::make_unique<ctl::OptionArray>(name.str());
    int row = 0;
    // Buttons follow the order of the group's declared indexes, step twips apart. Example: the
    // third index sits at t + 540 with the default step of 270. The indexes need not be
    // consecutive.
    for (int i : controlRow(name.str())->indexes) {
        ctl::OptionButton* b = array->add(i, QString(), parentOf(parent.str()));
        ctl::setGeometryTwips(b, l, t + step * row++, w, 255);
        // The description "group(index)" names each button as the model names it.
        b->setAccessibleDescription(QStringLiteral("%1(%2)").arg(name.str()).arg(i));
    }
}

// Widgets are created here without captions; the window's texts fill them in, and captureCaptions
// then copies them into the model.
void OtherPagesView::build()
{
    // Page 3.
    frame(ctls::fraScaling, 3, std::nullopt, 120, 120, 5400, 1500);
    options(ctls::optScaling, ctls::fraScaling, 240, 300, 1400);
    // The scaling switch reads OFF and ON (its index is the switch's value).
    for (int i : {0, 1})
        arrays_.at(cfgscr::ctls::optScaling.str())->item(i)->setCaption(model.text(texts::onOffTextId(i)));
    label(ctls::lblScaling_0, ctls::fraScaling, 1800, 330, 1500);
    textBox(ctls::txtScaling_0, ctls::fraScaling, 3360, 300, 1200);
    spin(ctls::updScaling_0, ctls::fraScaling, 4560, 300);
    label(ctls::lblScaling_1, ctls::fraScaling, 1800, 750, 1500);
    textBox(ctls::txtScaling_1, ctls::fraScaling, 3360, 720, 1200);
    spin(ctls::updScaling_1, ctls::fraScaling, 4560, 720);
    frame(ctls::Frame6, 3, std::nullopt, 120, 1740, 5400, 900);
    button(ctls::cmdScaling, ctls::Frame6, 240, 330, 2400);
    // Page 4.
    frame(ctls::Frame18, 4, std::nullopt, 120, 120, 5400, 900);
    button(ctls::cmdMonitor, ctls::Frame18, 240, 330, 2400);
    // Page 5: one sub-display group shows, in the same place.
    const int subLeft = 120, subTop = 120, subWidth = 3600, subHeight = 2700;
    frame(ctls::Frame7, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig, ctls::Frame7, 240, 300, 3200);
    frame(ctls::frmSubDigE, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDigE, ctls::frmSubDigE, 240, 300, 3200);
    frame(ctls::Frame21, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig2, ctls::Frame21, 240, 300, 3200);
    frame(ctls::Frame22, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig3, ctls::Frame22, 240, 300, 3200);
    frame(ctls::Frame29, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig4, ctls::Frame29, 240, 300, 3200);
    frame(ctls::Frame30, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig5, ctls::Frame30, 240, 300, 3200);
    frame(ctls::fraSubDig_MV6, 5, std::nullopt, subLeft, subTop, subWidth, subHeight);
    options(ctls::optSubDig6, ctls::fraSubDig_MV6, 240, 300, 3200);
    frame(ctls::Frame8, 5, std::nullopt, 3840, 120, 2400, 900);
    options(ctls::optRever, ctls::Frame8, 240, 300, 2000);
    frame(ctls::Frame9, 5, std::nullopt, 3840, 1140, 2400, 1980);
    options(ctls::optKeta, ctls::Frame9, 240, 300, 2000);
    frame(ctls::Frame10, 5, std::nullopt, 6360, 120, 2520, 900);
    options(ctls::optEco, ctls::Frame10, 240, 300, 2100);
    frame(ctls::Frame15, 5, std::nullopt, 6360, 1140, 2520, 1700);
    options(ctls::optLock, ctls::Frame15, 240, 300, 2100);
    frame(ctls::fraSensitivity, 5, std::nullopt, 120, 2940, 3600, 900);
    options(ctls::optSensitivity, ctls::fraSensitivity, 240, 300, 3200);
    // Page 6.
    frame(ctls::Frame14, 6, std::nullopt, 120, 120, 3600, 900);
    options(ctls::optZeroset, ctls::Frame14, 240, 300, 3200);
    frame(ctls::Frame16, 6, std::nullopt, 120, 1140, 3600, 900);
    options(ctls::optKeyLock, ctls::Frame16, 240, 300, 3200);
    frame(ctls::Frame17, 6, std::nullopt, 120, 2160, 3600, 1700);
    options(ctls::optGein, ctls::Frame17, 240, 300, 3200);
    frame(ctls::frmZerori, 6, std::nullopt, 3840, 120, 3600, 800);
    textBox(ctls::txtZerori, ctls::frmZerori, 240, 330, 1200);
    spin(ctls::UpZerori, ctls::frmZerori, 1440, 330);
    label(ctls::lblZerori, ctls::frmZerori, 1800, 360, 1000);
    frame(ctls::frmWamingLv, 6, std::nullopt, 3840, 120, 3600, 800);
    textBox(ctls::txtWamingLv, ctls::frmWamingLv, 240, 330, 1200);
    spin(ctls::UpWamingLv, ctls::frmWamingLv, 1440, 330);
    label(ctls::lblWamingLv, ctls::frmWamingLv, 1800, 360, 1000);
    frame(ctls::Frame19, 6, std::nullopt, 3840, 1040, 3600, 1200);
    options(ctls::optForfend, ctls::Frame19, 240, 300, 1500);
    label(ctls::lblAmplifer, ctls::Frame19, 1800, 330, 1500);
    textBox(ctls::txtAmplifer, ctls::Frame19, 1800, 660, 900);
    spin(ctls::updAmplifer, ctls::Frame19, 2700, 660);
    frame(ctls::frmSenfor, 6, std::nullopt, 3840, 2400, 3600, 1200);
    options(ctls::optSenfor, ctls::frmSenfor, 240, 300, 3200);
    // Page 7.
    label(ctls::Label9_0, ctls::fraSettei_7, 240, 360, 5800);
    button(ctls::cmdJikko_0, ctls::fraSettei_7, 6240, 300, 1800);
    label(ctls::Label9_1, ctls::fraSettei_7, 240, 960, 5800);
    button(ctls::cmdJikko_1, ctls::fraSettei_7, 6240, 900, 1800);
    // Page 8: the distance group of type 4 and the wind group of type 6 share the page.
    frame(ctls::frmMeaMode, 8, std::nullopt, 120, 120, 2800, 900);
    options(ctls::optMeaMode, ctls::frmMeaMode, 240, 300, 2400);
    frame(ctls::frmDisMea, 8, std::nullopt, 120, 1080, 2800, 1200);
    options(ctls::optDisMea, ctls::frmDisMea, 240, 300, 2400);
    frame(ctls::frmSensorDis, 8, std::nullopt, 120, 2340, 2800, 800);
    textBox(ctls::txtSensorDis, ctls::frmSensorDis, 240, 330, 1200);
    spin(ctls::UpSensorDis, ctls::frmSensorDis, 1440, 330);
    label(ctls::lblSensorDis, ctls::frmSensorDis, 1800, 360, 800);
    // The second column is wide enough for the longest caption of the page ("Compensation
    // by Detection Area Size"); the output type goes below it.
    frame(ctls::frmComDetAreaSize, 8, std::nullopt, 3000, 120, 3900, 900);
    options(ctls::optComDetAreaSize, ctls::frmComDetAreaSize, 240, 300, 2400);
    frame(ctls::frmAreaSize, 8, std::nullopt, 3000, 1080, 3900, 800);
    textBox(ctls::txtAreaSize, ctls::frmAreaSize, 240, 330, 1200);
    spin(ctls::UpAreaSize, ctls::frmAreaSize, 1440, 330);
    frame(ctls::frmRefCH, 8, std::nullopt, 3000, 1940, 3900, 900);
    options(ctls::optRefCH, ctls::frmRefCH, 240, 300, 2400);
    frame(ctls::frmOutType, 8, std::nullopt, 3000, 2900, 3900, 900);
    options(ctls::optOutType, ctls::frmOutType, 240, 300, 2500);
    frame(ctls::fraWindControl, 8, std::nullopt, 120, 120, 2800, 900);
    options(ctls::optWindControl, ctls::fraWindControl, 240, 300, 2400);
    frame(ctls::fraFBType, 8, std::nullopt, 120, 1080, 2800, 900);
    options(ctls::optFBType, ctls::fraFBType, 240, 300, 2400);
    frame(ctls::fraTargetClass, 8, std::nullopt, 120, 2040, 2800, 1200);
    options(ctls::optTargetClass, ctls::fraTargetClass, 240, 300, 2400);
    frame(ctls::fraLPowerWind, 8, std::nullopt, 3000, 120, 2800, 1800);
    options(ctls::optLPowerWind, ctls::fraLPowerWind, 240, 300, 2400);
    frame(ctls::fraHPowerWind, 8, std::nullopt, 3000, 1980, 2800, 1800);
    options(ctls::optHPowerWind, ctls::fraHPowerWind, 240, 300, 2400);
    frame(ctls::fraHPowerTime, 8, std::nullopt, 5880, 120, 2900, 800);
    textBox(ctls::txtHPowerTime, ctls::fraHPowerTime, 240, 330, 1000);
    spin(ctls::updHPowerTime, ctls::fraHPowerTime, 1240, 330);
    label(ctls::lblHPowerTime, ctls::fraHPowerTime, 1600, 360, 1200);
    // Page 9.
    label(ctls::lblBankSel, ctls::fraSettei_9, 240, 360, 2000);
    // The bank list goes straight into the window's page-9 frame, and is kept in bank_ because
    // sync and bankPicked address it directly.
    bank_ = new ctl::ComboBox(ctls::cmbBankSel.str(), ctl::ComboBox::DropdownList, window_.control(pageFrame(9)));
    ctl::setGeometryTwips(bank_, 2400, 300, 2000, kBox);
    store(ctls::cmbBankSel.str(), bank_);
}

// Must run after build: widgets_.at throws for any text or button name build did not create.
void OtherPagesView::bind()
{
    binding_ = std::make_unique<Binding>(*this);
    binder_ = std::make_unique<PageBinder>(*binding_);
    for (auto& [name, array] : arrays_)
        binder_->bindOptions(name, *array, true);
    for (const QString& name : model.textNames())
        binder_->bindText(name, *qobject_cast<ctl::TextBox*>(widgets_.at(name)));
    if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(cfgscr::ctls::cmdScaling.str())))
        b->onClick = [this] { cmdScaling(); };
    if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(cfgscr::ctls::cmdMonitor.str())))
        b->onClick = [this] { cmdMonitor(); };
    // cmdJikko(0) starts initialisation of all settings, and cmdJikko(1) initialises the active
    // bank.
    for (int i = 0; i < 2; ++i)
        if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(QStringLiteral("cmdJikko(%1)").arg(i))))
            b->onClick = [this, i] { runInitializePage(window_, i == 0 ? InitializeKind::AllSettings : InitializeKind::ActiveBank); };
    bank_->onClick = [this] {
        // Index changes made by sync itself are ignored, so only a pick by the user asks message
        // 338.
        if (!binder_->syncing())
            bankPicked();
    };
}

// Copies button captions only for indexes present in both the model group and the widget array.
// Label captions are taken only where the model has not set its own.
void OtherPagesView::captureCaptions()
{
    for (const auto& [name, array] : arrays_) {
        OptionGroup& g = model.o(name);
        for (int i : g.indexes())
            if (array->hasIndex(i))
                g.button(i).caption = array->item(i)->caption();
    }
    for (const QString& name : model.ctlNames()) {
        CtlState& s = model.c(name);
        auto it = widgets_.find(name);
        if (s.captionSet || it == widgets_.end())
            continue;
        if (auto* l = qobject_cast<ctl::Label*>(it->second))
            s.caption = l->caption();
    }
}

// Reads each widget's own enabled flag into the model; names this view did not build fall back to
// the window's controls, and missing ones are skipped.
void OtherPagesView::captureEnabled()
{
    for (const QString& name : model.ctlNames()) {
        auto it = widgets_.find(name);
        if (QWidget* w = it != widgets_.end() ? it->second : window_.control(name))
            model.c(name).enabled = ctl::ownEnabled(w);
    }
    for (const QString& name : model.textNames())
        model.t(name).enabled = ctl::ownEnabled(widgets_.at(name));
    for (const auto& [name, array] : arrays_) {
        OptionGroup& g = model.o(name);
        for (int i : g.indexes())
            if (array->hasIndex(i))
                g.button(i).enabled = ctl::ownEnabled(array->item(i));
    }
}

void OtherPagesView::sync()
{
    // The guard keeps the binder marked as syncing for the whole function, so widget handlers
    // fired by these updates do not write back into the model.
    const auto guard = binder_->syncScope();
    CfgModel& own = window_.model();
    for (const QString& name : model.ctlNames()) {
        const CtlState& s = model.c(name);
        // Copying into the window's model keeps its next sync from undoing this state for the same
        // widget.
        if (shared_.count(name)) {
            // The window's model holds it too: its next sync shows the same state.
            CtlState& theirs = own.c(name);
            theirs.visible = s.visible;
            theirs.enabled = s.enabled;
            theirs.top = s.top;
        }
        auto it = widgets_.find(name);
        QWidget* w = it != widgets_.end() ? it->second : window_.control(name);
        // Names with no widget in this view or the window are skipped.
        if (!w)
            continue;
        applyState(w, s);
        if (s.captionSet)
            if (auto* l = qobject_cast<ctl::Label*>(w))
                l->setCaption(s.caption);
    }
    for (const QString& name : model.textNames())
        applyText(*qobject_cast<ctl::TextBox*>(widgets_.at(name)), model.t(name));
    for (const auto& [name, array] : arrays_)
        applyOptions(*array, model.o(name));
    const ComboState& list = model.bankList();
    applyState(bank_, list);
    // The list is rebuilt only when its item count differs from the model's.
    if (bank_->listCount() != list.items.size()) {
        bank_->clear();
        for (const QString& item : list.items)
            bank_->addItem(item);
    }
    // The index moves only when it differs and is below the list's count.
    if (bank_->listIndex() != list.listIndex && list.listIndex < bank_->listCount())
        bank_->setListIndex(list.listIndex);
    // The list looks greyed with the button-face colour while disabled, the same way fillBox
    // colours boxes.
    bank_->setBackColor(static_cast<ctl::VbColor>(list.enabled ? kColorWindow : kColorButtonFace));
}

void OtherPagesView::cmdScaling()
{
    // Lets pending events run before the modal wizard opens.
    QApplication::processEvents();
    cfgScreenLinks().openWizard(S("frmScaling"));
    fnkSendAfterChange(true);
    // After the wizard, the window's cfg_Sensor_Hyoji is called for page 3.
    window_.cfg_Sensor_Hyoji(3);
}

// Each step returns early on failure: it needs the online state, a channel that answers the probe,
// a monitor-focus read, a setting-start operation answering "0000" and a read of block 0. Only
// then are the wizard opened and the after-change operation sent.
void OtherPagesView::cmdMonitor()
{
    QApplication::processEvents();
    // Offline there is no amplifier to read: the reads would answer nothing and leave
    // the image cleared.
    if (gLngOnline == 0)
        return;
    if (!fnkProbeChannel(gIntCurCh))
        return;
    if (!fnkReadMonitorFocusGroup(0))
        return;
    if (fnkSendOperation(enmOperationCode::OpSettingStart, gIntCurCh) != QLatin1String("0000"))
        return;
    bool read = false;
    // The air-particle amplifier has no monitor focus of its own: the type-1 block is read.
    const lnk::AmpTypeRow& row = lnk::ampTypeRowOf(gIntCurCh);
    // The air-particle type reads block 0 from the KQ_MV2 row; other types read their own row.
    read = (row.airParticle ? lnk::ampTypeRow(KQ_MV2) : row).readBlock(0);
    if (!read)
        return;
    cfgScreenLinks().openWizard(S("frmMonitor"));
    fnkSendAfterChange(true);
}

void OtherPagesView::bankPicked()
{
    // The model takes the combo's index before the question, so the engine sees the bank the user
    // picked whichever answer is given.
    model.bankList().setListIndex(bank_->listIndex());
    window_.engine().pickBank(window_.message(338, {}, {}) == vbYes);
}

// Builds before it binds, because bind looks up the widgets build created.
OtherPagesView* installOtherPages(FrmCfg& window)
{
    auto* view = new OtherPagesView(window);
    view->build();
    view->bind();
    return view;
}

OtherPagesView* otherPagesOf(FrmCfg& window)
{
    // Returns null when installOtherPages has not run for this window, since only the view carries
    // this object name.
    return window.findChild<OtherPagesView*>(QStringLiteral("otherPagesView"), Qt::FindDirectChildrenOnly);
}

OtherPagesModel& otherPagesModel(OtherPagesView& view)
{
    return view.model;
}

void syncOtherPages(OtherPagesView& view)
{
    view.sync();
}

void captureOtherPagesEnabled(OtherPagesView& view)
{
    view.captureEnabled();
}

void captureOtherPagesCaptions(OtherPagesView& view)
{
    view.captureCaptions();
}

} // namespace cfgscr
