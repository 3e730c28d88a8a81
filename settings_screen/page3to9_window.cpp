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
#include "settings_screen/cfg_window.h"
#include "settings_screen/initialize_window.h"
#include "settings_screen/spin_buttons.h"
#include "settings_screen/write_plan.h"
#include "texts/coded_value_texts.h"

#include <QApplication>
#include <QObject>
#include <map>
#include <memory>
#include <set>

namespace cfgscr {

class OtherPagesView : public QObject {
public:
    explicit OtherPagesView(FrmCfg& window);

    OtherPagesModel model;
    void build();
    void bind();
    void sync();
    bool apply(int page);
    // The model takes the captions the window's texts gave the option buttons and labels.
    void captureCaptions();
    // The model starts from the enabled state the window's texts left (offline they grey
    // the buttons whose action needs an amplifier); the layouts change only what they name.
    void captureEnabled();

private:
    QWidget* parentOf(const QString& name);
    QWidget* frame(const char* name, int page, const char* parent, int l, int t, int w, int h);
    void label(const char* name, const char* parent, int l, int t, int w, int h = 255);
    void textBox(const char* name, const char* parent, int l, int t, int w);
    void spin(const char* name, const char* parent, int l, int t);
    void button(const char* name, const char* parent, int l, int t, int w, int h = 375);
    void options(const char* name, const char* parent, std::initializer_list<int> indexes, int l, int t, int w,
                 int step = 270);
    void store(const QString& name, QWidget* w);
    void bindText(const QString& name);
    void cmdScaling();
    void cmdMonitor();
    void bankPicked();

    FrmCfg& window_;
    std::map<QString, QWidget*> widgets_;
    std::map<QString, std::unique_ptr<ctl::OptionArray>> arrays_;
    ctl::ComboBox* bank_ = nullptr;
    std::set<QString> shared_;   // names the window's own model also holds
    int syncing_ = 0;
};

namespace {

QString S(const char* s)
{
    return QString::fromLatin1(s);
}
QString pageFrame(int page)
{
    return QStringLiteral("fraSettei(%1)").arg(page);
}
constexpr int kBox = 300;

struct SyncGuard {
    explicit SyncGuard(int& n) : n_(n) { ++n_; }
    ~SyncGuard() { --n_; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;
    int& n_;
};

// "name(3)" -> "name" with the index 3 as the control's Index; "name" -> itself.
QString baseName(const QString& key)
{
    return key.section(QLatin1Char('('), 0, 0);
}
template <class W>
W* indexed(W* w, const QString& key)
{
    if (key.contains(QLatin1Char('(')))
        w->setProperty("Index", key.section(QLatin1Char('('), 1).chopped(1).toInt());
    return w;
}

void applyState(QWidget* w, const CtlState& s)
{
    if (ctl::ownVisible(w) != s.visible)
        w->setVisible(s.visible);
    if (ctl::ownEnabled(w) != s.enabled)
        w->setEnabled(s.enabled);
    if (s.top >= 0)
        ctl::setTopTwips(w, s.top);
}

} // namespace

OtherPagesView::OtherPagesView(FrmCfg& window) : QObject(&window), window_(window)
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

QWidget* OtherPagesView::frame(const char* name, int page, const char* parent, int l, int t, int w, int h)
{
    // The window already holds some of these frames (the read-back arranges them).
    QWidget* f = window_.control(S(name));
    if (!f)
        f = new ctl::Frame(S(name), QString(), parentOf(parent ? S(parent) : pageFrame(page)));
    ctl::setGeometryTwips(f, l, t, w, h);
    store(S(name), f);
    return f;
}

void OtherPagesView::label(const char* name, const char* parent, int l, int t, int w, int h)
{
    const QString key = S(name);
    auto* c = indexed(new ctl::Label(baseName(key), QString(), parentOf(S(parent))), key);
    ctl::setGeometryTwips(c, l, t, w, h);
    store(key, c);
}

void OtherPagesView::textBox(const char* name, const char* parent, int l, int t, int w)
{
    const QString key = S(name);
    auto* c = indexed(new ctl::TextBox(baseName(key), parentOf(S(parent))), key);
    ctl::setGeometryTwips(c, l, t, w, kBox);
    store(key, c);
}

void OtherPagesView::spin(const char* name, const char* parent, int l, int t)
{
    const QString key = S(name);
    auto* c = indexed(new ctl::UpDownButton(baseName(key), ctl::UpDownButton::Vertical, parentOf(S(parent))), key);
    ctl::setGeometryTwips(c, l, t, 240, kBox);
    store(key, c);
    const int id = spinIdOf(key);
    if (id >= 0)
        window_.bindSpinButton(c, id);
}

void OtherPagesView::button(const char* name, const char* parent, int l, int t, int w, int h)
{
    const QString key = S(name);
    auto* c = indexed(new ctl::CommandButton(baseName(key), QString(), parentOf(S(parent))), key);
    ctl::setGeometryTwips(c, l, t, w, h);
    store(key, c);
}

void OtherPagesView::options(const char* name, const char* parent, std::initializer_list<int> indexes, int l, int t,
                             int w, int step)
{
    auto& array = arrays_[S(name)];
    array = std::make_unique<ctl::OptionArray>(S(name));
    int row = 0;
    for (int i : indexes) {
        ctl::OptionButton* b = array->add(i, QString(), parentOf(S(parent)));
        ctl::setGeometryTwips(b, l, t + step * row++, w, 255);
        b->setAccessibleDescription(QStringLiteral("%1(%2)").arg(S(name)).arg(i));
    }
}

void OtherPagesView::build()
{
    // Page 3.
    frame("fraScaling", 3, nullptr, 120, 120, 5400, 1500);
    options("optScaling", "fraScaling", {0, 1}, 240, 300, 1400);
    // The scaling switch reads OFF and ON (its index is the switch's value).
    for (int i : {0, 1})
        arrays_.at(S("optScaling"))->item(i)->setCaption(model.text ? model.text(texts::onOffTextId(i)) : QString());
    label("lblScaling(0)", "fraScaling", 1800, 330, 1500);
    textBox("txtScaling(0)", "fraScaling", 3360, 300, 1200);
    spin("updScaling(0)", "fraScaling", 4560, 300);
    label("lblScaling(1)", "fraScaling", 1800, 750, 1500);
    textBox("txtScaling(1)", "fraScaling", 3360, 720, 1200);
    spin("updScaling(1)", "fraScaling", 4560, 720);
    frame("Frame6", 3, nullptr, 120, 1740, 5400, 900);
    button("cmdScaling", "Frame6", 240, 330, 2400);
    // Page 4.
    frame("Frame18", 4, nullptr, 120, 120, 5400, 900);
    button("cmdMonitor", "Frame18", 240, 330, 2400);
    // Page 5: one sub-display group shows, in the same place.
    const int subLeft = 120, subTop = 120, subWidth = 3600, subHeight = 2700;
    frame("Frame7", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig", "Frame7", {0, 1, 2, 3, 4}, 240, 300, 3200);
    frame("frmSubDigE", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDigE", "frmSubDigE", {0, 1, 2, 3}, 240, 300, 3200);
    frame("Frame21", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig2", "Frame21", {0, 1, 2, 3, 4}, 240, 300, 3200);
    frame("Frame22", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig3", "Frame22", {0, 1, 2}, 240, 300, 3200);
    frame("Frame29", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig4", "Frame29", {0, 1, 2, 4, 5, 6, 7, 8}, 240, 300, 3200);
    frame("Frame30", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig5", "Frame30", {0, 1, 2, 4, 6}, 240, 300, 3200);
    frame("fraSubDig_MV6", 5, nullptr, subLeft, subTop, subWidth, subHeight);
    options("optSubDig6", "fraSubDig_MV6", {0, 1, 2, 3, 4}, 240, 300, 3200);
    frame("Frame8", 5, nullptr, 3840, 120, 2400, 900);
    options("optRever", "Frame8", {0, 1}, 240, 300, 2000);
    frame("Frame9", 5, nullptr, 3840, 1140, 2400, 1980);
    options("optKeta", "Frame9", {0, 1, 2, 3, 4, 5}, 240, 300, 2000);
    frame("Frame10", 5, nullptr, 6360, 120, 2520, 900);
    options("optEco", "Frame10", {0, 1}, 240, 300, 2100);
    frame("Frame15", 5, nullptr, 6360, 1140, 2520, 1700);
    options("optLock", "Frame15", {0, 1, 2, 3, 4}, 240, 300, 2100);
    frame("fraSensitivity", 5, nullptr, 120, 2940, 3600, 900);
    options("optSensitivity", "fraSensitivity", {0, 1}, 240, 300, 3200);
    // Page 6.
    frame("Frame14", 6, nullptr, 120, 120, 3600, 900);
    options("optZeroset", "Frame14", {0, 1}, 240, 300, 3200);
    frame("Frame16", 6, nullptr, 120, 1140, 3600, 900);
    options("optKeyLock", "Frame16", {0, 1}, 240, 300, 3200);
    frame("Frame17", 6, nullptr, 120, 2160, 3600, 1700);
    options("optGein", "Frame17", {0, 1, 2, 3, 4}, 240, 300, 3200);
    frame("frmZerori", 6, nullptr, 3840, 120, 3600, 800);
    textBox("txtZerori", "frmZerori", 240, 330, 1200);
    spin("UpZerori", "frmZerori", 1440, 330);
    label("lblZerori", "frmZerori", 1800, 360, 1000);
    frame("frmWamingLv", 6, nullptr, 3840, 120, 3600, 800);
    textBox("txtWamingLv", "frmWamingLv", 240, 330, 1200);
    spin("UpWamingLv", "frmWamingLv", 1440, 330);
    label("lblWamingLv", "frmWamingLv", 1800, 360, 1000);
    frame("Frame19", 6, nullptr, 3840, 1040, 3600, 1200);
    options("optForfend", "Frame19", {0, 1}, 240, 300, 1500);
    label("lblAmplifer", "Frame19", 1800, 330, 1500);
    textBox("txtAmplifer", "Frame19", 1800, 660, 900);
    spin("updAmplifer", "Frame19", 2700, 660);
    frame("frmSenfor", 6, nullptr, 3840, 2400, 3600, 1200);
    options("optSenfor", "frmSenfor", {0, 1, 2}, 240, 300, 3200);
    // Page 7.
    label("Label9(0)", "fraSettei(7)", 240, 360, 5800);
    button("cmdJikko(0)", "fraSettei(7)", 6240, 300, 1800);
    label("Label9(1)", "fraSettei(7)", 240, 960, 5800);
    button("cmdJikko(1)", "fraSettei(7)", 6240, 900, 1800);
    // Page 8: the distance group of type 4 and the wind group of type 6 share the page.
    frame("frmMeaMode", 8, nullptr, 120, 120, 2800, 900);
    options("optMeaMode", "frmMeaMode", {0, 1}, 240, 300, 2400);
    frame("frmDisMea", 8, nullptr, 120, 1080, 2800, 1200);
    options("optDisMea", "frmDisMea", {0, 1, 2}, 240, 300, 2400);
    frame("frmSensorDis", 8, nullptr, 120, 2340, 2800, 800);
    textBox("txtSensorDis", "frmSensorDis", 240, 330, 1200);
    spin("UpSensorDis", "frmSensorDis", 1440, 330);
    label("lblSensorDis", "frmSensorDis", 1800, 360, 800);
    // The second column is wide enough for the longest caption of the page ("Compensation
    // by Detection Area Size"); the output type goes below it.
    frame("frmComDetAreaSize", 8, nullptr, 3000, 120, 3900, 900);
    options("optComDetAreaSize", "frmComDetAreaSize", {0, 1}, 240, 300, 2400);
    frame("frmAreaSize", 8, nullptr, 3000, 1080, 3900, 800);
    textBox("txtAreaSize", "frmAreaSize", 240, 330, 1200);
    spin("UpAreaSize", "frmAreaSize", 1440, 330);
    frame("frmRefCH", 8, nullptr, 3000, 1940, 3900, 900);
    options("optRefCH", "frmRefCH", {0, 1}, 240, 300, 2400);
    frame("frmOutType", 8, nullptr, 3000, 2900, 3900, 900);
    options("optOutType", "frmOutType", {0, 1}, 240, 300, 2500);
    frame("fraWindControl", 8, nullptr, 120, 120, 2800, 900);
    options("optWindControl", "fraWindControl", {0, 1}, 240, 300, 2400);
    frame("fraFBType", 8, nullptr, 120, 1080, 2800, 900);
    options("optFBType", "fraFBType", {0, 1}, 240, 300, 2400);
    frame("fraTargetClass", 8, nullptr, 120, 2040, 2800, 1200);
    options("optTargetClass", "fraTargetClass", {0, 1, 2}, 240, 300, 2400);
    frame("fraLPowerWind", 8, nullptr, 3000, 120, 2800, 1800);
    options("optLPowerWind", "fraLPowerWind", {0, 1, 2, 3, 4}, 240, 300, 2400);
    frame("fraHPowerWind", 8, nullptr, 3000, 1980, 2800, 1800);
    options("optHPowerWind", "fraHPowerWind", {0, 1, 2, 3, 4}, 240, 300, 2400);
    frame("fraHPowerTime", 8, nullptr, 5880, 120, 2900, 800);
    textBox("txtHPowerTime", "fraHPowerTime", 240, 330, 1000);
    spin("updHPowerTime", "fraHPowerTime", 1240, 330);
    label("lblHPowerTime", "fraHPowerTime", 1600, 360, 1200);
    // Page 9.
    label("lblBankSel", "fraSettei(9)", 240, 360, 2000);
    bank_ = new ctl::ComboBox(S("cmbBankSel"), ctl::ComboBox::DropdownList, window_.control(pageFrame(9)));
    ctl::setGeometryTwips(bank_, 2400, 300, 2000, kBox);
    store(S("cmbBankSel"), bank_);
}

void OtherPagesView::bind()
{
    for (auto& [name, array] : arrays_) {
        const QString group = name;
        auto clicked = [this, group](int index) {
            if (syncing_)
                return;
            try {
                model.o(group).select(index);
            } catch (const std::exception& e) {
                subReportError(e);
            }
            sync();
        };
        array->onClick = clicked;
        array->onGotFocus = [this, group, clicked](int index) {
            if (!model.o(group).isSelected(index))
                clicked(index);
        };
    }
    for (const QString& name : model.textNames())
        bindText(name);
    if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(S("cmdScaling"))))
        b->onClick = [this] { cmdScaling(); };
    if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(S("cmdMonitor"))))
        b->onClick = [this] { cmdMonitor(); };
    for (int i = 0; i < 2; ++i)
        if (auto* b = qobject_cast<ctl::CommandButton*>(widgets_.at(QStringLiteral("cmdJikko(%1)").arg(i))))
            b->onClick = [this, i] { runInitializePage(window_, i == 0 ? InitializeKind::AllSettings : InitializeKind::ActiveBank); };
    bank_->onClick = [this] {
        if (!syncing_)
            bankPicked();
    };
}

void OtherPagesView::bindText(const QString& name)
{
    auto* box = qobject_cast<ctl::TextBox*>(widgets_.at(name));
    box->onChange = [this, name, box] {
        if (!syncing_)
            model.t(name).text = box->text();
    };
    if (model.textSelectsOnFocus(name))
        box->onGotFocus = [box] { box->selectAllText(); };
    box->onKeyDown = [this, name](int& keyCode, int) {
        const int page = model.textPage(name);
        if (keyCode != 13 || page < 0)
            return;
        keyCode = 0;
        window_.enterToPageOk(page);
    };
    auto handled = [this, name](void (OtherPagesModel::*handler)(const QString&)) {
        return [this, name, handler] {
            try {
                (model.*handler)(name);
            } catch (const std::exception& e) {
                subReportError(e);
            }
            sync();
        };
    };
    box->onLostFocus = handled(&OtherPagesModel::textLostFocus);
    box->onValidate = [validate = handled(&OtherPagesModel::textValidate)](int&) { validate(); };
}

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
    SyncGuard guard(syncing_);
    CfgModel& own = window_.model();
    for (const QString& name : model.ctlNames()) {
        const CtlState& s = model.c(name);
        if (shared_.count(name)) {
            // The window's model holds it too: its next sync shows the same state.
            CtlState& theirs = own.c(name);
            theirs.visible = s.visible;
            theirs.enabled = s.enabled;
            theirs.top = s.top;
        }
        auto it = widgets_.find(name);
        QWidget* w = it != widgets_.end() ? it->second : window_.control(name);
        if (!w)
            continue;
        applyState(w, s);
        if (s.captionSet)
            if (auto* l = qobject_cast<ctl::Label*>(w))
                l->setCaption(s.caption);
    }
    for (const QString& name : model.textNames()) {
        auto* box = qobject_cast<ctl::TextBox*>(widgets_.at(name));
        const TextState& s = model.t(name);
        applyState(box, s);
        if (box->text() != s.text)
            box->setText(s.text);
        box->setBackColor(static_cast<ctl::VbColor>(s.backColor));
    }
    for (const auto& [name, array] : arrays_) {
        const OptionGroup& g = model.o(name);
        for (int i : g.indexes())
            if (array->hasIndex(i))
                applyState(array->item(i), g.button(i));
        if (g.selected() < 0)
            array->clear();
        else if (array->hasIndex(g.selected()) && !array->value(g.selected()))
            array->select(g.selected());
    }
    const ComboState& list = model.bankList();
    applyState(bank_, list);
    if (bank_->listCount() != list.items.size()) {
        bank_->clear();
        for (const QString& item : list.items)
            bank_->addItem(item);
    }
    if (bank_->listIndex() != list.listIndex && list.listIndex < bank_->listCount())
        bank_->setListIndex(list.listIndex);
    bank_->setBackColor(static_cast<ctl::VbColor>(list.enabled ? kColorWindow : kColorButtonFace));
}

bool OtherPagesView::apply(int page)
{
    CfgEngine& engine = window_.engine();
    try {
        if (gLngOnline != 1) {
            model.store(page);
            sync();
            return true;
        }
        const PlanOutcome outcome = runWritePlan(model.writePlan(page), [](const QString& code, double value, int byteFlag) {
            return fnkWriteParam(code, gIntCurCh, value, byteFlag);
        });
        if (!outcome.completed)
            return false;
    } catch (const std::exception& e) {
        subReportError(e);
        return false;
    }
    if (!engine.cfg_SetteiUpdate(page))
        return false;
    engine.cfg_Settei(page);
    return true;
}

void OtherPagesView::cmdScaling()
{
    QApplication::processEvents();
    if (cfgWindowHooks().openWizard)
        cfgWindowHooks().openWizard(S("frmScaling"));
    fnkSendOperation(enmOperationCode::OpAfterChange, 0, S("0000"), 1);
    window_.cfg_Sensor_Hyoji(3);
}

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
    read = (row.airParticle ? lnk::ampTypeRow(KQ_MV2) : row).readBlock(0);
    if (!read)
        return;
    if (cfgWindowHooks().openWizard)
        cfgWindowHooks().openWizard(S("frmMonitor"));
    fnkSendOperation(enmOperationCode::OpAfterChange, 0, S("0000"), 1);
}

void OtherPagesView::bankPicked()
{
    model.bankList().setListIndex(bank_->listIndex());
    const bool yes = window_.message(338, {}, {}) == vbYes;
    model.bankPicked(
        yes, [](const QString& code, double value, int byteFlag) { return fnkWriteParam(code, gIntCurCh, value, byteFlag); },
        [] { fnkSendOperation(enmOperationCode::OpAfterChange, 0, S("0000"), 1); });
    sync();
}

OtherPagesView* installOtherPages(FrmCfg& window)
{
    auto* view = new OtherPagesView(window);
    view->model.text = [](long id) { return fncFenwickLoadResString(id); };
    view->model.paintRow = [&window](int row, bool changed) {
        if (changed)
            window.cfg_YELL_COLOR(row);
        else
            window.cfg_GRAY_COLOR(row);
    };
    view->build();
    view->bind();
    CfgEngine& engine = window.engine();
    engine.layoutOtherPage = [view](int page) {
        if (!OtherPagesModel::handles(page))
            return;
        view->model.layout(page);
        view->sync();
    };
    engine.applyOtherPage = [view](int page) { return view->apply(page); };
    CfgModel& own = window.model();
    // A refused field shows its restore value once its message is closed (focusField).
    own.checkOtherPage = [view](int page) {
        return OtherPagesModel::handles(page) ? view->model.check(page) : std::optional<CheckFailure>{};
    };
    own.otherPageChanged = [view](int page) { return OtherPagesModel::handles(page) && view->model.pageChanged(page); };
    own.otherPageRows = [view](int page) {
        view->captureCaptions();
        return view->model.listRows(page);
    };
    return view;
}

OtherPagesView* otherPagesOf(FrmCfg& window)
{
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

} // namespace cfgscr
