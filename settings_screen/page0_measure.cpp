// Page 0 of the settings window: sensing mode, measure and range of intensity mode 2,
// differentiation, comparison and cutters, the hidden two-sensor operation, scale turn
// over and span, average, measuring time and standard.
#include "frame/core/common_helpers.h"
#include "frame/core/user_numbers.h"
#include "lang/message_ids.h"
#include "link/link_codes.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/type_columns.h"
#include "settings_screen/latin1_text.h"

namespace cfgscr {

// Page 0: layout() is subLayoutTab0, write() fnkWriteTab0, store() fnkStoreTab0.
namespace {
// The thickness as its box shows it: five digits, the user's decimal character.
QString thickText(const typParamImage& im)
{
    // Every place that shows or compares the thickness goes through this one formatting, so a box
    // filled by layout or clickEnzan matches the restore text in check and the comparison in
    // changed character for character, as long as dblCalculationThick and lngThickPoint stay the
    // same.
    return core::shownText(fnkFormatByPointFixed(im.dblCalculationThick, im.lngThickPoint));
}
} // namespace

// Holds no state of its own. Every method reads the model's image through img() and image(), and
// reads or sets control state through the base page. Click handlers flag rows as the user changes
// controls. check validates the typed boxes, changed compares every shown control with the image,
// write turns differences into an online WritePlan, and store copies the controls into the image
// offline.
class MeasurePage final : public CfgModelPage {
public:
    explicit MeasurePage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void windowLoaded() override;
    void layout() override;
    void arrange() override;
    // Loading is left entirely to the base class's readGroup with these arguments.
    bool load() override { return readGroup(0, -1); }
    bool changed() const override;
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    std::vector<ListRow> rows() const override;

private:
    // Sets the intensity-mode controls from the image. layout calls it for the differentiation
    // on/off and differentiation-or-comparison groups.
    void sensingModeRule();
    // value is a differential-function code (0, 1 or 2) as kept in lngDifferentialFunction.
    void enableDifferentiationChoices(int value);
    // A typed Average that is no choice of the list (nor the image's own value).
    std::optional<CheckFailure> averageCheck();
    void clickHantei(int i);
    void clickMeasure();
    void clickBibun(int i);
    void clickComparison(int i);
    void clickBibun2(int i);
    void clickHikaku(int i);
    void clickEnzan(int i);
};

// Binds each option group's click to its handler. optMeasure and optmm share clickMeasure because
// the stored lngMeasure is one code built from both groups.
MeasurePage::MeasurePage(CfgModel& model) : CfgModelPage(model)
{
    o(ctls::optHantei).onClick = [this](int i) { clickHantei(i); };
    o(ctls::optMeasure).onClick = [this](int) { clickMeasure(); };
    o(ctls::optmm).onClick = [this](int) { clickMeasure(); };
    o(ctls::optBibun).onClick = [this](int i) { clickBibun(i); };
    o(ctls::optComparison).onClick = [this](int i) { clickComparison(i); };
    o(ctls::optBibun2).onClick = [this](int i) { clickBibun2(i); };
    o(ctls::optHikaku).onClick = [this](int i) { clickHikaku(i); };
    o(ctls::optEnzan).onClick = [this](int i) { clickEnzan(i); };
    // Scale turn-over flags row 0 and the standard flags row 2 directly, comparing the clicked
    // index with the stored value, with no box to refill.
    o(ctls::optScale).onClick = [this](int i) { mark(0, i != img().lngScaleTurnOver); };
    o(ctls::optStandard).onClick = [this](int i) { mark(2, i != img().intCleanStandard); };
}

// The caller owns the returned page and sees it only through the SettingsPage interface.
std::unique_ptr<SettingsPage> makeMeasurePage(CfgModel& model)
{
    return std::make_unique<MeasurePage>(model);
}

void MeasurePage::windowLoaded()
{
    // Offline the 2-sensor operation is shown disabled and empty. The second cutters box
    // and its spin button start hidden.
    if (image().gLngOnline == 0) {
        c(ctls::Frame5).disable();
        o(ctls::optEnzan).enableAll(false);
        clearBox(ctls::txtEnzanThick.str());
    }
    t(ctls::txtCutters2).hide();
    c(ctls::updCutters2).hide();
}

// Intensity mode 2 swaps the plain two-way choice (Frame12, optHantei) for the measure and range
// frames and their two set buttons, and the other modes do the reverse. Both sides are enabled or
// disabled on every call, so a mode switch never leaves both sides open.
void MeasurePage::sensingModeRule()
{
    const typParamImage& im = img();
    const bool mode2 = im.lngIntensityMode == 2;
    c(ctls::Frame12).enable(!mode2);
    o(ctls::optHantei).enableAll(!mode2);
    for (CtlName n : std::initializer_list<CtlName>{ctls::frmSca, ctls::frmMeasure, ctls::frmRange, ctls::frmAdmit, ctls::cmdSet_0, ctls::cmdSet_1})
        c(n).enable(mode2);
    o(ctls::optMeasure).enableAll(mode2);
    o(ctls::optmm).enableAll(mode2);
    if (mode2) {
        // Mode 2 is neither of optHantei's two choices, so that group is left with nothing
        // selected.
        o(ctls::optHantei).clear();
        // lngMeasure holds both groups in one number: the remainder by 2 picks optMeasure and the
        // quotient picks optmm. For example, 5 selects optMeasure 1 and optmm 2. optmm has four
        // buttons, so codes 0 to 7 map onto the controls.
        o(ctls::optMeasure).select(im.lngMeasure % 2);
        o(ctls::optmm).select(im.lngMeasure / 2);
    } else {
        o(ctls::optHantei).select(im.lngIntensityMode);
    }
}

// Type 2: the comparison choice is open while a hold is set and the differentiation is
// not on; with the comparison chosen the differentiation choice is closed.
void MeasurePage::enableDifferentiationChoices(int value)
{
    // Everything is opened first and then closed according to value. For example, value 2 closes
    // Frame20 and both differentiation choices, value 1 closes the comparison, and any value with
    // lngHold 0 closes the comparison too.
    c(ctls::Frame20).enable();
    o(ctls::optBibun2).button(0).enable();
    o(ctls::optBibun2).button(1).enable();
    const bool comparison = img().lngHold != 0 && value != 1;
    c(ctls::Frame27).enable(comparison);
    // optHikaku button 1 is hidden by build, so only buttons 0 and 2 are touched.
    o(ctls::optHikaku).button(0).enable(comparison);
    o(ctls::optHikaku).button(2).enable(comparison);
    if (value == 2) {
        c(ctls::Frame20).disable();
        o(ctls::optBibun2).button(0).disable();
        o(ctls::optBibun2).button(1).disable();
    }
}

namespace {
// The two differentiation frames of the three-way choice are as high as their two shown
// choices and the count box need: where the type-2 layout places them (top 4800), they
// end above the page's OK and Cancel (top 5820), which stay reachable.
constexpr int kThreeWayFrameHeight = 960;
// Vertical step between option rows: with a first top of 270, the rows sit at 270, 540 and 810.
constexpr int kRow = 270;
// Where the design window has the differentiation choice (the KR-MV5 shows it there).
constexpr int kDifferentiationTop = 1080;
} // namespace

// Declares every control of the page for every amplifier type as parent, left, top, width and
// height. Which controls appear is decided later by arrange and layout, so several frames share
// the top corner at 120,120 (Frame12, frmComparison, Frame23, fraMeasTime), because only one of
// them is meant to be shown at a time.
void MeasurePage::build(PageBuilder& b) const
{
    b.frame(ctls::Frame12, ctls::fraSettei_0, 120, 120, 3600, 840);
    b.option(ctls::optHantei, 0, ctls::Frame12, 240, 270, 3200, 255);
    b.option(ctls::optHantei, 1, ctls::Frame12, 240, 540, 3200, 255);
    b.frame(ctls::frmSca, ctls::fraSettei_0, 3840, 120, 4440, 1560);
    b.frame(ctls::frmMeasure, ctls::frmSca, 120, 270, 1800, 1170);
    b.option(ctls::optMeasure, 0, ctls::frmMeasure, 120, 270, 1600, 255);
    b.option(ctls::optMeasure, 1, ctls::frmMeasure, 120, 540, 1600, 255);
    b.frame(ctls::frmRange, ctls::frmSca, 2040, 270, 2280, 1260);
    for (int i = 0; i < 4; ++i)
        b.option(ctls::optmm, i, ctls::frmRange, 120, 270 + i * 240, 2000, 240);
    b.frame(ctls::frmAdmit, ctls::fraSettei_0, 3840, 1740, 4440, 720);
    b.button(ctls::cmdSet_0, ctls::frmAdmit, 240, 270, 1500, 345);
    b.button(ctls::cmdSet_1, ctls::frmAdmit, 1860, 270, 1500, 345);
    b.frame(ctls::Frame11, ctls::fraSettei_0, 120, 1080, 3600, 1000);
    b.option(ctls::optBibun, 0, ctls::Frame11, 240, 270, 1000, 255);
    b.option(ctls::optBibun, 1, ctls::Frame11, 240, 540, 1000, 255);
    // The count box sits level with the second choice (top 510 against 540), beside the choice
    // that needs it.
    b.textBox(ctls::txtBibun, ctls::Frame11, 1320, 510, 900);
    b.spin(ctls::updBibun, ctls::Frame11, 2220, 510);
    b.label(ctls::lblBibun, ctls::Frame11, 2520, 540, 1000, 255);
    b.frame(ctls::frmComparison, ctls::fraSettei_0, 120, 120, 3165, 1000);
    b.option(ctls::optComparison, 0, ctls::frmComparison, 240, 270, 1000, 255);
    b.option(ctls::optComparison, 1, ctls::frmComparison, 240, 540, 1000, 255);
    b.textBox(ctls::txtCutters, ctls::frmComparison, 1320, 510, 700);
    b.spin(ctls::updCutters, ctls::frmComparison, 2020, 510);
    b.label(ctls::lblCutters, ctls::frmComparison, 1320, 240, 1700, 255);
    b.frame(ctls::frmRinia, ctls::fraSettei_0, 120, 1260, 3165, 1000);
    b.button(ctls::cmdBegin, ctls::frmRinia, 240, 300, 1200, 375);
    b.button(ctls::cmdRiniamode, ctls::frmRinia, 1500, 300, 1620, 375);
    b.frame(ctls::Frame20, ctls::fraSettei_0, 120, kDifferentiationTop, 3600, kThreeWayFrameHeight);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optBibun2, i, ctls::Frame20, 240, 270 + i * kRow, 1000, 255);
    b.textBox(ctls::txtBibun2, ctls::Frame20, 1320, 510, 900);
    b.spin(ctls::updBibun2, ctls::Frame20, 2220, 510);
    b.label(ctls::lblBibun2, ctls::Frame20, 2520, 540, 1000, 255);
    b.frame(ctls::Frame27, ctls::fraSettei_0, 3840, 1080, 4440, kThreeWayFrameHeight);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optHikaku, i, ctls::Frame27, 240, 270 + (i == 2 ? 1 : 0) * kRow, 1200, 255);
    b.hideOption(ctls::optHikaku, 1);
    b.hideOption(ctls::optBibun2, 2);
    b.textBox(ctls::txtCutters2, ctls::Frame27, 1560, 540, 700);
    b.spin(ctls::updCutters2, ctls::Frame27, 2260, 540);
    b.label(ctls::lblCutters2, ctls::Frame27, 2560, 570, 1700, 255);
    b.frame(ctls::Frame5, ctls::fraSettei_0, 120, 3720, 7200, 840);
    for (int i = 0; i < 4; ++i)
        b.option(ctls::optEnzan, i, ctls::Frame5, 240 + i * 1100, 330, 1050, 255);
    b.textBox(ctls::txtEnzanThick, ctls::Frame5, 4700, 300, 1000);
    b.spin(ctls::updEnzanThick, ctls::Frame5, 5700, 300);
    b.label(ctls::lblEnzanThickMM, ctls::Frame5, 6000, 330, 600, 255);
    b.frame(ctls::Frame23, ctls::fraSettei_0, 120, 120, 3600, 840);
    b.option(ctls::optScale, 0, ctls::Frame23, 240, 270, 1200, 255);
    b.option(ctls::optScale, 1, ctls::Frame23, 240, 540, 1200, 255);
    b.frame(ctls::Frame26, ctls::fraSettei_0, 120, 2640, 3600, 720);
    b.textBox(ctls::txtSpan, ctls::Frame26, 240, 300, 1000);
    b.spin(ctls::updSpan, ctls::Frame26, 1240, 300);
    b.label(ctls::Label5, ctls::Frame26, 1560, 330, 800, 255);
    b.frame(ctls::Frame1, ctls::fraSettei_0, 3840, 2580, 4440, 720);
    // The Average drop-down. averageCheck reports failures under this control's name.
    b.dropDown(ctls::cmbResponce, ctls::Frame1, 240, 300, 1500, true);
    b.label(ctls::lblResponceMs, ctls::Frame1, 1860, 330, 1200, 255);
    b.frame(ctls::fraMeasTime, ctls::fraSettei_0, 120, 120, 3600, 720);
    b.textBox(ctls::txtMeasTime, ctls::fraMeasTime, 240, 300, 900);
    b.spin(ctls::updMeasTime, ctls::fraMeasTime, 1140, 300);
    b.label(ctls::lblMeasTime, ctls::fraMeasTime, 1440, 330, 800, 255);
    b.frame(ctls::fraStandard, ctls::fraSettei_0, 120, 960, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optStandard, i, ctls::fraStandard, 240, 270 + i * kRow, 1500, 255);
    b.label(ctls::lblAnnotation, ctls::fraSettei_0, 120, 5400, 5500, 300);
}

// Shows or hides the frames each type needs, using kFrameArrangement and settingsFacts. "other" is
// a type without the sensing-mode choice. Such types get the linear frame frmRinia unless their
// measure group is ScaleAndSpan.
void MeasurePage::arrange()
{
    const int ty = type();
    const FrameArrangement& frames = kFrameArrangement.of(ty);
    const bool other = !settingsFacts(ty).sensingMode;
    auto show = [this](CtlName name, bool on) { c(name).show(on); };
    show(ctls::frmRinia, other && measureGroups(ty) != MeasureGroups::ScaleAndSpan);
    show(ctls::Frame23, measureGroups(ty) == MeasureGroups::ScaleAndSpan);
    show(ctls::Frame12, !other);
    show(ctls::frmComparison, frames.comparison);
    show(ctls::Frame11, !other);
    // Frame20 is only ever hidden here. Showing it is left to layout.
    if (frames.hidesDifferentiation)
        show(ctls::Frame20, false);
    show(ctls::frmSca, !other);
    show(ctls::frmAdmit, !other);
    // Button 3 of the calculation choice, its thickness box and its mm label appear only where the
    // arrangement allows a thickness.
    o(ctls::optEnzan).button(3).show(frames.thickness);
    show(ctls::txtEnzanThick, frames.thickness);
    show(ctls::lblEnzanThickMM, frames.thickness);
}

// Starts from a default set of shown and hidden frames, fills the common values from the image,
// and then lets each measure group hide or show its own frames. Later steps override earlier ones,
// so the order of the blocks decides the final visibility.
void MeasurePage::layout()
{
    const typParamImage& im = img();
    const int ty = type();
    for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::Frame12, ctls::frmComparison, ctls::Frame11, ctls::frmSca, ctls::frmAdmit, ctls::lblAnnotation})
        c(n).show();
    for (CtlName n : std::initializer_list<CtlName>{ctls::Frame20, ctls::Frame27, ctls::Frame23, ctls::Frame26, ctls::lblCutters2, ctls::fraMeasTime, ctls::fraStandard})
        c(n).hide();
    // For this group the comparison choice maps directly onto lngDifferentialFunction, 0 or 1.
    if (measureGroups(ty) == MeasureGroups::ComparisonChoice)
        o(ctls::optComparison).select(im.lngDifferentialFunction);
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        sensingModeRule();
        // The differentiation on/off group cannot use calculation choice 2, and starts with the
        // thickness box empty.
        o(ctls::optEnzan).button(2).disable();
        clearBox(ctls::txtEnzanThick.str());
    }
    c(ctls::Frame5).show(lnk::ampTypeRow(ty).measureThickness);
    if (image().gLngOnline == 1) {
        // Online, the two-sensor operation is usable only on a two-channel amplifier whose current
        // channel is not 1. For example, a channel count of 2 and current channel 0 opens it, and
        // current channel 1 closes it. The thickness box also needs calculation function 3.
        const bool e = image().gDblChCount == 2 && image().gIntCurCh != 1;
        c(ctls::Frame5).enable(e);
        o(ctls::optEnzan).enableAll(e);
        t(ctls::txtEnzanThick).text.clear();
        enableBox(ctls::txtEnzanThick.str(), e && im.lngCalculationFunction == 3);
    }
    // There may be no host. When there is one, the graph cursors follow the image's range limits.
    if (model_.host())
        model_.host()->setGraphCursors(im.dblRangeMax, im.dblRangeMin);
    // Average: the list entry of the power of two, then the value itself as text.
    int index = -1;
    // v runs 1, 2, 4 and so on up to 2048 while i runs 0 to 11, so index becomes the list position
    // of a power of two. For example, lngAverage 64 gives index 6, and 100 or 4096 leaves -1.
    for (int i = 0, v = 1; i < 12; ++i, v *= 2)
        if (im.lngAverage == v)
            index = i;
    // A position past the list's end selects nothing. The text is still set to the stored value,
    // so an unlisted value stays visible.
    combo().listIndex = index < combo().items.size() ? index : -1;
    combo().text = numText(im.lngAverage);
    if (image().gLngOnline == 1) {
        o(ctls::optEnzan).select(im.lngCalculationFunction);
        if (lnk::ampTypeRow(ty).measureThickness) {
            TextState& thick = t(ctls::txtEnzanThick);
            thick.text = thickText(im);
            // The thickness box gets the window colour only while calculation function 3 is
            // stored, and the button-face colour otherwise.
            thick.backColor = im.lngCalculationFunction == 3 ? kColorWindow : kColorButtonFace;
        }
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        o(ctls::optBibun).select(im.lngDifferentialFunction);
        // The count is shown only while differentiation is on, and is empty otherwise.
        if (im.lngDifferentialFunction != 0)
            fill(ctls::txtBibun.str(), numText(im.lngDifferentialCount));
        else
            clearBox(ctls::txtBibun.str());
    }
    t(ctls::txtMeasTime).text = numText(im.intMeasTime);
    o(ctls::optStandard).select(im.intCleanStandard);
    if (measureGroups(ty) != MeasureGroups::DifferentiationOnOff) {
        c(ctls::frmRinia).show();
        c(ctls::frmComparison).show();
        // The width is set back to 3165 here because the frame's width may have been changed while
        // another type was shown.
        c(ctls::frmComparison).width = 3165;
        for (CtlName n : std::initializer_list<CtlName>{ctls::Frame23, ctls::Frame12, ctls::Frame11, ctls::frmSca, ctls::frmAdmit, ctls::lblAnnotation})
            c(n).hide();
        clearBox(ctls::txtCutters.str());
        const bool hold = im.lngHold != 0;
        // Without a hold the comparison frame and its choices are closed. Cutters are shown only
        // with a hold and a non-zero function.
        c(ctls::frmComparison).enable(hold);
        o(ctls::optComparison).enableAll(hold);
        if (hold && im.lngDifferentialFunction != 0)
            fill(ctls::txtCutters.str(), numText(im.lngCutters));
    } else {
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::frmComparison, ctls::Frame23, ctls::lblAnnotation})
            c(n).hide();
        for (CtlName n : std::initializer_list<CtlName>{ctls::Frame12, ctls::Frame11, ctls::frmSca, ctls::frmAdmit})
            c(n).show();
    }
    switch (measureGroups(ty)) {
    case MeasureGroups::DifferentiationOrComparison: {
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::Frame23, ctls::Frame11, ctls::frmComparison, ctls::lblAnnotation})
            c(n).hide();
        for (CtlName n : std::initializer_list<CtlName>{ctls::Frame12, ctls::Frame20, ctls::Frame27, ctls::frmSca, ctls::frmAdmit})
            c(n).show();
        // Frame5 ends at 4560 (3720 + 840), so the differentiation and comparison frames placed at
        // 4800 sit below it.
        c(ctls::Frame5).top = 3720;
        c(ctls::Frame20).top = 4800;
        c(ctls::Frame27).top = 4800;
        clearBox(ctls::txtBibun2.str());
        clearBox(ctls::txtCutters2.str());
        c(ctls::Frame20).enable();
        o(ctls::optBibun2).button(0).enable();
        o(ctls::optBibun2).button(1).enable();
        c(ctls::Frame27).enable();
        o(ctls::optHikaku).button(2).enable();
        const int v = im.lngDifferentialFunction;
        // Code 2 first selects the hidden optBibun2 button 2. The branch below moves it back to 0
        // and shows the comparison as optHikaku 2, which is how the page shows a stored
        // comparison.
        o(ctls::optBibun2).select(v);
        if (v == 0 || v == 1) {
            o(ctls::optHikaku).select(0);
        } else if (v == 2) {
            o(ctls::optBibun2).select(0);
            o(ctls::optHikaku).select(2);
        }
        if (v == 1)
            fill(ctls::txtBibun2.str(), numText(im.lngDifferentialCount));
        // Run after the boxes are filled, so the enabling follows the stored code: with code 2 the
        // differentiation side is closed.
        enableDifferentiationChoices(v);
        if (v == 2)
            fill(ctls::txtCutters2.str(), numText(im.lngCutters));
        // Needed again here because the earlier call covered only the differentiation on/off
        // group.
        sensingModeRule();
        // The thickness unit reads mm only in intensity mode 0 and is blank otherwise.
        c(ctls::lblEnzanThickMM).setCaption(im.lngIntensityMode != 0 ? QString() : S("mm"));
        break;
    }
    case MeasureGroups::ScaleAndSpan: {
        c(ctls::Frame23).show();
        c(ctls::Frame26).show();
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::Frame12, ctls::frmComparison, ctls::Frame11, ctls::Frame20, ctls::Frame27, ctls::frmSca,
                              ctls::frmAdmit, ctls::lblAnnotation})
            c(n).hide();
        o(ctls::optEnzan).button(2).disable();
        clearBox(ctls::txtEnzanThick.str());
        o(ctls::optScale).select(im.lngScaleTurnOver);
        c(ctls::Frame26).top = 2640;
        // The span box shows the stored span unconverted. dblSpanFactor and the 32768 offset apply
        // only when the span is written.
        t(ctls::txtSpan).text = numText(im.dblSpan);
        break;
    }
    case MeasureGroups::DifferentiationChoice: {
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::Frame23, ctls::Frame12, ctls::frmComparison, ctls::Frame11, ctls::Frame27, ctls::frmSca,
                              ctls::frmAdmit, ctls::lblAnnotation})
            c(n).hide();
        // Placed and opened here: a type-2 channel shown before may have moved the frame
        // down or closed it while its comparison was chosen.
        c(ctls::Frame20).show();
        c(ctls::Frame20).enable();
        c(ctls::Frame20).top = kDifferentiationTop;
        // Buttons 0 and 1 are shown and opened explicitly, so a state left over from another
        // channel's layout cannot keep them hidden or disabled.
        o(ctls::optBibun2).button(0).show();
        o(ctls::optBibun2).button(1).show();
        o(ctls::optBibun2).button(0).enable();
        o(ctls::optBibun2).button(1).enable();
        o(ctls::optBibun2).select(im.lngDifferentialFunction);
        clearBox(ctls::txtBibun2.str());
        if (im.lngDifferentialFunction == 1)
            fill(ctls::txtBibun2.str(), numText(im.lngDifferentialCount));
        break;
    }
    case MeasureGroups::AverageOnly: {
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmRinia, ctls::Frame23, ctls::Frame12, ctls::frmComparison, ctls::Frame11, ctls::Frame20, ctls::Frame27,
                              ctls::frmSca, ctls::frmAdmit, ctls::lblAnnotation})
            c(n).hide();
        if (lnk::ampTypeRow(ty).airParticle) {
            c(ctls::fraMeasTime).show();
            c(ctls::fraStandard).show();
        }
        break;
    }
    // These two groups were fully set by the blocks above the switch.
    case MeasureGroups::DifferentiationOnOff:
    case MeasureGroups::ComparisonChoice:
        break;
    }
    // The two-sensor frame ends hidden for every type, after its choice and thickness were loaded,
    // so the controls still hold the image's values for changed, write and store.
    c(ctls::Frame5).hide();
}

// --- Click handling --------------------------------------------------------------------

void MeasurePage::clickHantei(int i)
{
    // Row 0 is flagged when the clicked index differs from what fnkIsIntensityMode makes of the
    // stored mode.
    mark(0, fnkIsIntensityMode(img().lngIntensityMode) != i);
}

void MeasurePage::clickMeasure()
{
    // measureCode() is compared with lngMeasure, so a click in either group flags row 0 only when
    // the combined code has moved.
    mark(0, measureCode() != img().lngMeasure);
}

void MeasurePage::clickBibun(int i)
{
    // Turning differentiation off empties the count, and turning it on refills it from the image.
    // Row 2 follows the choice, and row 3 is flagged only while the choice is on and the count
    // text differs from the stored count.
    if (i == 0)
        clearBox(ctls::txtBibun.str());
    else
        fill(ctls::txtBibun.str(), numText(img().lngDifferentialCount));
    mark(2, i != img().lngDifferentialFunction);
    mark(3, i == 1 && t(ctls::txtBibun).text != numText(img().lngDifferentialCount));
}

void MeasurePage::clickComparison(int i)
{
    // Choice 1 refills the cutters from the image and choice 0 empties them. Row 1 follows the
    // choice, and row 2 follows the cutters text while choice 1 is selected.
    if (i == 1)
        fill(ctls::txtCutters.str(), numText(img().lngCutters));
    else
        clearBox(ctls::txtCutters.str());
    mark(1, !o(ctls::optComparison).isSelected(img().lngDifferentialFunction));
    mark(2, i == 1 && t(ctls::txtCutters).text != numText(img().lngCutters));
}

void MeasurePage::clickBibun2(int i)
{
    const typParamImage& im = img();
    // Both boxes are emptied first so that only the one belonging to the clicked choice shows a
    // value.
    clearBox(ctls::txtBibun2.str());
    clearBox(ctls::txtCutters2.str());
    if (i == 1)
        fill(ctls::txtBibun2.str(), numText(im.lngDifferentialCount));
    if (i == 2)
        fill(ctls::txtCutters2.str(), numText(im.lngCutters));
    t(ctls::txtCutters2).disable();
    c(ctls::updCutters2).disable();
    if (i == 0) {
        t(ctls::txtBibun2).disable();
        c(ctls::updBibun2).disable();
    } else if (i == 1) {
        // Differentiation and comparison exclude each other: choosing differentiation moves the
        // comparison back to choice 0.
        o(ctls::optHikaku).select(0);
        t(ctls::txtBibun2).enable();
        c(ctls::updBibun2).enable();
    }
    // Without a hold the comparison stays closed whatever is clicked here.
    if (im.lngHold == 0) {
        c(ctls::Frame27).disable();
        o(ctls::optHikaku).button(2).disable();
    }
    // The rows come from the type's table. Both are cleared first so that a later click can take a
    // flag back.
    const int a = kMeasurePage.of(type()).differentiationChoiceRow;
    const int b = a + 1;
    mark(a, false);
    mark(b, false);
    const int v = im.lngDifferentialFunction;
    // Stored code 2 (comparison) is shown as differentiation choice 0, so clicking 0 then is no
    // change but clicking 1 is. For example, stored 0 and clicked 1 flags the row, while stored 2
    // and clicked 0 does not.
    if ((v != 2 && v != i) || (v == 2 && i == 1))
        mark(a, true);
    if (i == 1 && t(ctls::txtBibun2).text != numText(im.lngDifferentialCount))
        mark(b, true);
}

void MeasurePage::clickHikaku(int i)
{
    const typParamImage& im = img();
    mark(4, false);
    clearBox(ctls::txtCutters2.str());
    if (i == 0) {
        t(ctls::txtBibun2).disable();
        c(ctls::updBibun2).disable();
    } else if (i == 2) {
        // Choosing comparison forces the differentiation choice back to 0 and refills the cutters
        // from the image.
        o(ctls::optBibun2).select(0);
        t(ctls::txtBibun2).disable();
        c(ctls::updBibun2).disable();
        fill(ctls::txtCutters2.str(), numText(im.lngCutters));
    }
    const OptionGroup& h = o(ctls::optHikaku);
    const int v = im.lngDifferentialFunction;
    // Stored codes 0 and 1 expect comparison choice 0, and code 2 expects choice 2. For example,
    // stored 1 and a click on 2 flags row 4.
    mark(4, ((v == 0 || v == 1) && !h.isSelected(0)) || (v == 2 && !h.isSelected(2)));
}

void MeasurePage::clickEnzan(int i)
{
    const typParamImage& im = img();
    if (i == 3)
        fill(ctls::txtEnzanThick.str(), thickText(im));
    else
        clearBox(ctls::txtEnzanThick.str());
    const int ty = type();
    // The choice row and the thickness row that follows it come from the type's table.
    const int r = kMeasurePage.of(ty).calculationRow;
    mark(r, i != im.lngCalculationFunction);
    // The thickness row is reassessed only on choice 3. For any other choice it keeps its previous
    // flag.
    if (i == 3)
        mark(r + 1, t(ctls::txtEnzanThick).text != thickText(im));
}

void CfgModel::averageClicked()
{
    const int ty = type();
    const int r = kMeasurePage.of(ty).averageRow;
    // The comparison is textual, against the stored Average formatted by numText.
    mark(r, combo().text != numText(img().lngAverage));
}

long CfgModel::measureButton(int index)
{
    const SettingsTypeFacts& f = settingsFacts(type());
    // Index 0 sends the type's set operation and any other index its cancel operation, on the
    // current channel.
    const QString response = access_.sendOperation(index == 0 ? f.measureSetOp : f.measureCancelOp, access_.image().gIntCurCh,
                                                   QStringLiteral("0000"), 0);
    // A reply equal to "0000" counts as done and returns 333 for index 0 and 334 otherwise. Any
    // other reply returns 0 after reporting.
    if (response == QLatin1String("0000"))
        return index == 0 ? 333 : 334;
    reportUndoneOperation(response);
    return 0;
}

void CfgModel::beginLinear()
{
    // The reply is not returned. Only the two codes handled by reportUndoneOperation reach the
    // user from here.
    reportUndoneOperation(access_.sendOperation(enmOperationCode::OpBegin, access_.image().gIntCurCh, QStringLiteral("0000"), 0));
}

void CfgModel::reportUndoneOperation(const QString& response) const
{
    // No sensor ("1103") and no reply ("9999") go to the error reporter; any other
    // refusal has shown its own message.
    if (response != QLatin1String("1103") && response != QLatin1String("9999"))
        return;
    // There may be no host, and then nothing is reported. Otherwise the reply code replaces '@' in
    // the message text.
    if (host())
        host()->reportError(text(msg::kOperationNotCarriedOut).replace(QLatin1Char('@'), response));
}

// --- Check --------------------------------------------------------------------------------

std::optional<CheckFailure> MeasurePage::check()
{
    typParamImage& im = img();
    const int ty = type();
    // On a failure the box is put back to the given text and the failure is marked for restoring,
    // so the stored value reappears where the bad entry was.
    auto restoreWith = [this](std::optional<CheckFailure> f, const QString& text) {
        if (f) {
            f->restore = true;
            f->restoreText = text;
            t(f->field).text = text;
        }
        return f;
    };
    // A whole-range check with 0 as the decimals argument, restoring to the given text.
    auto standard = [&](TxtName box, double lo, double hi, const QString& restore) {
        return restoreWith(standardCheck(box.str(), t(box).text, plainRange(lo, hi), 0), restore);
    };
    // The thickness is checked only while its box is enabled. The point code and factor go in as
    // locals and are written into the image only when the check passes, and a failure restores the
    // box to thickText.
    auto thickness = [&]() -> std::optional<CheckFailure> {
        if (!t(ctls::txtEnzanThick).enabled)
            return std::nullopt;
        long code = im.lngThickPoint;
        double factor = im.dblThickFactor;
        auto f = thicknessCheck(ctls::txtEnzanThick.str(), t(ctls::txtEnzanThick).text, code, factor);
        if (f)
            return restoreWith(f, thickText(im));
        im.lngThickPoint = static_cast<int32_t>(code);
        im.dblThickFactor = factor;
        return std::nullopt;
    };
    // Restore texts are taken from the image before any check can change it.
    const QString count = numText(im.lngDifferentialCount);
    const QString cutters = numText(im.lngCutters);
    std::optional<CheckFailure> f;
    // Checks run in this order and the first failure is returned, so a bad count hides any later
    // bad field until it is corrected.
    if (c(ctls::Frame11).visible && t(ctls::txtBibun).enabled)
        if ((f = standard(ctls::txtBibun, 0, 5999, count)))
            return f;
    if (lnk::ampTypeRow(ty).measureThickness && (f = thickness()))
            return f;
    // Cutters must be from 1 to 8.
    if (measureGroups(ty) == MeasureGroups::ComparisonChoice && t(ctls::txtCutters).enabled && (f = standard(ctls::txtCutters, 1, 8, cutters)))
            return f;
    if (measureGroups(ty) == MeasureGroups::DifferentiationOrComparison) {
        if (t(ctls::txtCutters2).enabled && (f = standard(ctls::txtCutters2, 1, 8, cutters)))
            return f;
        if (t(ctls::txtBibun2).enabled && (f = standard(ctls::txtBibun2, 0, 5999, count)))
            return f;
    }
    if (measureGroups(ty) == MeasureGroups::ScaleAndSpan) {
        FieldRange range = plainRange(-20, 20);
        int decimals = 1;
        // Sensor type 0 allows -20 to 20 with 1 decimal, and type 1 allows -80 to 80 with 1
        // decimal. Any other sensor type drops the range check and passes -1 as decimals.
        if (im.intSensorType == 1) {
            range = plainRange(-80, 80);
        } else if (im.intSensorType != 0) {
            range.hasRange = false;
            decimals = -1;
        }
        if ((f = restoreWith(standardCheck(ctls::txtSpan.str(), t(ctls::txtSpan).text, range, decimals), numText(im.dblSpan))))
            return f;
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationChoice && t(ctls::txtBibun2).enabled
        && (f = standard(ctls::txtBibun2, 0, 5999, count)))
            return f;
    // The measuring time is checked (1 to 599) only when its frame is visible, the same test
    // changed uses.
    if (c(ctls::fraMeasTime).visible)
        if ((f = restoreWith(numericCheck(ctls::txtMeasTime.str(), t(ctls::txtMeasTime).text, plainRange(1, 599)),
                             numText(im.intMeasTime))))
            return f;
    return averageCheck();
}

std::optional<CheckFailure> MeasurePage::averageCheck()
{
    // The Average takes a choice of its list (or keeps the image's own value); anything
    // else typed into the box is refused and the image's value comes back, so that no
    // apply goes on without it. A number the list does not offer is told the list's
    // choices.
    const QString typed = combo().text.trimmed();
    const QString own = numText(img().lngAverage);
    // No failure when averageTextListed() accepts the text or when the text is the stored value.
    if (model_.averageTextListed() || typed == own)
        return std::nullopt;
    CheckFailure failure;
    failure.field = ctls::cmbResponce.str();
    if (typed.isEmpty()) {
        // Empty text gets message 435, text that is not a number or a list with no items gets 436,
        // and any other number gets the list of choices. For example, items 1, 2 and 4 give "1, 2,
        // 4".
        failure.messageId = 435;
    } else if (!isNumber(typed) || combo().items.isEmpty()) {
        failure.messageId = 436;
    } else {
        failure.messageId = msg::kAverageChoices;
        failure.insert1 = combo().items.join(QStringLiteral(", "));
    }
    failure.restore = true;
    failure.restoreText = own;
    // indexOf gives -1 when the stored value is not in the list, which leaves nothing selected.
    combo().listIndex = static_cast<int>(combo().items.indexOf(own));
    combo().text = own;
    return failure;
}

// --- Change detection -------------------------------------------------------------------

bool MeasurePage::changed() const
{
    const typParamImage& im = img();
    const int ty = type();
    auto numberDiffers = [this](TxtName box, double value) { return number(t(box).text) != value; };
    auto modeOfMeasurement = [&] {
        // The same split of lngMeasure into quotient and remainder as sensingModeRule uses.
        if (im.lngIntensityMode == 2)
            return optionDiffers(o(ctls::optmm), im.lngMeasure / 2) || optionDiffers(o(ctls::optMeasure), im.lngMeasure % 2);
        return optionDiffers(o(ctls::optHantei), im.lngIntensityMode);
    };
    // The thickness text is compared in the form the page shows it.
    auto enzanDiffers = [&] {
        const OptionGroup& e = o(ctls::optEnzan);
        bool changed = false;
        const int v = im.lngCalculationFunction;
        // With nothing selected the choice counts as unchanged. A stored value whose button is
        // hidden is not compared either: for example, function 3 on a type whose button 3 arrange
        // hid. A value outside the buttons is compared.
        if (e.selected() != -1 && (!e.hasIndex(v) || e.button(v).visible))
            changed = optionDiffers(e, v);
        if (e.isSelected(3))
            changed = changed
                      || t(ctls::txtEnzanThick).text != thickText(im);
        return changed;
    };
    bool changed = false;
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        changed = modeOfMeasurement();
    } else if (measureGroups(ty) == MeasureGroups::ComparisonChoice && im.lngHold != 0) {
        changed = optionDiffers(o(ctls::optComparison), im.lngDifferentialFunction);
        if (o(ctls::optComparison).isSelected(1))
            changed = changed || numberDiffers(ctls::txtCutters, im.lngCutters);
    }
    const QString average = combo().text.trimmed();
    // The Average counts only when its text is non-empty and accepted by averageTextListed(). It
    // is compared as a whole number.
    if (!average.isEmpty() && model_.averageTextListed() && plat::vbCLngOrThrow(number(average)) != im.lngAverage)
        changed = true;
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        changed = changed || optionDiffers(o(ctls::optBibun), im.lngDifferentialFunction);
        if (!o(ctls::optBibun).isSelected(0))
            changed = changed || numberDiffers(ctls::txtBibun, im.lngDifferentialCount);
    }
    if (kMeasurePage.of(ty).writesCalculation)
        changed = changed || enzanDiffers();
    if (measureGroups(ty) == MeasureGroups::DifferentiationOrComparison) {
        changed = changed || modeOfMeasurement();
        const int v = im.lngDifferentialFunction;
        const OptionGroup& b2 = o(ctls::optBibun2);
        const OptionGroup& h = o(ctls::optHikaku);
        // Same mapping as layout: codes 0 and 2 expect differentiation choice 0, code 1 expects
        // choice 1, codes 0 and 1 expect comparison choice 0, and code 2 expects choice 2.
        if ((v == 0 || v == 2) && !b2.isSelected(0))
            changed = true;
        if (v == 1 && !b2.isSelected(1))
            changed = true;
        if (b2.isSelected(1))
            changed = changed || numberDiffers(ctls::txtBibun2, im.lngDifferentialCount);
        if ((v == 0 || v == 1) && !h.isSelected(0))
            changed = true;
        if (v == 2 && !h.isSelected(2))
            changed = true;
        if (h.isSelected(2))
            changed = changed || numberDiffers(ctls::txtCutters2, im.lngCutters);
    }
    if (measureGroups(ty) == MeasureGroups::ScaleAndSpan)
        changed = changed || optionDiffers(o(ctls::optScale), im.lngScaleTurnOver)
                  || numberDiffers(ctls::txtSpan, im.dblSpan);
    if (measureGroups(ty) == MeasureGroups::DifferentiationChoice) {
        changed = changed || optionDiffers(o(ctls::optBibun2), im.lngDifferentialFunction);
        if (o(ctls::optBibun2).isSelected(1))
            changed = changed || numberDiffers(ctls::txtBibun2, im.lngDifferentialCount);
    }
    // Visibility decides here, as in check, so the frames layout shows for air-particle types are
    // the ones compared.
    if (c(ctls::fraMeasTime).visible)
        changed = changed || numberDiffers(ctls::txtMeasTime, im.intMeasTime);
    if (c(ctls::fraStandard).visible)
        changed = changed || optionDiffers(o(ctls::optStandard), im.intCleanStandard);
    return changed;
}

// --- Online write ---------------------------------------------------------------------------

WritePlan MeasurePage::write() const
{
    const typParamImage& im = img();
    const int ty = type();
    WritePlan p;
    // Sets the plan's everyPage flag on every plan this page builds.
    p.everyPage = true;
    auto text = [this](TxtName box) { return number(t(box).text); };
    // Mode 2 writes the combined measure code. Otherwise optHantei gives 0 or 1, and the write
    // carries the sensing flag and the old mode.
    auto sensing = [&] {
        if (im.lngIntensityMode == 2) {
            const int v = measureCode();
            if (v != im.lngMeasure)
                addWrite(p, ctls::optmm.name, v, WriteCheck::Lenient);
        } else {
            const int v = o(ctls::optHantei).isSelected(0) ? 0 : 1;
            if (v != im.lngIntensityMode)
                addWrite(p, ctls::optHantei.name, v, WriteCheck::Lenient,
                         {.sensingMode = true, .oldMode = im.lngIntensityMode});
        }
    };
    auto enzan = [&] {
        // Nothing selected is written as 0.
        const int v = std::max(o(ctls::optEnzan).selected(), 0);
        if (v != im.lngCalculationFunction)
            addWrite(p, ctls::optEnzan.name, v, WriteCheck::Lenient);
        if (o(ctls::optEnzan).isSelected(3)) {
            // The thickness is scaled by the image's factor, with a factor of 0 taken as 1. For
            // example, text 2.5 with factor 100 writes 250. It is written whenever choice 3 is
            // selected, changed or not.
            const double factor = im.dblThickFactor != 0 ? im.dblThickFactor : 1;
            addWrite(p, ctls::txtEnzanThick.name, text(ctls::txtEnzanThick) * factor, WriteCheck::Strict);
        }
    };
    if (measureGroups(ty) == MeasureGroups::ComparisonChoice) {
        // The comparison choice is written whether or not it differs from the image.
        addWrite(p, ctls::optComparison.name, o(ctls::optComparison).isSelected(0) ? 0 : 1, WriteCheck::Strict);
        if (o(ctls::optComparison).isSelected(1))
            addWrite(p, ctls::txtCutters.name, text(ctls::txtCutters), WriteCheck::Strict);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationOrComparison) {
        sensing();
        const OptionGroup& b2 = o(ctls::optBibun2);
        const OptionGroup& h = o(ctls::optHikaku);
        // Differentiation choice 0 gives 2 when comparison choice 2 is selected and 0 otherwise,
        // choice 1 gives 1, and no selection leaves 2.
        int v = 2;
        if (b2.isSelected(0))
            v = h.isSelected(2) ? 2 : 0;
        else if (b2.isSelected(1))
            v = 1;
        if (v != im.lngDifferentialFunction)
            addWrite(p, ctls::optBibun2.name, v, WriteCheck::Lenient);
        if (b2.isSelected(1))
            addWrite(p, ctls::txtBibun2.name, text(ctls::txtBibun2), WriteCheck::Lenient);
        if (h.isSelected(2))
            addWrite(p, ctls::txtCutters2.name, text(ctls::txtCutters2), WriteCheck::Lenient);
    }
    if (measureGroups(ty) == MeasureGroups::ScaleAndSpan) {
        const int v = o(ctls::optScale).isSelected(1) ? 1 : 0;
        if (v != im.lngScaleTurnOver)
            addWrite(p, ctls::optScale.name, v, WriteCheck::Lenient);
        const double span = text(ctls::txtSpan);
        if (span != im.dblSpan)
            addWrite(p, ctls::txtSpan.name, span * im.dblSpanFactor + 32768, WriteCheck::Strict);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationChoice) {
        const OptionGroup& b2 = o(ctls::optBibun2);
        // No selection counts as 2.
        const int v = b2.isSelected(0) ? 0 : b2.isSelected(1) ? 1 : 2;
        if (v != im.lngDifferentialFunction)
            addWrite(p, ctls::optBibun2.name, v, WriteCheck::Lenient);
        if (b2.isSelected(1))
            addWrite(p, ctls::txtBibun2.name, text(ctls::txtBibun2), WriteCheck::Lenient);
    }
    if (kMeasurePage.of(ty).writesCalculation)
        enzan();
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff)
        sensing();
    // Only a value of the Average list (or the image's own) is ever written.
    if (model_.averageTextListed()) {
        const double average = number(combo().text.trimmed());
        if (average != im.lngAverage)
            addWrite(p, ctls::cmbResponce.name, average, WriteCheck::Strict);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        const int v = o(ctls::optBibun).isSelected(0) ? 0 : 1;
        if (v != im.lngDifferentialFunction)
            addWrite(p, ctls::optBibun.name, v, WriteCheck::Lenient);
        if (!o(ctls::optBibun).isSelected(0))
            addWrite(p, ctls::txtBibun.name, text(ctls::txtBibun), WriteCheck::Lenient);
    }
    if (lnk::ampTypeRow(ty).airParticle) {
        const double meas = text(ctls::txtMeasTime);
        if (meas != im.intMeasTime)
            addWrite(p, ctls::txtMeasTime.name, meas, WriteCheck::Strict);
        const int v = o(ctls::optStandard).selected();
        // No selected standard is written as 0.
        if (v != im.intCleanStandard)
            addWrite(p, ctls::optStandard.name, std::max(v, 0), WriteCheck::Strict);
    }
    const bool sensingShown = settingsFacts(ty).sensingMode;
    // A changed sensing mode, away from or between modes 0 and 1, asks for all settings to be read
    // back after the write.
    if (sensingShown && im.lngIntensityMode != 2 && !o(ctls::optHantei).isSelected(im.lngIntensityMode))
        p.readBack = ReadBack::AllSettings;
    return p;
}

// --- Offline store -----------------------------------------------------------------------------

void MeasurePage::store()
{
    typParamImage& im = img();
    const int ty = type();
    auto text = [this](TxtName box) { return number(t(box).text); };
    auto whole = [&](TxtName box) { return plat::vbCLngOrThrow(text(box)); };
    if (settingsFacts(ty).sensingMode) {
        // In mode 2 only the measure code is stored. The mode itself is not touched here.
        if (im.lngIntensityMode == 2) {
            im.lngMeasure = measureCode();
        } else if (o(ctls::optHantei).isSelected(0)) {
            im.lngIntensityMode = 0;
        } else {
            im.lngIntensityMode = 1;
            // Choosing mode 1 also zeroes lngSubdisplayFunction.
            im.lngSubdisplayFunction = 0;
        }
    }
    if (model_.averageTextListed())
        im.lngAverage = plat::vbCLngOrThrow(number(combo().text.trimmed()));
    if (measureGroups(ty) == MeasureGroups::ComparisonChoice) {
        im.lngDifferentialFunction = o(ctls::optComparison).isSelected(0) ? 0 : 1;
        if (o(ctls::optComparison).isSelected(1))
            im.lngCutters = whole(ctls::txtCutters);
    }
    if (kMeasurePage.of(ty).writesCalculation) {
        // The hidden two-sensor operation keeps its value unless a choice is shown.
        const OptionGroup& e = o(ctls::optEnzan);
        if (e.selected() != -1)
            im.lngCalculationFunction = e.selected();
        if (e.isSelected(3))
            im.dblCalculationThick = text(ctls::txtEnzanThick);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationOrComparison) {
        // Code 1 when differentiation choice 1 is selected, and comparison choice 2 overrides it
        // with code 2. The matching count or cutters are stored only for the selected choice.
        int v = 0;
        if (o(ctls::optBibun2).isSelected(1)) {
            im.lngDifferentialCount = whole(ctls::txtBibun2);
            v = 1;
        }
        if (o(ctls::optHikaku).isSelected(2)) {
            im.lngCutters = whole(ctls::txtCutters2);
            v = 2;
        }
        im.lngDifferentialFunction = v;
        // Re-runs the enabling so the controls agree with the code just stored.
        enableDifferentiationChoices(v);
    }
    if (measureGroups(ty) == MeasureGroups::ScaleAndSpan) {
        im.lngScaleTurnOver = o(ctls::optScale).isSelected(1) ? 1 : 0;
        im.dblSpan = text(ctls::txtSpan);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationChoice) {
        const OptionGroup& b2 = o(ctls::optBibun2);
        // No selection stores 2, as write does.
        im.lngDifferentialFunction = b2.isSelected(0) ? 0 : b2.isSelected(1) ? 1 : 2;
        if (b2.isSelected(1))
            im.lngDifferentialCount = whole(ctls::txtBibun2);
    }
    if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
        if (o(ctls::optBibun).isSelected(0)) {
            im.lngDifferentialFunction = 0;
        } else {
            im.lngDifferentialFunction = 1;
            im.lngDifferentialCount = whole(ctls::txtBibun);
        }
    }
    if (lnk::ampTypeRow(ty).airParticle) {
        im.intMeasTime = plat::vbCIntOrThrow(text(ctls::txtMeasTime));
        // With no standard selected the stored standard is kept.
        if (o(ctls::optStandard).selected() != -1)
            im.intCleanStandard = static_cast<int16_t>(o(ctls::optStandard).selected());
    }
}

// --- Current Settings rows ------------------------------------------------------------------------

std::vector<ListRow> MeasurePage::rows() const
{
    const typParamImage& im = img();
    const int ty = type();
    std::vector<ListRow> rows;
    // The Average row shows the stored value with the ms caption. It counts as unchanged only when
    // the typed text is a number equal to the stored Average.
    auto averageRow = [&] {
        ListRow r{text(1014), numText(im.lngAverage) + caption(ctls::lblResponceMs.str()), true};
        const QString typed = combo().text.trimmed();
        r.unchanged = isNumber(typed) && number(typed) == im.lngAverage;
        return r;
    };
    // Types the count does not apply to get an empty row. The typed count is rounded half-even
    // before comparing, so 2.5 compares as 2, and text that is not a number counts as unchanged.
    auto countRow = [&](CtlName unit, TxtName box, bool applies) {
        if (!applies)
            return ListRow{};
        ListRow r{QString(), numText(im.lngDifferentialCount) + caption(unit.str()), true};
        const QString& typed = t(box).text;
        r.unchanged = !isNumber(typed) || plat::vbRoundHalfEven(number(typed)).value_or(0) == im.lngDifferentialCount;
        return r;
    };
    // Rows are chosen by type number, not by measure group, and a type missing from the switch
    // gets no rows.
    switch (ty) {
    case 0:
    case 2: {
        // In mode 2 the row shows the measure mode text built from lngMeasure instead of the
        // two-way choice.
        if (im.lngIntensityMode == 2)
            rows.push_back(ListRow{text(751), measureModeText(im.lngMeasure, [this](long id) { return text(id); }), true});
        else
            rows.push_back(optionRow(599, ctls::optHantei.str(), im.lngIntensityMode));
        rows.push_back(averageRow());
        if (measureGroups(ty) == MeasureGroups::DifferentiationOnOff) {
            rows.push_back(optionRow(605, ctls::optBibun.str(), im.lngDifferentialFunction));
            rows.push_back(countRow(ctls::lblBibun, ctls::txtBibun, im.lngDifferentialFunction != 0));
        } else {
            const int v = im.lngDifferentialFunction;
            const OptionGroup& b2 = o(ctls::optBibun2);
            // The value is the caption of the button whose index equals the code, hidden buttons
            // included, or the bare number when no such button exists.
            ListRow r{text(605), b2.hasIndex(v) ? caption(QStringLiteral("optBibun2(%1)").arg(v)) : numText(v), true};
            r.unchanged = ((v == 0 || v == 2) && b2.isSelected(0)) || (v == 1 && b2.isSelected(1));
            rows.push_back(r);
            rows.push_back(countRow(ctls::lblBibun2, ctls::txtBibun2, v == 1));
            const OptionGroup& h = o(ctls::optHikaku);
            ListRow c4{text(1089), h.hasIndex(v) ? caption(QStringLiteral("optHikaku(%1)").arg(v)) : numText(v), true};
            c4.unchanged = ((v == 0 || v == 1) && h.isSelected(0)) || (v == 2 && h.isSelected(2));
            rows.push_back(c4);
        }
        break;
    }
    case 1: {
        rows.push_back(averageRow());
        rows.push_back(optionRow(1089, ctls::optComparison.str(), im.lngDifferentialFunction));
        if (o(ctls::optComparison).isSelected(1)) {
            const QString& typed = t(ctls::txtCutters).text;
            // The cutters row carries no label and no value, only whether the typed cutters equal
            // the stored ones. With comparison choice 0 an empty row keeps the row count the same.
            rows.push_back(ListRow{QString(), QString(), isNumber(typed) && number(typed) == im.lngCutters});
        } else {
            rows.push_back(ListRow{});
        }
        break;
    }
    case 4:
        rows.push_back(averageRow());
        rows.push_back(optionRow(605, ctls::optBibun2.str(), im.lngDifferentialFunction));
        rows.push_back(countRow(ctls::lblBibun2, ctls::txtBibun2, im.lngDifferentialFunction == 1));
        break;
    case 5:
        rows.push_back(averageRow());
        break;
    case 3:
        // The scale type lists turn-over, Average and span. Type 6 below lists measuring time,
        // Average and standard.
        rows.push_back(optionRow(709, ctls::optScale.str(), im.lngScaleTurnOver));
        rows.push_back(averageRow());
        rows.push_back(numberRow(1092, im.dblSpan, ctls::Label5.str(), ctls::txtSpan.str()));
        break;
    case 6:
        rows.push_back(numberRow(961, im.intMeasTime, ctls::lblMeasTime.str(), ctls::txtMeasTime.str()));
        rows.push_back(averageRow());
        rows.push_back(optionRow(963, ctls::optStandard.str(), im.intCleanStandard));
        break;
    default:
        break;
    }
    return rows;
}

} // namespace cfgscr
