// The controls of the settings window: the tab strip, the ten page frames with their OK
// and Cancel buttons, the controls of pages 0 to 2 at their places (twips), and the
// builder through which pages 3 to 9 place their own. Which of them show for an
// amplifier type is the pages' layout.
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "settings_screen/cfg_window.h"

namespace {
QString S(const char* s)
{
    return QString::fromLatin1(s);
}
QString page(int i)
{
    return QStringLiteral("fraSettei(%1)").arg(i);
}
constexpr int kBoxHeight = 300;
// The hold frame's design width and the design width of a column of hold choices.
constexpr int kHoldFrameWidth = 3480;
constexpr int kHoldColumnWidth = 1580;
// The design width of the trigger frames beside the hold frame.
constexpr int kTriggerFrameWidth = 4680;
constexpr int kRow = 270;
// The two differentiation frames of the three-way choice are as high as their two shown
// choices and the count box need: where the type-2 layout places them (top 4800), they
// end above the page's OK and Cancel (top 5820), which stay reachable.
constexpr int kThreeWayFrameHeight = 960;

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
} // namespace

// The window's widgets as a page places them.
class FrmCfg::Builder : public cfgscr::PageBuilder {
public:
    explicit Builder(FrmCfg& window) : window_(window) {}

    void frame(cfgscr::CtlName name, int pageNumber, int l, int t, int w, int h) override
    {
        auto* f = new ctl::Frame(name.str(), QString(), window_.parentOf(page(pageNumber)));
        place(name.str(), f, l, t, w, h);
    }
    void label(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::Label(baseName(key), QString(), window_.parentOf(parent.str())), key), l, t, w, h);
    }
    void textBox(cfgscr::TxtName name, cfgscr::CtlName parent, int l, int t, int w) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::TextBox(baseName(key), window_.parentOf(parent.str())), key), l, t, w, kBoxHeight);
    }
    void spin(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t) override
    {
        const QString key = name.str();
        auto* c = new ctl::UpDownButton(baseName(key), ctl::UpDownButton::Vertical, window_.parentOf(parent.str()));
        place(key, indexed(c, key), l, t, 240, kBoxHeight);
    }
    void button(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::CommandButton(baseName(key), QString(), window_.parentOf(parent.str())), key), l, t, w, h);
    }
    void options(cfgscr::OptName name, cfgscr::CtlName parent, int l, int t, int w, int step) override
    {
        auto& array = window_.options_[name.str()];
        array = std::make_unique<ctl::OptionArray>(name.str());
        int row = 0;
        for (int i : cfgscr::controlRow(name.str())->indexes) {
            ctl::OptionButton* b = array->add(i, QString(), window_.parentOf(parent.str()));
            ctl::setGeometryTwips(b, l, t + step * row++, w, 255);
            window_.widgets_[QStringLiteral("%1(%2)").arg(name.str()).arg(i)] = b;
        }
    }
    void optionCaption(cfgscr::OptName name, int index, const QString& caption) override
    {
        window_.options_.at(name.str())->item(index)->setCaption(caption);
    }
    void dropDown(cfgscr::CmbName name, cfgscr::CtlName parent, int l, int t, int w) override
    {
        auto* c = new ctl::ComboBox(name.str(), ctl::ComboBox::DropdownList, window_.parentOf(parent.str()));
        place(name.str(), c, l, t, w, kBoxHeight);
        if (name.str() == cfgscr::ctls::cmbBankSel.str())
            window_.cmbBankSel = c;
    }

private:
    void place(const QString& key, QWidget* w, int l, int t, int width, int h)
    {
        ctl::setGeometryTwips(w, l, t, width, h);
        window_.widgets_[key] = w;
    }

    FrmCfg& window_;
};

QWidget* FrmCfg::parentOf(const QString& name) const
{
    auto it = widgets_.find(name);
    return it != widgets_.end() ? it->second : const_cast<FrmCfg*>(this);
}

ctl::Frame* FrmCfg::frame(const QString& name, const QString& parent, int l, int t, int w, int h)
{
    auto* f = new ctl::Frame(name, QString(), parentOf(parent));
    ctl::setGeometryTwips(f, l, t, w, h);
    widgets_[name] = f;
    return f;
}

ctl::Label* FrmCfg::label(const QString& name, const QString& parent, int l, int t, int w, int h)
{
    auto* c = new ctl::Label(name, QString(), parentOf(parent));
    ctl::setGeometryTwips(c, l, t, w, h);
    widgets_[name] = c;
    return c;
}

ctl::TextBox* FrmCfg::text(const QString& name, const QString& parent, int l, int t, int w, int h)
{
    auto* c = new ctl::TextBox(name, parentOf(parent));
    ctl::setGeometryTwips(c, l, t, w, h);
    widgets_[name] = c;
    return c;
}

ctl::CommandButton* FrmCfg::button(const QString& name, int index, const QString& parent, int l, int t, int w, int h)
{
    auto* c = new ctl::CommandButton(name, QString(), parentOf(parent));
    ctl::setGeometryTwips(c, l, t, w, h);
    QString key = name;
    if (index >= 0) {
        c->setProperty("Index", index);
        c->setAccessibleDescription(QStringLiteral("%1(%2)").arg(name).arg(index));
        key = QStringLiteral("%1(%2)").arg(name).arg(index);
    }
    widgets_[key] = c;
    return c;
}

ctl::UpDownButton* FrmCfg::spin(const QString& name, const QString& parent, int l, int t)
{
    auto* c = new ctl::UpDownButton(name, ctl::UpDownButton::Vertical, parentOf(parent));
    ctl::setGeometryTwips(c, l, t, 240, kBoxHeight);
    widgets_[name] = c;
    return c;
}

void FrmCfg::option(const QString& name, int index, const QString& parent, int l, int t, int w, int h)
{
    auto& array = options_[name];
    if (!array)
        array = std::make_unique<ctl::OptionArray>(name);
    ctl::OptionButton* b = array->add(index, QString(), parentOf(parent));
    ctl::setGeometryTwips(b, l, t, w, h);
    widgets_[QStringLiteral("%1(%2)").arg(name).arg(index)] = b;
}

void FrmCfg::field(const QString& parent, const QString& caption, const QString& box, const QString& spinName,
                   const QString& unit, int left, int top, int boxLeft, int boxWidth, int unitWidth)
{
    label(caption, parent, left, top + 30, boxLeft - left - 60, 255);
    text(box, parent, boxLeft, top, boxWidth, kBoxHeight);
    spin(spinName, parent, boxLeft + boxWidth, top);
    label(unit, parent, boxLeft + boxWidth + 300, top + 30, unitWidth, 255);
}

void FrmCfg::fitHoldColumns()
{
    QWidget* holdFrame = control(cfgscr::ctls::Frame2.str());
    if (!holdFrame)
        return;
    // Each column is as wide as the widest of its shown choices, at least the design's.
    int columns[2] = {ctl::pixelsFromTwips(kHoldColumnWidth), ctl::pixelsFromTwips(kHoldColumnWidth)};
    for (int i = 0; i < 8; ++i) {
        QWidget* choice = control(QStringLiteral("optHold(%1)").arg(i));
        if (choice && !choice->isHidden())
            columns[i / 4] = std::max(columns[i / 4], choice->sizeHint().width());
    }
    const int margin = ctl::pixelsFromTwips(120);
    const int gap = ctl::pixelsFromTwips(60);
    for (int i = 0; i < 8; ++i) {
        if (QWidget* choice = control(QStringLiteral("optHold(%1)").arg(i))) {
            choice->move(i < 4 ? margin : margin + columns[0] + gap, choice->y());
            choice->resize(columns[i / 4], choice->height());
        }
    }
    const int width = std::max(ctl::pixelsFromTwips(kHoldFrameWidth), margin + columns[0] + gap + columns[1] + margin);
    holdFrame->resize(width, holdFrame->height());
    // The trigger frames follow; they keep a margin to the page's edge, giving up some
    // of their design width when the hold choices need it.
    const int left = holdFrame->x() + width + margin;
    for (const char* name : {"frmTriga", "frmTriga2", "frmDirTriga"}) {
        if (QWidget* frame = control(S(name))) {
            const int room = frame->parentWidget()->width() - left - margin;
            frame->setGeometry(left, frame->y(), std::min(ctl::pixelsFromTwips(kTriggerFrameWidth), room), frame->height());
        }
    }
}

void FrmCfg::buildControls()
{
    move(0, 0, 9255, 7725);
    tabSettei = new ctl::TabStrip(S("tabSettei"), this);
    for (int i = 0; i < cfgscr::kPageCount; ++i)
        tabSettei->addTab(QString());
    ctl::setGeometryTwips(tabSettei, 60, 60, 9000, 6960);
    // All ten tabs stay in view; long captions take two lines.
    tabSettei->setUsesScrollButtons(false);
    tabSettei->setElideMode(Qt::ElideRight);
    tabSettei->setWrapsCaptions(true);
    for (int i = 0; i < cfgscr::kPageCount; ++i) {
        auto* f = new ctl::Frame(S("fraSettei"), QString(), this);
        f->setProperty("Index", i);
        f->setAccessibleDescription(page(i));
        f->setBorderStyle(0);
        widgets_[page(i)] = f;
        button(S("cmdSettei"), i, page(i), 6120, 5820, 1200, 375);
        button(S("cmdCancel"), i, page(i), 7440, 5820, 1200, 375);
    }
    buildPage0();
    buildPage1();
    buildPage2();
    Builder builder(*this);
    for (int number = cfgscr::TabScaling; number < cfgscr::kPageCount; ++number)
        model_.page(number).build(builder);
    // Automation finds every control by its name, with the index for arrays.
    for (const auto& [key, w] : widgets_)
        w->setAccessibleDescription(key);
    tabSettei->setAccessibleDescription(S("tabSettei"));
}

void FrmCfg::buildPage0()
{
    const QString p = page(0);
    frame(cfgscr::ctls::Frame12.str(), p, 120, 120, 3600, 840);
    option(cfgscr::ctls::optHantei.str(), 0, cfgscr::ctls::Frame12.str(), 240, 270, 3200);
    option(cfgscr::ctls::optHantei.str(), 1, cfgscr::ctls::Frame12.str(), 240, 540, 3200);
    frame(cfgscr::ctls::frmSca.str(), p, 3840, 120, 4440, 1560);
    frame(cfgscr::ctls::frmMeasure.str(), cfgscr::ctls::frmSca.str(), 120, 270, 1800, 1170);
    option(cfgscr::ctls::optMeasure.str(), 0, cfgscr::ctls::frmMeasure.str(), 120, 270, 1600);
    option(cfgscr::ctls::optMeasure.str(), 1, cfgscr::ctls::frmMeasure.str(), 120, 540, 1600);
    frame(cfgscr::ctls::frmRange.str(), cfgscr::ctls::frmSca.str(), 2040, 270, 2280, 1260);
    for (int i = 0; i < 4; ++i)
        option(cfgscr::ctls::optmm.str(), i, cfgscr::ctls::frmRange.str(), 120, 240 + i * 240, 2000, 240);
    frame(cfgscr::ctls::frmAdmit.str(), p, 3840, 1740, 4440, 720);
    button(S("cmdSet"), 0, cfgscr::ctls::frmAdmit.str(), 240, 270, 1500, 345);
    button(S("cmdSet"), 1, cfgscr::ctls::frmAdmit.str(), 1860, 270, 1500, 345);
    frame(cfgscr::ctls::Frame11.str(), p, 120, 1080, 3600, 1000);
    option(cfgscr::ctls::optBibun.str(), 0, cfgscr::ctls::Frame11.str(), 240, 270, 1000);
    option(cfgscr::ctls::optBibun.str(), 1, cfgscr::ctls::Frame11.str(), 240, 540, 1000);
    text(cfgscr::ctls::txtBibun.str(), cfgscr::ctls::Frame11.str(), 1320, 510, 900, kBoxHeight);
    spin(cfgscr::ctls::updBibun.str(), cfgscr::ctls::Frame11.str(), 2220, 510);
    label(cfgscr::ctls::lblBibun.str(), cfgscr::ctls::Frame11.str(), 2520, 540, 1000, 255);
    frame(cfgscr::ctls::frmComparison.str(), p, 120, 120, 3165, 1000);
    option(cfgscr::ctls::optComparison.str(), 0, cfgscr::ctls::frmComparison.str(), 240, 270, 1000);
    option(cfgscr::ctls::optComparison.str(), 1, cfgscr::ctls::frmComparison.str(), 240, 540, 1000);
    text(cfgscr::ctls::txtCutters.str(), cfgscr::ctls::frmComparison.str(), 1320, 510, 700, kBoxHeight);
    spin(cfgscr::ctls::updCutters.str(), cfgscr::ctls::frmComparison.str(), 2020, 510);
    label(cfgscr::ctls::lblCutters.str(), cfgscr::ctls::frmComparison.str(), 1320, 240, 1700, 255);
    frame(cfgscr::ctls::frmRinia.str(), p, 120, 1260, 3165, 1000);
    button(cfgscr::ctls::cmdBegin.str(), -1, cfgscr::ctls::frmRinia.str(), 240, 300, 1200, 375);
    button(cfgscr::ctls::cmdRiniamode.str(), -1, cfgscr::ctls::frmRinia.str(), 1500, 300, 1620, 375);
    frame(cfgscr::ctls::Frame20.str(), p, 120, 1080, 3600, kThreeWayFrameHeight);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optBibun2.str(), i, cfgscr::ctls::Frame20.str(), 240, 270 + i * kRow, 1000);
    text(cfgscr::ctls::txtBibun2.str(), cfgscr::ctls::Frame20.str(), 1320, 510, 900, kBoxHeight);
    spin(cfgscr::ctls::updBibun2.str(), cfgscr::ctls::Frame20.str(), 2220, 510);
    label(cfgscr::ctls::lblBibun2.str(), cfgscr::ctls::Frame20.str(), 2520, 540, 1000, 255);
    frame(cfgscr::ctls::Frame27.str(), p, 3840, 1080, 4440, kThreeWayFrameHeight);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optHikaku.str(), i, cfgscr::ctls::Frame27.str(), 240, 270 + (i == 2 ? 1 : 0) * kRow, 1200);
    widgets_[S("optHikaku(1)")]->hide();
    widgets_[S("optBibun2(2)")]->hide();
    text(cfgscr::ctls::txtCutters2.str(), cfgscr::ctls::Frame27.str(), 1560, 540, 700, kBoxHeight);
    spin(cfgscr::ctls::updCutters2.str(), cfgscr::ctls::Frame27.str(), 2260, 540);
    label(cfgscr::ctls::lblCutters2.str(), cfgscr::ctls::Frame27.str(), 2560, 570, 1700, 255);
    frame(cfgscr::ctls::Frame5.str(), p, 120, 3720, 7200, 840);
    for (int i = 0; i < 4; ++i)
        option(cfgscr::ctls::optEnzan.str(), i, cfgscr::ctls::Frame5.str(), 240 + i * 1100, 330, 1050);
    text(cfgscr::ctls::txtEnzanThick.str(), cfgscr::ctls::Frame5.str(), 4700, 300, 1000, kBoxHeight);
    spin(cfgscr::ctls::updEnzanThick.str(), cfgscr::ctls::Frame5.str(), 5700, 300);
    label(cfgscr::ctls::lblEnzanThickMM.str(), cfgscr::ctls::Frame5.str(), 6000, 330, 600, 255);
    frame(cfgscr::ctls::Frame23.str(), p, 120, 120, 3600, 840);
    option(cfgscr::ctls::optScale.str(), 0, cfgscr::ctls::Frame23.str(), 240, 270, 1200);
    option(cfgscr::ctls::optScale.str(), 1, cfgscr::ctls::Frame23.str(), 240, 540, 1200);
    frame(cfgscr::ctls::Frame26.str(), p, 120, 2640, 3600, 720);
    text(cfgscr::ctls::txtSpan.str(), cfgscr::ctls::Frame26.str(), 240, 300, 1000, kBoxHeight);
    spin(cfgscr::ctls::updSpan.str(), cfgscr::ctls::Frame26.str(), 1240, 300);
    label(cfgscr::ctls::Label5.str(), cfgscr::ctls::Frame26.str(), 1560, 330, 800, 255);
    frame(cfgscr::ctls::Frame1.str(), p, 3840, 2580, 4440, 720);
    cmbResponce = new ctl::ComboBox(cfgscr::ctls::cmbResponce.str(), ctl::ComboBox::DropdownCombo, widgets_[cfgscr::ctls::Frame1.str()]);
    ctl::setGeometryTwips(cmbResponce, 240, 300, 1500, kBoxHeight);
    widgets_[cfgscr::ctls::cmbResponce.str()] = cmbResponce;
    label(cfgscr::ctls::lblResponceMs.str(), cfgscr::ctls::Frame1.str(), 1860, 330, 1200, 255);
    frame(cfgscr::ctls::fraMeasTime.str(), p, 120, 120, 3600, 720);
    text(cfgscr::ctls::txtMeasTime.str(), cfgscr::ctls::fraMeasTime.str(), 240, 300, 900, kBoxHeight);
    spin(cfgscr::ctls::updMeasTime.str(), cfgscr::ctls::fraMeasTime.str(), 1140, 300);
    label(cfgscr::ctls::lblMeasTime.str(), cfgscr::ctls::fraMeasTime.str(), 1440, 330, 800, 255);
    frame(cfgscr::ctls::fraStandard.str(), p, 120, 960, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optStandard.str(), i, cfgscr::ctls::fraStandard.str(), 240, 270 + i * kRow, 1500);
    label(cfgscr::ctls::lblAnnotation.str(), p, 120, 5400, 5500, 300);
}

void FrmCfg::buildPage1()
{
    const QString p = page(1);
    frame(cfgscr::ctls::Frame3.str(), p, 120, 120, 8160, 1500);
    for (int i = 0; i < 4; ++i)
        option(cfgscr::ctls::optTimersel.str(), i, cfgscr::ctls::Frame3.str(), 240, 270 + i * kRow, 1800);
    field(cfgscr::ctls::Frame3.str(), cfgscr::ctls::lblTime.str(), cfgscr::ctls::txtTime.str(), cfgscr::ctls::updTime.str(), cfgscr::ctls::lblTimemm.str(), 2400, 570, 3840, 1000, 600);
    frame(cfgscr::ctls::Frame4.str(), p, 120, 2300, 8160, 840);
    text(cfgscr::ctls::txtHisu.str(), cfgscr::ctls::Frame4.str(), 240, 330, 1200, kBoxHeight);
    spin(cfgscr::ctls::updHisu.str(), cfgscr::ctls::Frame4.str(), 1440, 330);
    label(cfgscr::ctls::lblHisu.str(), cfgscr::ctls::Frame4.str(), 1740, 360, 900, 255);
    button(cfgscr::ctls::cmdHisuAuto.str(), -1, cfgscr::ctls::Frame4.str(), 2880, 300, 2200, 375);
    frame(cfgscr::ctls::Frame13.str(), p, 120, 3750, 4200, 1215);
    option(cfgscr::ctls::optHisokutei.str(), 0, cfgscr::ctls::Frame13.str(), 240, 270, 1200);
    option(cfgscr::ctls::optHisokutei.str(), 1, cfgscr::ctls::Frame13.str(), 240, 540, 1200);
    frame(cfgscr::ctls::frmSetNum.str(), cfgscr::ctls::Frame13.str(), 1560, 200, 2520, 900);
    static_cast<ctl::Frame*>(widgets_[cfgscr::ctls::frmSetNum.str()])->setBorderStyle(0);
    option(cfgscr::ctls::optSetNum.str(), 0, cfgscr::ctls::frmSetNum.str(), 60, 90, 280);
    text(cfgscr::ctls::txtSetNum.str(), cfgscr::ctls::frmSetNum.str(), 360, 60, 800, kBoxHeight);
    spin(cfgscr::ctls::updSetNum.str(), cfgscr::ctls::frmSetNum.str(), 1160, 60);
    label(cfgscr::ctls::lblSetNum.str(), cfgscr::ctls::frmSetNum.str(), 1460, 90, 600, 255);
    option(cfgscr::ctls::optSetNum.str(), 1, cfgscr::ctls::frmSetNum.str(), 60, 480, 1500);
    frame(cfgscr::ctls::frmOutRinia.str(), p, 4440, 3750, 3840, 900);
    button(cfgscr::ctls::cmdOutRinia.str(), -1, cfgscr::ctls::frmOutRinia.str(), 240, 330, 2400, 375);
    frame(cfgscr::ctls::fraThreshSel.str(), p, 120, 120, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optThreshSel.str(), i, cfgscr::ctls::fraThreshSel.str(), 240, 270 + i * kRow, 1500);
    widgets_[cfgscr::ctls::fraThreshSel.str()]->hide();
}

void FrmCfg::buildPage2()
{
    const QString p = page(2);
    frame(cfgscr::ctls::Frame2.str(), p, 120, 120, kHoldFrameWidth, 1815);
    for (int i = 0; i < 8; ++i)
        option(cfgscr::ctls::optHold.str(), i, cfgscr::ctls::Frame2.str(), 120 + (i / 4) * 1620, 240 + (i % 4) * 240, 1580, 240);
    field(cfgscr::ctls::Frame2.str(), cfgscr::ctls::lblSelftrg.str(), cfgscr::ctls::txtSelftrg.str(), cfgscr::ctls::updSelftrig.str(), cfgscr::ctls::lblSelftrgmm.str(), 120, 1230, 1860, 900, 400);
    frame(cfgscr::ctls::frmTriga.str(), p, 3600, 120, kTriggerFrameWidth, 1680);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optTriga.str(), i, cfgscr::ctls::frmTriga.str(), 120, 240 + i * 240, 3000, 240);
    field(cfgscr::ctls::frmTriga.str(), cfgscr::ctls::lblTriga.str(), cfgscr::ctls::txtTriga.str(), cfgscr::ctls::UpTriga.str(), cfgscr::ctls::lblTrigaTan.str(), 120, 990, 2400, 1000, 800);
    field(cfgscr::ctls::frmTriga.str(), cfgscr::ctls::lblSelfTrigHis.str(), cfgscr::ctls::txtSelfTrigHis.str(), cfgscr::ctls::updSelfTrigHis.str(), cfgscr::ctls::lblSelfTrigHisMM.str(), 120, 1320, 2400, 1000, 800);
    frame(cfgscr::ctls::frmTriga2.str(), p, 3600, 120, kTriggerFrameWidth, 720);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optTriga2.str(), i, cfgscr::ctls::frmTriga2.str(), 120 + i * 1440, 330, 1400);
    frame(cfgscr::ctls::frmDirTriga.str(), p, 3600, 900, kTriggerFrameWidth, 1320);
    for (int i = 0; i < 3; ++i)
        option(cfgscr::ctls::optDirTriga.str(), i, cfgscr::ctls::frmDirTriga.str(), 120 + i * 1440, 270, 1400);
    field(cfgscr::ctls::frmDirTriga.str(), cfgscr::ctls::lblDirTriga_High.str(), cfgscr::ctls::txtDirTriga_High.str(), cfgscr::ctls::UpDirTriga_High.str(), cfgscr::ctls::lblDirTrigaTan_High.str(), 120, 600, 2520, 1000, 400);
    field(cfgscr::ctls::frmDirTriga.str(), cfgscr::ctls::lblDirTriga_Low.str(), cfgscr::ctls::txtDirTriga_Low.str(), cfgscr::ctls::UpDirTriga_Low.str(), cfgscr::ctls::lblDirTrigaTan_Low.str(), 120, 930, 2520, 1000, 400);
    frame(cfgscr::ctls::frmDhirei.str(), p, 120, 2400, 8160, 1080);
    option(cfgscr::ctls::optDhirei.str(), 0, cfgscr::ctls::frmDhirei.str(), 240, 300, 1000);
    option(cfgscr::ctls::optDhirei.str(), 1, cfgscr::ctls::frmDhirei.str(), 240, 600, 1000);
    field(cfgscr::ctls::frmDhirei.str(), cfgscr::ctls::lblDhireiTime.str(), cfgscr::ctls::txtDhireiTime.str(), cfgscr::ctls::UplDhireiTime.str(), cfgscr::ctls::lblDhireiTimeTan.str(), 1440, 300, 3840, 1000, 600);
    field(cfgscr::ctls::frmDhirei.str(), cfgscr::ctls::lblDhireiSumple.str(), cfgscr::ctls::txtDhireiSumple.str(), cfgscr::ctls::UplDhireiSumple.str(), cfgscr::ctls::lblDhireiSumpleTan.str(), 1440, 630, 3840, 1000, 600);
    frame(cfgscr::ctls::fraPeakHold.str(), p, 120, 120, 3360, 840);
    option(cfgscr::ctls::optPeakHold.str(), 0, cfgscr::ctls::fraPeakHold.str(), 240, 270, 1200);
    option(cfgscr::ctls::optPeakHold.str(), 1, cfgscr::ctls::fraPeakHold.str(), 240, 540, 1200);
    widgets_[cfgscr::ctls::fraPeakHold.str()]->hide();
}
