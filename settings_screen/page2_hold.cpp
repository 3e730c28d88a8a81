// Page 2 of the settings window: hold, trigger kind and levels, trigger direction of the
// distance amplifier, delay hold, and the peak hold of the air-particle amplifier.
#include "frame/core/common_helpers.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"
#include "settings_screen/latin1_text.h"

namespace cfgscr {

namespace {
// Levels of the distance amplifier go to the device as hundredths.
constexpr double kLevelScale = 100;
} // namespace

// Page 2: layout() is subLayoutTab2, write() fnkWriteTab2, store() fnkStoreTab2.
class HoldPage final : public CfgModelPage {
public:
    explicit HoldPage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void layout() override;
    void arrange() override;
    // Reads group 2, index 0, and returns readGroup's result.
    bool load() override { return readGroup(2, 0); }
    bool changed() const override;
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    std::vector<ListRow> rows() const override;

private:
    // Shows the stored delay time and delay sample time when on; otherwise empties both boxes.
    void fillDelay(bool on);
    // Shows or empties the high and low direction-level boxes independently.
    void fillLevels(bool high, bool low);
    // The directional-trigger level checks, used by check().
    std::optional<CheckFailure> directionLevels() const;
    void clickHold(int i);
    void clickTriga(int i);
    void clickTriga2(int i);
    void clickDirTriga(int i);
    void clickDhirei(int i);
};

// The peak-hold click marks row 0, because on the air-particle page rows() lists only the peak
// hold.
HoldPage::HoldPage(CfgModel& model) : CfgModelPage(model)
{
    o(ctls::optHold).onClick = [this](int i) { clickHold(i); };
    o(ctls::optTriga).onClick = [this](int i) { clickTriga(i); };
    o(ctls::optTriga2).onClick = [this](int i) { clickTriga2(i); };
    o(ctls::optDirTriga).onClick = [this](int i) { clickDirTriga(i); };
    o(ctls::optDhirei).onClick = [this](int i) { clickDhirei(i); };
    o(ctls::optPeakHold).onClick = [this](int i) { mark(0, i != img().intPeakHold); };
}

std::unique_ptr<SettingsPage> makeHoldPage(CfgModel& model)
{
    return std::make_unique<HoldPage>(model);
}

// Always fills or clears both delay boxes together from the image, never from the other boxes.
void HoldPage::fillDelay(bool on)
{
    if (on) {
        fill(ctls::txtDhireiTime.str(), numText(img().lngDelayTime));
        fill(ctls::txtDhireiSumple.str(), numText(img().lngDelaySampleTime));
    } else {
        clearBox(ctls::txtDhireiTime.str());
        clearBox(ctls::txtDhireiSumple.str());
    }
}

// Each level box is filled from its own stored level or cleared; the two flags never interact.
void HoldPage::fillLevels(bool high, bool low)
{
    if (high)
        fill(ctls::txtDirTriga_High.str(), numText(img().dblSelfTriggerLevelHigh));
    else
        clearBox(ctls::txtDirTriga_High.str());
    if (low)
        fill(ctls::txtDirTriga_Low.str(), numText(img().dblSelfTriggerLevelLow));
    else
        clearBox(ctls::txtDirTriga_Low.str());
}

// The eight hold options sit in two columns of four: i/4 picks a column 1620 apart and i%4 a row
// 240 apart, so option 5 lands at 1740, 480. frmTriga and frmTriga2 share the place at 3600,120,
// with frmDirTriga below frmTriga2. fraPeakHold shares Frame2's corner and starts hidden.
void HoldPage::build(PageBuilder& b) const
{
    b.frame(ctls::Frame2, ctls::fraSettei_2, 120, 120, kHoldFrameWidth, 1815);
    for (int i = 0; i < 8; ++i)
        b.option(ctls::optHold, i, ctls::Frame2, 120 + (i / 4) * 1620, 240 + (i % 4) * 240, 1580, 240);
    b.field(ctls::Frame2, ctls::lblSelftrg, ctls::txtSelftrg, ctls::updSelftrig, ctls::lblSelftrgmm, 120, 1230, 1860, 900, 400);
    b.frame(ctls::frmTriga, ctls::fraSettei_2, 3600, 120, kTriggerFrameWidth, 1680);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optTriga, i, ctls::frmTriga, 120, 270 + i * 240, 3000, 240);
    b.field(ctls::frmTriga, ctls::lblTriga, ctls::txtTriga, ctls::UpTriga, ctls::lblTrigaTan, 120, 990, 2400, 1000, 800);
    b.field(ctls::frmTriga, ctls::lblSelfTrigHis, ctls::txtSelfTrigHis, ctls::updSelfTrigHis, ctls::lblSelfTrigHisMM, 120, 1320, 2400, 1000, 800);
    b.frame(ctls::frmTriga2, ctls::fraSettei_2, 3600, 120, kTriggerFrameWidth, 720);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optTriga2, i, ctls::frmTriga2, 120 + i * 1440, 330, 1400, 255);
    b.frame(ctls::frmDirTriga, ctls::fraSettei_2, 3600, 900, kTriggerFrameWidth, 1320);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optDirTriga, i, ctls::frmDirTriga, 120 + i * 1440, 270, 1400, 255);
    b.field(ctls::frmDirTriga, ctls::lblDirTriga_High, ctls::txtDirTriga_High, ctls::UpDirTriga_High, ctls::lblDirTrigaTan_High, 120, 600, 2520, 1000, 400);
    b.field(ctls::frmDirTriga, ctls::lblDirTriga_Low, ctls::txtDirTriga_Low, ctls::UpDirTriga_Low, ctls::lblDirTrigaTan_Low, 120, 930, 2520, 1000, 400);
    b.frame(ctls::frmDhirei, ctls::fraSettei_2, 120, 2400, 8160, 1080);
    b.option(ctls::optDhirei, 0, ctls::frmDhirei, 240, 300, 1000, 255);
    b.option(ctls::optDhirei, 1, ctls::frmDhirei, 240, 600, 1000, 255);
    b.field(ctls::frmDhirei, ctls::lblDhireiTime, ctls::txtDhireiTime, ctls::UplDhireiTime, ctls::lblDhireiTimeTan, 1440, 300, 3840, 1000, 600);
    b.field(ctls::frmDhirei, ctls::lblDhireiSumple, ctls::txtDhireiSumple, ctls::UplDhireiSumple, ctls::lblDhireiSumpleTan, 1440, 630, 3840, 1000, 600);
    b.frame(ctls::fraPeakHold, ctls::fraSettei_2, 120, 120, 3360, 840);
    b.option(ctls::optPeakHold, 0, ctls::fraPeakHold, 240, 270, 1200, 255);
    b.option(ctls::optPeakHold, 1, ctls::fraPeakHold, 240, 540, 1200, 255);
    b.hide(ctls::fraPeakHold);
}

// Sets the per-type hold-frame height and hold option 6. Directional types get the trigger-2 and
// direction frames; the others show frmTriga as the table says. The delay frame follows the table
// except for the hold-code-choice form.
void HoldPage::arrange()
{
    const int ty = type();
    const FrameArrangement& frames = kFrameArrangement.of(ty);
    c(ctls::Frame2).height = settingsFacts(ty).holdFrameHeight;
    o(ctls::optHold).button(6).show(frames.holdChoice6);
    if (triggerForm(ty) == TriggerForm::Directional) {
        c(ctls::frmTriga2).show();
        c(ctls::frmDirTriga).show();
    } else {
        c(ctls::frmTriga).show(frames.trigger);
    }
    if (triggerForm(ty) != TriggerForm::HoldCodeChoice)
        c(ctls::frmDhirei).show(frames.delay);
}

void HoldPage::layout()
{
    const typParamImage& im = img();
    const int ty = type();
    OptionGroup& hold = o(ctls::optHold);
    // The hold frame an air-particle channel hid comes back, and the Click of the hold
    // opens or closes the trigger and delay even when the hold shown before (for a
    // channel of another type) was the same.
    c(ctls::Frame2).show();
    // All eight hold options and every trigger and delay frame are shown first; the branches at
    // the end then hide what this type lacks.
    for (int i = 0; i <= 7; ++i)
        hold.button(i).show();
    for (CtlName n : std::initializer_list<CtlName>{ctls::frmTriga, ctls::frmTriga2, ctls::frmDirTriga, ctls::frmDhirei})
        c(n).show();
    c(ctls::fraPeakHold).hide();
    hold.clear();
    hold.select(im.lngHold);
    o(ctls::optPeakHold).select(im.intPeakHold);
    // Selects the stored delay choice and sets both units to ms. The delay boxes are filled only
    // when delay is on and hold option 0 is not selected.
    auto delay = [&] {
        o(ctls::optDhirei).select(im.lngDelayHold);
        c(ctls::lblDhireiTimeTan).setCaption(S("ms"));
        c(ctls::lblDhireiSumpleTan).setCaption(S("ms"));
        fillDelay(o(ctls::optDhirei).isSelected(1) && !hold.isSelected(0));
    };
    // Both level boxes are filled at first whenever the trigger and hold are on. The directional
    // branch below narrows them to the stored direction.
    if (triggerForm(ty) == TriggerForm::Directional) {
        o(ctls::optTriga2).select(im.lngTrigger);
        o(ctls::optDirTriga).select(im.lngTriggerDirection);
        const bool off = o(ctls::optTriga2).isSelected(0) || hold.isSelected(0);
        fillLevels(!off, !off);
        delay();
    }
    // Level and hysteresis are filled only for trigger choice 1 or 2 with a hold other than 0.
    if (kHoldPage.of(ty).triggerChoice()) {
        o(ctls::optTriga).select(im.lngTrigger);
        t(ctls::txtTriga).text.clear();
        c(ctls::lblTrigaTan).setCaption(text(200));
        // The hysteresis unit as well: a channel shown before in intensity mode left it blank.
        c(ctls::lblSelfTrigHisMM).setCaption(text(200));
        if ((o(ctls::optTriga).isSelected(1) || o(ctls::optTriga).isSelected(2)) && !hold.isSelected(0)) {
            fill(ctls::txtTriga.str(), numText(im.dblSelfTriggerLevel));
            fill(ctls::txtSelfTrigHis.str(), numText(im.dblSelfTriggerHysteresis));
        } else {
            clearBox(ctls::txtTriga.str());
            clearBox(ctls::txtSelfTrigHis.str());
        }
        // These types also show the delay group. Their level units are "mm", or blank in intensity
        // mode, replacing the text(200) captions set just above.
        if (kHoldPage.of(ty).delayBesideChoice) {
            delay();
            const QString unit = im.lngIntensityMode != 0 ? QString() : S("mm");
            c(ctls::lblSelfTrigHisMM).setCaption(unit);
            c(ctls::lblTrigaTan).setCaption(unit);
        }
    }
    // The own self-trigger level follows the stored hold, not the selection, and is filled only
    // for holds 5 and 6.
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel) {
        t(ctls::txtSelftrg).text.clear();
        c(ctls::lblSelftrgmm).setCaption(im.lngIntensityMode != 0 ? QString() : (text(200)));
        if (im.lngHold == 5 || im.lngHold == 6)
            fill(ctls::txtSelftrg.str(), numText(im.dblSelfTriggerLevel));
        else
            clearBox(ctls::txtSelftrg.str());
    }
    // Option 7 is hidden by default; only the directional branch shows it again.
    hold.button(7).hide();
    c(ctls::Frame2).height = settingsFacts(ty).holdFrameHeight;
    // The final visibility is decided in this order: delay-beside-choice types, hold-code-choice,
    // directional, air-particle, and then every remaining type, which gets no trigger or delay
    // frame.
    if (kHoldPage.of(ty).delayBesideChoice) {
        hold.button(6).hide();
        c(ctls::frmTriga).show();
        c(ctls::frmDhirei).show();
        c(ctls::frmTriga2).hide();
        c(ctls::frmDirTriga).hide();
        // The comparison group is usable only while the stored hold is not 0.
        const bool on = im.lngHold != 0;
        c(ctls::frmComparison).enable(on);
        o(ctls::optComparison).enableAll(on);
    } else if (triggerForm(ty) == TriggerForm::HoldCodeChoice) {
        c(ctls::frmTriga).show();
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmTriga2, ctls::frmDirTriga, ctls::frmDhirei})
            c(n).hide();
        // The hold-code-choice form keeps the trigger frame for its level and hysteresis boxes but
        // hides the three trigger choices. Those boxes are filled only for a stored hold of 5 or
        // 6.
        for (int i = 0; i <= 2; ++i)
            o(ctls::optTriga).button(i).hide();
        clearBox(ctls::txtTriga.str());
        clearBox(ctls::txtSelfTrigHis.str());
        if (im.lngHold == 5 || im.lngHold == 6) {
            fill(ctls::txtTriga.str(), numText(im.dblSelfTriggerLevel));
            fill(ctls::txtSelfTrigHis.str(), numText(im.dblSelfTriggerHysteresis));
        }
    } else if (triggerForm(ty) == TriggerForm::Directional) {
        hold.button(6).show();
        hold.button(7).show();
        c(ctls::frmTriga2).show();
        c(ctls::frmDirTriga).show();
        c(ctls::frmDhirei).show();
        c(ctls::frmTriga).hide();
        fillLevels(false, false);
        // Direction 0 fills only the low box, 1 only the high box and 2 both. For example, a
        // stored direction of 1 gives fillLevels(true, false).
        if (im.lngHold != 0 && o(ctls::optTriga2).isSelected(1)) {
            const int d = im.lngTriggerDirection;
            fillLevels(d == 1 || d == 2, d == 0 || d == 2);
        }
    } else if (lnk::ampTypeRow(ty).airParticle) {
        for (CtlName n : std::initializer_list<CtlName>{ctls::Frame2, ctls::frmTriga, ctls::frmTriga2, ctls::frmDirTriga, ctls::frmDhirei})
            c(n).hide();
        c(ctls::fraPeakHold).show();
        // Same rule as on page 1: subtype 0, or a channel index outside the table, keeps the peak
        // hold and this page's buttons enabled.
        const bool s0 = image().gIntCurCh >= 0 && static_cast<size_t>(image().gIntCurCh) < gAryAmpSubType.size()
                            ? gAryAmpSubType[image().gIntCurCh] == 0
                            : true;
        for (CtlName n : std::initializer_list<CtlName>{ctls::fraPeakHold, ctls::cmdSettei_2, ctls::cmdCancel_2})
            c(n).enable(s0);
        o(ctls::optPeakHold).enableAll(s0);
    } else {
        hold.button(6).show();
        for (CtlName n : std::initializer_list<CtlName>{ctls::frmTriga, ctls::frmTriga2, ctls::frmDirTriga, ctls::frmDhirei})
            c(n).hide();
    }
}

// --- Click handling --------------------------------------------------------------------------

void HoldPage::clickHold(int i)
{
    const typParamImage& im = img();
    const int ty = type();
    // Holds 5 and above fill the own self-trigger box with the stored level; lower holds empty it.
    if (i < 5)
        clearBox(ctls::txtSelftrg.str());
    else
        fill(ctls::txtSelftrg.str(), numText(im.dblSelfTriggerLevel));
    // Direction choices are disabled up front. Only the directional branch re-enables them, and
    // only when trigger choice 1 is selected.
    o(ctls::optDirTriga).enableAll(false);
    // Hold 0 resets the trigger and delay choices to their stored values, then disables and clears
    // them. Any other hold enables them and refills the boxes for whatever choice is now selected.
    if (kHoldPage.of(ty).delayBesideChoice) {
        if (i != 0) {
            c(ctls::frmTriga).enable();
            o(ctls::optTriga).enableAll(true);
            if (!o(ctls::optTriga).isSelected(0)) {
                fill(ctls::txtTriga.str(), numText(im.dblSelfTriggerLevel));
                fill(ctls::txtSelfTrigHis.str(), numText(im.dblSelfTriggerHysteresis));
            }
            c(ctls::frmDhirei).enable();
            o(ctls::optDhirei).enableAll(true);
            if (o(ctls::optDhirei).isSelected(1))
                fillDelay(true);
        } else {
            o(ctls::optTriga).select(im.lngTrigger);
            c(ctls::frmTriga).disable();
            o(ctls::optTriga).enableAll(false);
            clearBox(ctls::txtTriga.str());
            clearBox(ctls::txtSelfTrigHis.str());
            o(ctls::optDhirei).select(im.lngDelayHold);
            c(ctls::frmDhirei).disable();
            o(ctls::optDhirei).enableAll(false);
            fillDelay(false);
        }
    }
    // For this form rows 1 and 2, the level and hysteresis, start unmarked. The boxes are enabled
    // and refilled only for holds 5 and 6.
    if (triggerForm(ty) == TriggerForm::HoldCodeChoice) {
        mark(1, false);
        mark(2, false);
        if (i == 5 || i == 6) {
            c(ctls::frmTriga).enable();
            fill(ctls::txtTriga.str(), numText(im.dblSelfTriggerLevel));
            fill(ctls::txtSelfTrigHis.str(), numText(im.dblSelfTriggerHysteresis));
        } else {
            c(ctls::frmTriga).disable();
            clearBox(ctls::txtTriga.str());
            clearBox(ctls::txtSelfTrigHis.str());
        }
    }
    if (triggerForm(ty) == TriggerForm::Directional) {
        OptionGroup& trig = o(ctls::optTriga2);
        OptionGroup& dir = o(ctls::optDirTriga);
        // A nonzero hold enables trigger buttons 0 and 1, and the direction only for trigger 1.
        // Levels are then refilled for the selected direction. Hold 0 restores the stored trigger
        // and direction, disables everything, hides trigger button 2 and clears the levels and
        // delay.
        if (i != 0) {
            c(ctls::frmTriga2).enable();
            trig.button(0).enable();
            trig.button(1).enable();
            if (trig.isSelected(1)) {
                c(ctls::frmDirTriga).enable();
                dir.enableAll(true);
            }
            if (!trig.isSelected(0))
                fillLevels(dir.isSelected(1) || dir.isSelected(2), dir.isSelected(0) || dir.isSelected(2));
            c(ctls::frmDhirei).enable();
            o(ctls::optDhirei).enableAll(true);
            if (o(ctls::optDhirei).isSelected(1))
                fillDelay(true);
        } else {
            trig.select(im.lngTrigger);
            c(ctls::frmTriga2).disable();
            dir.select(im.lngTriggerDirection);
            c(ctls::frmDirTriga).disable();
            trig.button(0).disable();
            trig.button(1).disable();
            trig.button(2).hide();
            dir.enableAll(false);
            fillLevels(false, false);
            o(ctls::optDhirei).select(im.lngDelayHold);
            c(ctls::frmDhirei).disable();
            o(ctls::optDhirei).enableAll(false);
            fillDelay(false);
        }
    }
    // Row 0 tracks the hold. For the own-level form, row 1 is marked only for holds 5 and 6 whose
    // box differs from the stored level.
    mark(0, i != im.lngHold);
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel)
        mark(1, (i == 5 || i == 6) && t(ctls::txtSelftrg).text != numText(im.dblSelfTriggerLevel));
}

// Rows 1 to 3 are the trigger choice, level and hysteresis, as rows() lists them for types 1, 2
// and 5. Choice 0 empties both boxes and unmarks their rows.
void HoldPage::clickTriga(int i)
{
    const typParamImage& im = img();
    if (i != 0) {
        fill(ctls::txtTriga.str(), numText(im.dblSelfTriggerLevel));
        fill(ctls::txtSelfTrigHis.str(), numText(im.dblSelfTriggerHysteresis));
    } else {
        clearBox(ctls::txtTriga.str());
        clearBox(ctls::txtSelfTrigHis.str());
    }
    mark(1, i != im.lngTrigger);
    if (i == 0) {
        mark(2, false);
        mark(3, false);
    } else {
        markText(2, ctls::txtTriga.str(), im.dblSelfTriggerLevel);
        markText(3, ctls::txtSelfTrigHis.str(), im.dblSelfTriggerHysteresis);
    }
}

// Each click resets the direction to the stored value d. Rows 1 to 4 are trigger, direction, high
// and low, as rows() lists them for type 4.
void HoldPage::clickTriga2(int i)
{
    const typParamImage& im = img();
    OptionGroup& dir = o(ctls::optDirTriga);
    const int d = im.lngTriggerDirection;
    dir.enableAll(false);
    if (i != 0) {
        dir.enableAll(true);
        c(ctls::frmDirTriga).enable();
        dir.select(d);
        // The low box is filled for every stored direction except 1. For example, d = 0 fills only
        // the low box and d = 2 fills both.
        fillLevels(d == 1 || d == 2, d != 1);
    } else {
        c(ctls::frmDirTriga).disable();
        dir.select(d);
        fillLevels(false, false);
    }
    mark(1, i != im.lngTrigger);
    if (i == 0) {
        mark(2, false);
        mark(3, false);
        mark(4, false);
        return;
    }
    // The direction was just reselected to d, so this row is marked only if that selection did not
    // take.
    mark(2, !dir.isSelected(d));
    if (d == 1 || d == 2)
        markText(3, ctls::txtDirTriga_High.str(), im.dblSelfTriggerLevelHigh);
    else
        mark(3, false);
    if (d == 0 || d == 2)
        markText(4, ctls::txtDirTriga_Low.str(), im.dblSelfTriggerLevelLow);
    else
        mark(4, false);
}

void HoldPage::clickDirTriga(int i)
{
    const typParamImage& im = img();
    // Uses the same mapping as layout(), but with the clicked direction: 0 gives low only, 1 high
    // only, 2 both.
    fillLevels(i == 1 || i == 2, i == 0 || i == 2);
    mark(2, i != im.lngTriggerDirection);
    if (i == 1 || i == 2)
        markText(3, ctls::txtDirTriga_High.str(), im.dblSelfTriggerLevelHigh);
    else
        mark(3, false);
    if (i == 0 || i == 2)
        markText(4, ctls::txtDirTriga_Low.str(), im.dblSelfTriggerLevelLow);
    else
        mark(4, false);
}

void HoldPage::clickDhirei(int i)
{
    const typParamImage& im = img();
    fillDelay(i != 0);
    // delayRow has to match where rows() places the delay rows, for example index 4 for types 1, 2
    // and 5 and index 5 for type 4. The time and sample rows follow it.
    const int base = kHoldPage.of(type()).delayRow;
    mark(base, i != im.lngDelayHold);
    if (i == 0) {
        mark(base + 1, false);
        mark(base + 2, false);
    } else {
        markText(base + 1, ctls::txtDhireiTime.str(), im.lngDelayTime);
        markText(base + 2, ctls::txtDhireiSumple.str(), im.lngDelaySampleTime);
    }
}

// --- Check -----------------------------------------------------------------------------------

std::optional<CheckFailure> HoldPage::check()
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(ctls::optHold);
    // Decimals and the range format come from the point code lngPoint. Device limits are divided
    // by the point factor; for example, a factor of 100 turns -19999..59999 into -199.99..599.99.
    const long code = im.lngPoint;
    const int decimals = decimalsOfCode(code);
    const double factor = im.dblPointFactor;
    std::optional<CheckFailure> f;
    // Checks the level first and then the hysteresis, which must lie between 0 and the same upper
    // limit.
    auto levels = [&]() -> std::optional<CheckFailure> {
        std::optional<CheckFailure> r;
        if ((r = standardCheck(ctls::txtTriga.str(), t(ctls::txtTriga).text,
                               codeRange(lnk::divideByFactor(-19999, factor), lnk::divideByFactor(59999, factor), code),
                               decimals)))
            return r;
        return standardCheck(ctls::txtSelfTrigHis.str(), t(ctls::txtSelfTrigHis).text,
                             codeRange(0, lnk::divideByFactor(59999, factor), code), decimals);
    };
    // Skipped when hold is 0 or delay is off. Otherwise both delay values must be whole numbers in
    // 0..5999.
    auto delay = [&]() -> std::optional<CheckFailure> {
        if (hold.isSelected(0) || !o(ctls::optDhirei).isSelected(1))
            return std::nullopt;
        std::optional<CheckFailure> r;
        if ((r = wholeCheck(ctls::txtDhireiTime.str(), t(ctls::txtDhireiTime).text, plainRange(0, 5999))))
            return r;
        return wholeCheck(ctls::txtDhireiSumple.str(), t(ctls::txtDhireiSumple).text, plainRange(0, 5999));
    };
    // The own-level form checks only its self-trigger level, within the image's range. A failure
    // puts the stored level back in the box.
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel) {
        if (t(ctls::txtSelftrg).enabled
            && (f = standardCheck(ctls::txtSelftrg.str(), t(ctls::txtSelftrg).text, codeRange(im.dblRangeMin, im.dblRangeMax, code),
                                  decimals))) {
            f->restore = true;
            f->restoreText = numText(im.dblSelfTriggerLevel);
            t(ctls::txtSelftrg).text = f->restoreText;
            return f;
        }
        return std::nullopt;
    }
    // Hold-code-choice checks the levels only for holds 5 and 6 and never checks the delay.
    if (triggerForm(ty) == TriggerForm::HoldCodeChoice) {
        if (hold.isSelected(5) || hold.isSelected(6))
            return levels();
        return std::nullopt;
    }
    // Directional levels are checked only with hold and trigger on; the delay check runs in any
    // case.
    if (triggerForm(ty) == TriggerForm::Directional) {
        if (!hold.isSelected(0) && !o(ctls::optTriga2).isSelected(0) && (f = directionLevels()))
            return f;
        return delay();
    }
        if (!hold.isSelected(0) && !o(ctls::optTriga).isSelected(0) && (f = levels()))
            return f;
        return delay();
}

std::optional<CheckFailure> HoldPage::directionLevels() const
{
    const typParamImage& im = img();
    // The high box is checked for directions 1 and 2 and the low box for 0 and 2. Each is first
    // tested with the presence check and then against a range bounded by the other level. That
    // bound is the typed other box for direction 2 and the stored other level for direction 1 or
    // 0.
    const int d = o(ctls::optDirTriga).selected();
    const QString& high = t(ctls::txtDirTriga_High).text;
    const QString& low = t(ctls::txtDirTriga_Low).text;
    auto presence = [](TxtName box, const QString& text) -> std::optional<CheckFailure> {
        return standardCheck(box.str(), text, FieldRange{0, 0, {}, {}, false}, -1);
    };
    std::optional<CheckFailure> f;
    if (d == 1 || d == 2) {
        if ((f = presence(ctls::txtDirTriga_High, high)))
            return f;
        // For example, direction 1 with a stored low level of 10 requires the high level to lie
        // between 10 and 599.99.
        double b = im.dblSelfTriggerLevelLow;
        if (d == 2) {
            if ((f = standardCheck(ctls::txtDirTriga_Low.str(), low, codeRange(-199.99, im.dblSelfTriggerLevelHigh, 2), 2)))
                return f;
            b = number(low);
        }
        if ((f = standardCheck(ctls::txtDirTriga_High.str(), high, codeRange(b, 599.99, 2), 2)))
            return f;
    }
    if (d == 0 || d == 2) {
        if ((f = presence(ctls::txtDirTriga_Low, low)))
            return f;
        double top = im.dblSelfTriggerLevelHigh;
        if (d == 2) {
            if ((f = standardCheck(ctls::txtDirTriga_High.str(), high, codeRange(im.dblSelfTriggerLevelLow, 599.99, 2), 2)))
                return f;
            top = number(high);
        }
        if ((f = standardCheck(ctls::txtDirTriga_Low.str(), low, codeRange(-199.99, top, 2), decimalsOfCode(im.lngPoint))))
            return f;
    }
    return std::nullopt;
}

// --- Change detection ---------------------------------------------------------------------------

bool HoldPage::changed() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(ctls::optHold);
    // Compares by text against the stored value's text, so "5" and "5.0" count as different.
    auto textDiffers = [this](TxtName box, double value) { return t(box).text != numText(value); };
    // The delay choice differs, or, with delay not 0, either delay box differs from its stored
    // value.
    auto delay = [&] {
        bool d = optionDiffers(o(ctls::optDhirei), im.lngDelayHold);
        if (!o(ctls::optDhirei).isSelected(0))
            d = d || textDiffers(ctls::txtDhireiTime, im.lngDelayTime) || textDiffers(ctls::txtDhireiSumple, im.lngDelaySampleTime);
        return d;
    };
    bool changed = false;
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel) {
        changed = optionDiffers(hold, im.lngHold);
        if (hold.isSelected(5) || hold.isSelected(6))
            changed = changed || number(t(ctls::txtSelftrg).text) != im.dblSelfTriggerLevel;
    } else if (triggerForm(ty) == TriggerForm::HoldCodeChoice) {
        // Hold-code-choice counts as changed when holds 5 or 6 have a level or hysteresis that
        // differs. Otherwise only the hold choice is compared.
        if ((hold.isSelected(5) || hold.isSelected(6))
            && (textDiffers(ctls::txtTriga, im.dblSelfTriggerLevel) || textDiffers(ctls::txtSelfTrigHis, im.dblSelfTriggerHysteresis)))
            changed = true;
        else
            changed = optionDiffers(hold, im.lngHold);
    } else if (hold.isSelected(0)) {
            changed = optionDiffers(hold, im.lngHold);
    } else if (triggerForm(ty) == TriggerForm::Directional) {
        bool tt = optionDiffers(o(ctls::optTriga2), im.lngTrigger) || optionDiffers(hold, im.lngHold);
        // With the trigger on, the low box counts except for direction 1 and the high box except
        // for direction 0. The stored direction decides this, not the selected one.
        if (!o(ctls::optTriga2).isSelected(0)) {
            const int d = im.lngTriggerDirection;
            if (d != 1 && textDiffers(ctls::txtDirTriga_Low, im.dblSelfTriggerLevelLow))
                tt = true;
            else if (d != 0 && textDiffers(ctls::txtDirTriga_High, im.dblSelfTriggerLevelHigh))
                tt = true;
            else if (optionDiffers(o(ctls::optDirTriga), d))
                tt = true;
        }
        changed = delay() || tt;
    } else {
        // b is true when both the trigger and the hold match the stored values. Level and
        // hysteresis texts count only while trigger choice 0 is not selected.
        const bool b = !optionDiffers(o(ctls::optTriga), im.lngTrigger) && !optionDiffers(hold, im.lngHold);
        if (o(ctls::optTriga).isSelected(0))
            changed = !b;
        else
            changed = !b || textDiffers(ctls::txtTriga, im.dblSelfTriggerLevel)
                      || textDiffers(ctls::txtSelfTrigHis, im.dblSelfTriggerHysteresis);
        changed = delay() || changed;
    }
    // Peak hold counts only while its frame is shown, which means only on the air-particle page.
    if (c(ctls::fraPeakHold).visible)
        changed = changed || optionDiffers(o(ctls::optPeakHold), im.intPeakHold);
    return changed;
}

// --- Online write ---------------------------------------------------------------------------------

WritePlan HoldPage::write() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(ctls::optHold);
    // A zero point factor counts as 1, so levels are not sent as 0.
    const double factor = im.dblPointFactor != 0 ? im.dblPointFactor : 1;
    auto text = [this](TxtName box) { return number(t(box).text); };
    WritePlan p;
    // No hold selected (-1) counts as 0.
    int v = std::max(hold.selected(), 0);
    if (v != im.lngHold) {
        // After the comparison, hold-code-choice sends holds 5 and 6 as codes 6 and 7; selecting 5
        // writes 6.
        if (triggerForm(ty) == TriggerForm::HoldCodeChoice && (v == 5 || v == 6))
            ++v;
        addWrite(p, ctls::optHold.name, v, WriteCheck::Strict);
    }
    // For these types, with a hold other than 0, the trigger and delay are written every time,
    // changed or not.
    if (kHoldPage.of(ty).writesTrigger && !hold.isSelected(0)) {
        const OptName trigger = triggerForm(ty) == TriggerForm::Directional ? ctls::optTriga2 : ctls::optTriga;
        const int trig = std::max(o(trigger).selected(), 0);
        addWrite(p, trigger.name, trig, WriteCheck::Strict);
        if (trig != 0) {
            if (triggerForm(ty) == TriggerForm::Directional) {
                const OptionGroup& dir = o(ctls::optDirTriga);
                addWrite(p, ctls::optDirTriga.name, std::max(dir.selected(), 0), WriteCheck::Strict);
                if (dir.isSelected(1) || dir.isSelected(2))
                    addWrite(p, ctls::txtDirTriga_High.name, text(ctls::txtDirTriga_High) * kLevelScale, WriteCheck::Strict);
                if (dir.isSelected(0) || dir.isSelected(2))
                    addWrite(p, ctls::txtDirTriga_Low.name, text(ctls::txtDirTriga_Low) * kLevelScale, WriteCheck::Strict);
            } else {
                addWrite(p, ctls::txtTriga.name, text(ctls::txtTriga) * factor, WriteCheck::Strict);
                addWrite(p, ctls::txtSelfTrigHis.name, text(ctls::txtSelfTrigHis) * factor, WriteCheck::Strict);
            }
        }
        const int delayOn = o(ctls::optDhirei).isSelected(1) ? 1 : 0;
        addWrite(p, ctls::optDhirei.name, delayOn, WriteCheck::Strict);
        if (delayOn == 1) {
            addWrite(p, ctls::txtDhireiTime.name, text(ctls::txtDhireiTime), WriteCheck::Strict);
            addWrite(p, ctls::txtDhireiSumple.name, text(ctls::txtDhireiSumple), WriteCheck::Strict);
        }
    }
    // Hold-code-choice writes the level and hysteresis only when their text differs from the
    // stored value. The level write asks for a reread if it fails.
    if (triggerForm(ty) == TriggerForm::HoldCodeChoice && (hold.isSelected(5) || hold.isSelected(6))) {
        if (t(ctls::txtTriga).text != numText(im.dblSelfTriggerLevel))
            addWrite(p, ctls::txtTriga.name, text(ctls::txtTriga) * factor, WriteCheck::Strict, {.rereadOnFailure = true});
        if (t(ctls::txtSelfTrigHis).text != numText(im.dblSelfTriggerHysteresis))
            addWrite(p, ctls::txtSelfTrigHis.name, text(ctls::txtSelfTrigHis) * factor, WriteCheck::Strict);
    }
    // The own-level form sends its self-trigger level for holds 5 and 6, even if unchanged.
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel && (hold.isSelected(5) || hold.isSelected(6)))
        addWrite(p, ctls::txtSelftrg.name, text(ctls::txtSelftrg) * factor, WriteCheck::Strict);
    if (lnk::ampTypeRow(ty).airParticle) {
        const int peak = o(ctls::optPeakHold).selected();
        if (peak != im.intPeakHold)
            addWrite(p, ctls::optPeakHold.name, std::max(peak, 0), WriteCheck::Strict);
    }
    return p;
}

// --- Offline store ------------------------------------------------------------------------------------

void HoldPage::store()
{
    typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(ctls::optHold);
    auto text = [this](TxtName box) { return number(t(box).text); };
    const int v = std::max(hold.selected(), 0);
    if (v != im.lngHold) {
        im.lngHold = v;
        // When a DifferentiationOrComparison type's hold changes to 0, its differential function
        // is reset to 0 as well.
        if (measureGroups(ty) == MeasureGroups::DifferentiationOrComparison && v == 0)
            im.lngDifferentialFunction = 0;
    }
    // With neither delay choice selected, the stored choice stays. The delay times are taken from
    // the boxes whenever the resulting choice is 1.
    auto delay = [&] {
        if (o(ctls::optDhirei).isSelected(1))
            im.lngDelayHold = 1;
        else if (o(ctls::optDhirei).isSelected(0))
            im.lngDelayHold = 0;
        if (im.lngDelayHold == 1) {
            im.lngDelayTime = plat::vbCLngOrThrow(text(ctls::txtDhireiTime));
            im.lngDelaySampleTime = plat::vbCLngOrThrow(text(ctls::txtDhireiSumple));
        }
    };
    // Choice 2 or 1 as selected; no selection counts as 0.
    auto triggerOf = [](const OptionGroup& g) { return g.isSelected(2) ? 2 : g.isSelected(1) ? 1 : 0; };
    if (triggerForm(ty) == TriggerForm::HoldCodeChoice && (hold.isSelected(5) || hold.isSelected(6))) {
        im.dblSelfTriggerLevel = text(ctls::txtTriga);
        im.dblSelfTriggerHysteresis = text(ctls::txtSelfTrigHis);
    }
    if (triggerForm(ty) == TriggerForm::Directional && !hold.isSelected(0)) {
        const OptionGroup& trig = o(ctls::optTriga2);
        const OptionGroup& dir = o(ctls::optDirTriga);
        im.lngTrigger = triggerOf(trig);
        im.lngTriggerDirection = dir.isSelected(2) ? 2 : dir.isSelected(1) ? 1 : 0;
        if (!trig.isSelected(0)) {
            // The high level is kept for directions 1 and 2, the low level for 0 and 2.
            if (im.lngTriggerDirection != 0)
                im.dblSelfTriggerLevelHigh = text(ctls::txtDirTriga_High);
            if (im.lngTriggerDirection != 1)
                im.dblSelfTriggerLevelLow = text(ctls::txtDirTriga_Low);
        }
        delay();
    }
    // Hold-code-choice is left out here; it stored its level and hysteresis above.
    if (kHoldPage.of(ty).triggerChoice() && triggerForm(ty) != TriggerForm::HoldCodeChoice && !hold.isSelected(0)) {
        im.lngTrigger = triggerOf(o(ctls::optTriga));
        if (im.lngTrigger != 0) {
            im.dblSelfTriggerLevel = text(ctls::txtTriga);
            im.dblSelfTriggerHysteresis = text(ctls::txtSelfTrigHis);
        }
        delay();
    }
    if (triggerForm(ty) == TriggerForm::OwnSelfLevel && (hold.isSelected(5) || hold.isSelected(6)))
        im.dblSelfTriggerLevel = text(ctls::txtSelftrg);
    // A peak hold with nothing selected leaves the stored value as it is.
    if (lnk::ampTypeRow(ty).airParticle && o(ctls::optPeakHold).selected() != -1)
        im.intPeakHold = static_cast<int16_t>(o(ctls::optPeakHold).selected());
}

// --- Current Settings rows ------------------------------------------------------------------------------

std::vector<ListRow> HoldPage::rows() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(ctls::optHold);
    std::vector<ListRow> rows;
    // A level row: value with its unit while the setting applies, compared with its box.
    auto levelRow = [&](double value, bool applies, CtlName unit, TxtName box, bool unchangedAnyway) {
        // A level row is listed as unchanged when unchangedAnyway holds, whatever its box
        // contains.
        return settingRow(QString(), value, applies, caption(unit.str()), unchangedAnyway, t(box).text);
    };
    // The air-particle list has just one row, the peak hold (text 969).
    if (lnk::ampTypeRow(ty).airParticle) {
        rows.push_back(optionRow(969, ctls::optPeakHold.str(), im.intPeakHold));
        return rows;
    }
    rows.push_back(optionRow(609, ctls::optHold.str(), im.lngHold));
    const bool self = hold.isSelected(5) || hold.isSelected(6);
    // Three rows: the delay choice, then time and sample time. The time rows count as unchanged
    // while hold 0 or delay off is selected.
    auto delayRows = [&] {
        rows.push_back(optionRow(682, ctls::optDhirei.str(), im.lngDelayHold));
        const bool off = hold.isSelected(0) || o(ctls::optDhirei).isSelected(0);
        rows.push_back(levelRow(im.lngDelayTime, im.lngDelayHold != 0, ctls::lblDhireiTimeTan, ctls::txtDhireiTime, off));
        rows.push_back(levelRow(im.lngDelaySampleTime, im.lngDelayHold != 0, ctls::lblDhireiSumpleTan, ctls::txtDhireiSumple, off));
    };
    // Rows depend on the type number. After hold row 0: type 0 adds one self-level row; types 1, 2
    // and 5 add trigger, level and hysteresis, then the delay rows starting at 4; type 3 adds
    // level and hysteresis; type 4 adds trigger, direction, high, low, then the delay rows
    // starting at 5.
    switch (ty) {
    case 0:
        if (self)
            rows.push_back(levelRow(im.dblSelfTriggerLevel, im.lngHold == 5 || im.lngHold == 6, ctls::lblSelftrgmm, ctls::txtSelftrg, false));
        else
            rows.push_back(ListRow{});
        break;
    case 1:
    case 2:
    case 5: {
        rows.push_back(optionRow(678, ctls::optTriga.str(), im.lngTrigger));
        const bool off = hold.isSelected(0) || o(ctls::optTriga).isSelected(0);
        rows.push_back(levelRow(im.dblSelfTriggerLevel, im.lngTrigger != 0, ctls::lblTrigaTan, ctls::txtTriga, off));
        rows.push_back(levelRow(im.dblSelfTriggerHysteresis, im.lngTrigger != 0, ctls::lblSelfTrigHisMM, ctls::txtSelfTrigHis, off));
        delayRows();
        break;
    }
    case 3:
        if (self) {
            rows.push_back(levelRow(im.dblSelfTriggerLevel, true, ctls::lblTrigaTan, ctls::txtTriga, false));
            rows.push_back(levelRow(im.dblSelfTriggerHysteresis, true, ctls::lblSelfTrigHisMM, ctls::txtSelfTrigHis, false));
        } else {
            // Two placeholders keep rows 1 and 2 in place when the self-trigger levels do not
            // apply.
            rows.push_back(ListRow{});
            rows.push_back(ListRow{});
        }
        break;
    case 4: {
        rows.push_back(optionRow(678, ctls::optTriga2.str(), im.lngTrigger));
        rows.push_back(optionRow(917, ctls::optDirTriga.str(), im.lngTriggerDirection));
        // The level rows appear only with hold and trigger on. The stored direction picks high
        // (not 0) and low (not 1); each missing one becomes an empty row so the delay rows stay at
        // index 5.
        const bool on = !hold.isSelected(0) && !o(ctls::optTriga2).isSelected(0);
        const int d = im.lngTriggerDirection;
        if (on && d != 0)
            rows.push_back(levelRow(im.dblSelfTriggerLevelHigh, im.lngTrigger != 0, ctls::lblDirTrigaTan_High, ctls::txtDirTriga_High, false));
        else
            rows.push_back(ListRow{});
        if (on && d != 1)
            rows.push_back(levelRow(im.dblSelfTriggerLevelLow, im.lngTrigger != 0, ctls::lblDirTrigaTan_Low, ctls::txtDirTriga_Low, false));
        else
            rows.push_back(ListRow{});
        delayRows();
        break;
    }
    default:
        break;
    }
    return rows;
}

} // namespace cfgscr
