// The controls of the settings window: the tab strip, the ten page frames with their OK
// and Cancel buttons, and the controls of pages 0 to 2 at their places (twips). Which of
// them show for an amplifier type is the pages' layout.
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
} // namespace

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
    QWidget* holdFrame = control(S("Frame2"));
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
    // Frames of later pages that the read-back arranges by type.
    frame(S("Frame7"), page(5), 120, 120, 3600, 1800);
    frame(S("frmSubDigE"), page(5), 120, 120, 3600, 1800);
    frame(S("Frame17"), page(6), 120, 2400, 3600, 1200);
    frame(S("frmZerori"), page(6), 3840, 120, 3600, 800);
    frame(S("Frame19"), page(6), 3840, 1040, 3600, 800);
    frame(S("frmSenfor"), page(6), 3840, 2000, 3600, 1000);
    for (const char* n : {"Frame7", "frmSubDigE", "Frame17", "frmZerori", "Frame19", "frmSenfor"})
        widgets_[S(n)]->hide();
    // Automation finds every control by its name, with the index for arrays.
    for (const auto& [key, w] : widgets_)
        w->setAccessibleDescription(key);
    tabSettei->setAccessibleDescription(S("tabSettei"));
}

void FrmCfg::buildPage0()
{
    const QString p = page(0);
    frame(S("Frame12"), p, 120, 120, 3600, 840);
    option(S("optHantei"), 0, S("Frame12"), 240, 270, 3200);
    option(S("optHantei"), 1, S("Frame12"), 240, 540, 3200);
    frame(S("frmSca"), p, 3840, 120, 4440, 1560);
    frame(S("frmMeasure"), S("frmSca"), 120, 270, 1800, 1170);
    option(S("optMeasure"), 0, S("frmMeasure"), 120, 270, 1600);
    option(S("optMeasure"), 1, S("frmMeasure"), 120, 540, 1600);
    frame(S("frmRange"), S("frmSca"), 2040, 270, 2280, 1260);
    for (int i = 0; i < 4; ++i)
        option(S("optmm"), i, S("frmRange"), 120, 240 + i * 240, 2000, 240);
    frame(S("frmAdmit"), p, 3840, 1740, 4440, 720);
    button(S("cmdSet"), 0, S("frmAdmit"), 240, 270, 1500, 345);
    button(S("cmdSet"), 1, S("frmAdmit"), 1860, 270, 1500, 345);
    frame(S("Frame11"), p, 120, 1080, 3600, 1000);
    option(S("optBibun"), 0, S("Frame11"), 240, 270, 1000);
    option(S("optBibun"), 1, S("Frame11"), 240, 540, 1000);
    text(S("txtBibun"), S("Frame11"), 1320, 510, 900, kBoxHeight);
    spin(S("updBibun"), S("Frame11"), 2220, 510);
    label(S("lblBibun"), S("Frame11"), 2520, 540, 1000, 255);
    frame(S("frmComparison"), p, 120, 120, 3165, 1000);
    option(S("optComparison"), 0, S("frmComparison"), 240, 270, 1000);
    option(S("optComparison"), 1, S("frmComparison"), 240, 540, 1000);
    text(S("txtCutters"), S("frmComparison"), 1320, 510, 700, kBoxHeight);
    spin(S("updCutters"), S("frmComparison"), 2020, 510);
    label(S("lblCutters"), S("frmComparison"), 1320, 240, 1700, 255);
    frame(S("frmRinia"), p, 120, 1260, 3165, 1000);
    button(S("cmdBegin"), -1, S("frmRinia"), 240, 300, 1200, 375);
    button(S("cmdRiniamode"), -1, S("frmRinia"), 1500, 300, 1620, 375);
    frame(S("Frame20"), p, 120, 1080, 3600, 1300);
    for (int i = 0; i < 3; ++i)
        option(S("optBibun2"), i, S("Frame20"), 240, 270 + i * kRow, 1000);
    text(S("txtBibun2"), S("Frame20"), 1320, 510, 900, kBoxHeight);
    spin(S("updBibun2"), S("Frame20"), 2220, 510);
    label(S("lblBibun2"), S("Frame20"), 2520, 540, 1000, 255);
    frame(S("Frame27"), p, 3840, 1080, 4440, 1300);
    for (int i = 0; i < 3; ++i)
        option(S("optHikaku"), i, S("Frame27"), 240, 270 + (i == 2 ? 1 : 0) * kRow, 1200);
    widgets_[S("optHikaku(1)")]->hide();
    widgets_[S("optBibun2(2)")]->hide();
    text(S("txtCutters2"), S("Frame27"), 1560, 540, 700, kBoxHeight);
    spin(S("updCutters2"), S("Frame27"), 2260, 540);
    label(S("lblCutters2"), S("Frame27"), 2560, 570, 1700, 255);
    frame(S("Frame5"), p, 120, 3720, 7200, 840);
    for (int i = 0; i < 4; ++i)
        option(S("optEnzan"), i, S("Frame5"), 240 + i * 1100, 330, 1050);
    text(S("txtEnzanThick"), S("Frame5"), 4700, 300, 1000, kBoxHeight);
    spin(S("updEnzanThick"), S("Frame5"), 5700, 300);
    label(S("lblEnzanThickMM"), S("Frame5"), 6000, 330, 600, 255);
    frame(S("Frame23"), p, 120, 120, 3600, 840);
    option(S("optScale"), 0, S("Frame23"), 240, 270, 1200);
    option(S("optScale"), 1, S("Frame23"), 240, 540, 1200);
    frame(S("Frame26"), p, 120, 2640, 3600, 720);
    text(S("txtSpan"), S("Frame26"), 240, 300, 1000, kBoxHeight);
    spin(S("updSpan"), S("Frame26"), 1240, 300);
    label(S("Label5"), S("Frame26"), 1560, 330, 800, 255);
    frame(S("Frame1"), p, 3840, 2580, 4440, 720);
    cmbResponce = new ctl::ComboBox(S("cmbResponce"), ctl::ComboBox::DropdownCombo, widgets_[S("Frame1")]);
    ctl::setGeometryTwips(cmbResponce, 240, 300, 1500, kBoxHeight);
    widgets_[S("cmbResponce")] = cmbResponce;
    label(S("lblResponceMs"), S("Frame1"), 1860, 330, 1200, 255);
    frame(S("fraMeasTime"), p, 120, 120, 3600, 720);
    text(S("txtMeasTime"), S("fraMeasTime"), 240, 300, 900, kBoxHeight);
    spin(S("updMeasTime"), S("fraMeasTime"), 1140, 300);
    label(S("lblMeasTime"), S("fraMeasTime"), 1440, 330, 800, 255);
    frame(S("fraStandard"), p, 120, 960, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        option(S("optStandard"), i, S("fraStandard"), 240, 270 + i * kRow, 1500);
    label(S("lblAnnotation"), p, 120, 5400, 5500, 300);
}

void FrmCfg::buildPage1()
{
    const QString p = page(1);
    frame(S("Frame3"), p, 120, 120, 8160, 1500);
    for (int i = 0; i < 4; ++i)
        option(S("optTimersel"), i, S("Frame3"), 240, 270 + i * kRow, 1800);
    field(S("Frame3"), S("lblTime"), S("txtTime"), S("updTime"), S("lblTimemm"), 2400, 570, 3840, 1000, 600);
    frame(S("Frame4"), p, 120, 2300, 8160, 840);
    text(S("txtHisu"), S("Frame4"), 240, 330, 1200, kBoxHeight);
    spin(S("updHisu"), S("Frame4"), 1440, 330);
    label(S("lblHisu"), S("Frame4"), 1740, 360, 900, 255);
    button(S("cmdHisuAuto"), -1, S("Frame4"), 2880, 300, 2200, 375);
    frame(S("Frame13"), p, 120, 3750, 4200, 1215);
    option(S("optHisokutei"), 0, S("Frame13"), 240, 270, 1200);
    option(S("optHisokutei"), 1, S("Frame13"), 240, 540, 1200);
    frame(S("frmSetNum"), S("Frame13"), 1560, 200, 2520, 900);
    static_cast<ctl::Frame*>(widgets_[S("frmSetNum")])->setBorderStyle(0);
    option(S("optSetNum"), 0, S("frmSetNum"), 60, 90, 280);
    text(S("txtSetNum"), S("frmSetNum"), 360, 60, 800, kBoxHeight);
    spin(S("updSetNum"), S("frmSetNum"), 1160, 60);
    label(S("lblSetNum"), S("frmSetNum"), 1460, 90, 600, 255);
    option(S("optSetNum"), 1, S("frmSetNum"), 60, 480, 1500);
    frame(S("frmOutRinia"), p, 4440, 3750, 3840, 900);
    button(S("cmdOutRinia"), -1, S("frmOutRinia"), 240, 330, 2400, 375);
    frame(S("fraThreshSel"), p, 120, 120, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        option(S("optThreshSel"), i, S("fraThreshSel"), 240, 270 + i * kRow, 1500);
    widgets_[S("fraThreshSel")]->hide();
}

void FrmCfg::buildPage2()
{
    const QString p = page(2);
    frame(S("Frame2"), p, 120, 120, kHoldFrameWidth, 1815);
    for (int i = 0; i < 8; ++i)
        option(S("optHold"), i, S("Frame2"), 120 + (i / 4) * 1620, 240 + (i % 4) * 240, 1580, 240);
    field(S("Frame2"), S("lblSelftrg"), S("txtSelftrg"), S("updSelftrig"), S("lblSelftrgmm"), 120, 1230, 1860, 900, 400);
    frame(S("frmTriga"), p, 3600, 120, kTriggerFrameWidth, 1680);
    for (int i = 0; i < 3; ++i)
        option(S("optTriga"), i, S("frmTriga"), 120, 240 + i * 240, 3000, 240);
    field(S("frmTriga"), S("lblTriga"), S("txtTriga"), S("UpTriga"), S("lblTrigaTan"), 120, 990, 2400, 1000, 800);
    field(S("frmTriga"), S("lblSelfTrigHis"), S("txtSelfTrigHis"), S("updSelfTrigHis"), S("lblSelfTrigHisMM"), 120, 1320, 2400, 1000, 800);
    frame(S("frmTriga2"), p, 3600, 120, kTriggerFrameWidth, 720);
    for (int i = 0; i < 3; ++i)
        option(S("optTriga2"), i, S("frmTriga2"), 120 + i * 1440, 330, 1400);
    frame(S("frmDirTriga"), p, 3600, 900, kTriggerFrameWidth, 1320);
    for (int i = 0; i < 3; ++i)
        option(S("optDirTriga"), i, S("frmDirTriga"), 120 + i * 1440, 270, 1400);
    field(S("frmDirTriga"), S("lblDirTriga_High"), S("txtDirTriga_High"), S("UpDirTriga_High"), S("lblDirTrigaTan_High"), 120, 600, 2520, 1000, 400);
    field(S("frmDirTriga"), S("lblDirTriga_Low"), S("txtDirTriga_Low"), S("UpDirTriga_Low"), S("lblDirTrigaTan_Low"), 120, 930, 2520, 1000, 400);
    frame(S("frmDhirei"), p, 120, 2400, 8160, 1080);
    option(S("optDhirei"), 0, S("frmDhirei"), 240, 300, 1000);
    option(S("optDhirei"), 1, S("frmDhirei"), 240, 600, 1000);
    field(S("frmDhirei"), S("lblDhireiTime"), S("txtDhireiTime"), S("UplDhireiTime"), S("lblDhireiTimeTan"), 1440, 300, 3840, 1000, 600);
    field(S("frmDhirei"), S("lblDhireiSumple"), S("txtDhireiSumple"), S("UplDhireiSumple"), S("lblDhireiSumpleTan"), 1440, 630, 3840, 1000, 600);
    frame(S("fraPeakHold"), p, 120, 120, 3360, 840);
    option(S("optPeakHold"), 0, S("fraPeakHold"), 240, 270, 1200);
    option(S("optPeakHold"), 1, S("fraPeakHold"), 240, 540, 1200);
    widgets_[S("fraPeakHold")]->hide();
}
