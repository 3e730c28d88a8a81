// Page 1 of the settings window: timer, hysteresis, non-measurement with its clamp
// level, and the threshold select of the air-particle amplifier.
#include "frame/core/common_helpers.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/hysteresis_limit.h"
#include "settings_screen/type_columns.h"
#include "settings_screen/latin1_text.h"

namespace cfgscr {

namespace {
// Returns true when dblMonitorFocusOutput1 lies between 100 and 110 inclusive. That one test
// chooses the V or mA unit, the clamp range of -5..5 or 3..21, the default level of 5 or 21, and
// the +105 shift that write() applies to the clamp level.
bool voltageOutput(const typParamImage& im)
{
    return im.dblMonitorFocusOutput1 >= 100 && im.dblMonitorFocusOutput1 <= 110;
}
// The hysteresis the page shows and compares. In intensity mode (lngIntensityMode nonzero) this is
// the intensity hysteresis; otherwise it is the plain one. check() uses it for its restore text
// and changed() for its comparison.
double hysteresisOf(const typParamImage& im)
{
    return im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis;
}
// A stored lngClampLevel equal to this value means the second clamp choice, optSetNum(1), rather
// than a typed level. layout, both clicks, changed, write, store and rows all test for it.
constexpr int kClampMax = 55555;

// Where the timer, hysteresis and non-measurement groups sit on the page.
struct JudgeArrangement {
    bool arranged;   // false: the type arranges the page by a rule of its own
    // Whether Frame3, the timer group, is shown.
    bool timer;
    // Top of Frame4, the hysteresis group.
    int hysteresisTop;
    // Top of Frame13 (non-measurement) and also of frmOutRinia, which sits beside it at the same
    // height.
    int nonMeasurementTop;
    // Height given to Frame13.
    int nonMeasurementHeight;
    // Whether frmSetNum, the clamp-level frame, is shown.
    bool clamp;
    // Whether frmOutRinia is shown.
    bool outputLinear;
};
// The hysteresis frame where the window's design has it, below the timer frame.
constexpr int kHysteresisTop = 2300;
// Shows the timer, puts the hysteresis at 2300 and the non-measurement group at 3750 with height
// 1215, as build() creates them, and shows both clamp and output-linear.
constexpr JudgeArrangement kWithTimer{true, true, kHysteresisTop, 3750, 1215, true, true};
// With arranged false, layout() skips its arrange step for this type. The remaining fields are
// never read.
constexpr JudgeArrangement kOwnRule{false, false, 0, 0, 0, false, false};
// Every type places the groups itself, so that a channel's page never keeps what the
// page of the channel shown before hid or moved (the distance amplifier takes the
// design's places, as a fresh window has them).
const lnk::AmpTypeColumn<JudgeArrangement> kJudgeArrangement{
    JudgeArrangement{true, true, kHysteresisTop, 3750, kResetFrameHeightType0, false, false},
    kWithTimer,
    kWithTimer,
    JudgeArrangement{true, false, 500, 2300, 1215, true, true},
    kWithTimer,
    kWithTimer,
    kOwnRule,   // the air-particle page, arranged by its own rule
};
} // namespace

// Page 1: layout() is subLayoutTab1, write() fnkWriteTab1, store() fnkStoreTab1.
class JudgePage final : public CfgModelPage {
public:
    explicit JudgePage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void layout() override;
    void arrange() override;
    // Reads group 1, index 0, and returns readGroup's result as the success of the load.
    bool load() override { return readGroup(1, 0); }
    bool changed() const override;
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    std::vector<ListRow> rows() const override;

private:
    // The Current Settings row of an item: where most types have it, where the type
    // without the timer group has it, and where the air-particle amplifier has it.
    int row(int standard, int type3, int type6) const;
    void clickTimersel(int i);
    void clickHisokutei(int i);
    void clickSetNum(int i);
};

// The threshold-select click marks row 0, because on the air-particle page rows() puts the
// threshold select first.
JudgePage::JudgePage(CfgModel& model) : CfgModelPage(model)
{
    o(ctls::optTimersel).onClick = [this](int i) { clickTimersel(i); };
    o(ctls::optHisokutei).onClick = [this](int i) { clickHisokutei(i); };
    o(ctls::optSetNum).onClick = [this](int i) { clickSetNum(i); };
    o(ctls::optThreshSel).onClick = [this](int i) { mark(0, i != img().intThreshSelect); };
}

std::unique_ptr<SettingsPage> makeJudgePage(CfgModel& model)
{
    return std::make_unique<JudgePage>(model);
}

namespace {
// Vertical step between stacked option buttons. For example, the four timer options get tops 270,
// 540, 810 and 1080.
constexpr int kOptionRow = 270;
} // namespace

// Creates every control of the page at its design position. fraThreshSel occupies the same corner
// as Frame3 (120,120) and starts hidden. arrange() and layout() then choose per type what is
// shown.
void JudgePage::build(PageBuilder& b) const
{
    b.frame(ctls::Frame3, ctls::fraSettei_1, 120, 120, 8160, 1500);
    for (int i = 0; i < 4; ++i)
        b.option(ctls::optTimersel, i, ctls::Frame3, 240, 270 + i * kOptionRow, 1800, 255);
    b.field(ctls::Frame3, ctls::lblTime, ctls::txtTime, ctls::updTime, ctls::lblTimemm, 2400, 570, 3840, 1000, 600);
    b.frame(ctls::Frame4, ctls::fraSettei_1, 120, 2300, 8160, 840);
    b.textBox(ctls::txtHisu, ctls::Frame4, 240, 330, 1200);
    b.spin(ctls::updHisu, ctls::Frame4, 1440, 330);
    b.label(ctls::lblHisu, ctls::Frame4, 1740, 360, 900, 255);
    b.button(ctls::cmdHisuAuto, ctls::Frame4, 2880, 300, 2200, 375);
    b.frame(ctls::Frame13, ctls::fraSettei_1, 120, 3750, 4200, 1215);
    b.option(ctls::optHisokutei, 0, ctls::Frame13, 240, 270, 1200, 255);
    b.option(ctls::optHisokutei, 1, ctls::Frame13, 240, 540, 1200, 255);
    b.frame(ctls::frmSetNum, ctls::Frame13, 1560, 200, 2520, 900);
    b.borderless(ctls::frmSetNum);
    b.option(ctls::optSetNum, 0, ctls::frmSetNum, 60, 90, 280, 255);
    b.textBox(ctls::txtSetNum, ctls::frmSetNum, 360, 60, 800);
    b.spin(ctls::updSetNum, ctls::frmSetNum, 1160, 60);
    b.label(ctls::lblSetNum, ctls::frmSetNum, 1460, 90, 600, 255);
    b.option(ctls::optSetNum, 1, ctls::frmSetNum, 60, 480, 1500, 255);
    b.frame(ctls::frmOutRinia, ctls::fraSettei_1, 4440, 3750, 3840, 900);
    b.button(ctls::cmdOutRinia, ctls::frmOutRinia, 240, 330, 2400, 375);
    b.frame(ctls::fraThreshSel, ctls::fraSettei_1, 120, 120, 3600, 1080);
    for (int i = 0; i < 3; ++i)
        b.option(ctls::optThreshSel, i, ctls::fraThreshSel, 240, 270 + i * kOptionRow, 1500, 255);
    b.hide(ctls::fraThreshSel);
}

void JudgePage::arrange()
{
    // Applies the per-type frame table: the clamp frame, the height of the reset frame and the
    // output-linear frame. layout() sets these again from kJudgeArrangement.
    const FrameArrangement& frames = kFrameArrangement.of(type());
    c(ctls::frmSetNum).show(frames.clampLevel);
    c(ctls::Frame13).height = frames.resetFrameHeight;
    c(ctls::frmOutRinia).show(frames.outputLinear);
}

void JudgePage::layout()
{
    const typParamImage& im = img();
    const int ty = type();
    // Visibility is reset first so that frames the previous channel's type hid or replaced are
    // back before this type's arrangement is applied.
    c(ctls::frmSetNum).show();
    c(ctls::frmOutRinia).show();
    // The air-particle branch below hides this button again.
    c(ctls::cmdHisuAuto).show(settingsFacts(ty).autoHysteresis || lnk::ampTypeRow(ty).airParticle);
    c(ctls::fraThreshSel).hide();
    o(ctls::optTimersel).select(im.lngTimerFunction);
    // The time box holds a value only while the stored timer function is nonzero.
    if (im.lngTimerFunction != 0)
        fill(ctls::txtTime.str(), numText(im.dblTimerData));
    else
        clearBox(ctls::txtTime.str());
    // In intensity mode the hysteresis has no unit label.
    if (im.lngIntensityMode != 0) {
        t(ctls::txtHisu).text = numText(im.dblIntensityHysteresis);
        c(ctls::lblHisu).setCaption(QString());
    } else {
        t(ctls::txtHisu).text = numText(im.dblHysteresis);
        c(ctls::lblHisu).setCaption(text(settingsFacts(ty).hysteresisUnitText));
    }
    // The Click opens or closes the clamp level even when the choice shown before (for
    // a channel of another type) was the same.
    o(ctls::optHisokutei).clear();
    o(ctls::optHisokutei).select(im.lngResetFunction);
    // Three cases. With reset choice 0 the level box is empty. With a stored kClampMax, option 1
    // is selected and the box is empty and greyed. Otherwise option 0 shows the level; for
    // example, a stored 12 gives the text "12" on a window-coloured box.
    if (settingsFacts(ty).clampLevel) {
        if (!o(ctls::optHisokutei).isSelected(1)) {
            t(ctls::txtSetNum).text.clear();
        } else if (im.lngClampLevel == kClampMax) {
            o(ctls::optSetNum).select(1);
            t(ctls::txtSetNum).text.clear();
            t(ctls::txtSetNum).backColor = kColorButtonFace;
        } else {
            o(ctls::optSetNum).select(0);
            t(ctls::txtSetNum).text = numText(im.lngClampLevel);
            t(ctls::txtSetNum).backColor = kColorWindow;
        }
    }
    c(ctls::lblSetNum).setCaption(voltageOutput(im) ? S("V") : S("mA"));
    o(ctls::optThreshSel).select(im.intThreshSelect);
    // Places the groups. frmOutRinia takes the same top as Frame13.
    auto arrange = [this](bool timer, int hysTop, int nonTop, int nonHeight, bool clamp, bool outRinia) {
        c(ctls::Frame3).show(timer);
        c(ctls::Frame4).top = hysTop;
        c(ctls::Frame13).top = nonTop;
        c(ctls::Frame13).height = nonHeight;
        c(ctls::Frame13).show();
        c(ctls::frmSetNum).show(clamp);
        c(ctls::frmOutRinia).top = nonTop;
        c(ctls::frmOutRinia).show(outRinia);
    };
    const JudgeArrangement& a = kJudgeArrangement.of(ty);
    // Types whose entry is not arranged, here the air-particle page, keep the positions and
    // visibility set above until their own branch runs.
    if (a.arranged)
        arrange(a.timer, a.hysteresisTop, a.nonMeasurementTop, a.nonMeasurementHeight, a.clamp, a.outputLinear);
    // The air-particle page shows only the hysteresis, at its design place, and the threshold
    // select. The timer, non-measurement, clamp, output-linear and auto-hysteresis controls are
    // hidden.
    if (lnk::ampTypeRow(ty).airParticle) {
        c(ctls::Frame3).hide();
        c(ctls::Frame4).show();
        c(ctls::Frame4).top = kHysteresisTop;
        c(ctls::Frame13).hide();
        c(ctls::frmSetNum).hide();
        c(ctls::frmOutRinia).hide();
        c(ctls::fraThreshSel).show();
        c(ctls::cmdHisuAuto).hide();
        // True when the current channel's subtype is 0, or when gIntCurCh is outside
        // gAryAmpSubType. When false, the hysteresis, the threshold select and this page's Set and
        // Cancel buttons are disabled, and the hysteresis box is greyed.
        const bool s0 = image().gIntCurCh >= 0 && static_cast<size_t>(image().gIntCurCh) < gAryAmpSubType.size()
                            ? gAryAmpSubType[image().gIntCurCh] == 0
                            : true;
        for (CtlName n : std::initializer_list<CtlName>{ctls::Frame4, ctls::txtHisu, ctls::updHisu, ctls::lblHisu, ctls::fraThreshSel, ctls::cmdSettei_1, ctls::cmdCancel_1})
            c(n).enable(s0);
        o(ctls::optThreshSel).enableAll(s0);
        t(ctls::txtHisu).backColor = s0 ? kColorWindow : kColorScrollBar;
    }
}

// Choice 0 empties the time box; any other choice shows the stored time. Row 0 tracks the timer
// choice and row 1 the time, which counts only for a nonzero choice.
void JudgePage::clickTimersel(int i)
{
    if (i == 0)
        clearBox(ctls::txtTime.str());
    else
        fill(ctls::txtTime.str(), numText(img().dblTimerData));
    mark(0, i != img().lngTimerFunction);
    mark(1, i != 0 && t(ctls::txtTime).text != numText(img().dblTimerData));
}

// Maps an item to its Current Settings row, matching rows(). Without the timer, the timer and time
// rows are gone, so the clamp goes from row 4 to row 2. On the air-particle page the threshold
// select and hysteresis take rows 0 and 1.
int JudgePage::row(int standard, int type3, int type6) const
{
    const int ty = type();
    return lnk::ampTypeRow(ty).airParticle ? type6 : kTimerOnPage.of(ty) ? standard : type3;
}

// Choice 0 disables the clamp options and empties the box. Choice 1 enables them. If none is
// selected, it picks option 1 for a stored kClampMax and option 0 otherwise. With option 0 it
// shows the stored level, or the default 5 (V) or 21 (mA) when kClampMax is stored.
void JudgePage::clickHisokutei(int i)
{
    const typParamImage& im = img();
    if (settingsFacts(type()).clampLevel) {
        OptionGroup& setNum = o(ctls::optSetNum);
        if (i == 0) {
            setNum.enableAll(false);
            clearBox(ctls::txtSetNum.str());
        } else {
            setNum.enableAll(true);
            if (setNum.selected() == -1)
                setNum.select(im.lngClampLevel == kClampMax ? 1 : 0);
            if (setNum.isSelected(0)) {
                const int shown = im.lngClampLevel == kClampMax ? (voltageOutput(im) ? 5 : 21) : im.lngClampLevel;
                fill(ctls::txtSetNum.str(), numText(shown));
            } else {
                clearBox(ctls::txtSetNum.str());
            }
        }
    }
    mark(row(3, 1, 0), i != im.lngResetFunction);
}

// Option 1 empties the box; its row counts as changed only when the stored level is not kClampMax.
// Option 0 shows the stored level. If kClampMax is stored, the box gets the default 5 or 21
// instead and the row is always marked changed.
void JudgePage::clickSetNum(int i)
{
    const typParamImage& im = img();
    const int r = row(4, 2, 1);
    if (i == 1) {
        clearBox(ctls::txtSetNum.str());
        mark(r, im.lngClampLevel != kClampMax && t(ctls::txtSetNum).text != numText(im.lngClampLevel));
    } else {
        fill(ctls::txtSetNum.str(), numText(im.lngClampLevel));
        if (im.lngClampLevel == kClampMax) {
            t(ctls::txtSetNum).text = numText(voltageOutput(im) ? 5 : 21);
            mark(r, true);
        } else {
            mark(r, t(ctls::txtSetNum).text != numText(im.lngClampLevel));
        }
    }
}

// Checks the timer, then the hysteresis, then the clamp level, and returns the first failure.
// Timer and hysteresis failures also put the stored value back in the box and flag restore; a
// clamp failure leaves the typed text.
std::optional<CheckFailure> JudgePage::check()
{
    const typParamImage& im = img();
    const int ty = type();
    std::optional<CheckFailure> f;
    if (c(ctls::Frame3).visible && t(ctls::txtTime).enabled) {
        // The timer accepts 0..5999 with no decimals.
        if ((f = standardCheck(ctls::txtTime.str(), t(ctls::txtTime).text, plainRange(0, 5999), 0))) {
            f->restore = true;
            f->restoreText = numText(im.dblTimerData);
            t(ctls::txtTime).text = f->restoreText;
            return f;
        }
    }
    if (c(ctls::Frame4).visible && t(ctls::txtHisu).enabled) {
        // The type and image decide the hysteresis upper limit and its decimal code. The code sets
        // both the allowed decimals and how the maximum is written in the failure text.
        const int32_t code = hysteresisDecimalCode(ty, im);
        const double limit = hysteresisLimit(ty, im);
        FieldRange range = plainRange(0, limit);
        range.maxText = codeText(limit, code);
        if ((f = standardCheck(ctls::txtHisu.str(), t(ctls::txtHisu).text, range, decimalsOfCode(code)))) {
            f->restore = true;
            f->restoreText = numText(hysteresisOf(im));
            t(ctls::txtHisu).text = f->restoreText;
            return f;
        }
    }
    // The clamp level is checked only when it is typed: reset choice 1 with option 0.
    if (settingsFacts(ty).clampLevel && o(ctls::optHisokutei).isSelected(1) && o(ctls::optSetNum).isSelected(0)) {
        const FieldRange range = voltageOutput(im) ? plainRange(-5, 5) : plainRange(3, 21);
        if ((f = wholeCheck(ctls::txtSetNum.str(), t(ctls::txtSetNum).text, range)))
            return f;
    }
    return std::nullopt;
}

bool JudgePage::changed() const
{
    const typParamImage& im = img();
    const int ty = type();
    // Compares the page with the image. The time counts only when the timer choice is not 0, and
    // numbers are compared by value, not by text.
    bool changed = optionDiffers(o(ctls::optTimersel), im.lngTimerFunction);
    if (!o(ctls::optTimersel).isSelected(0))
        changed = changed || number(t(ctls::txtTime).text) != im.dblTimerData;
    changed = changed || number(t(ctls::txtHisu).text) != hysteresisOf(im);
    changed = changed || optionDiffers(o(ctls::optHisokutei), im.lngResetFunction);
    // When kClampMax is stored, anything other than option 1 counts as a change. Otherwise the box
    // text is compared with the stored level's text.
    if (settingsFacts(ty).clampLevel && o(ctls::optHisokutei).isSelected(1)) {
        if (im.lngClampLevel == kClampMax)
            changed = changed || !o(ctls::optSetNum).isSelected(1);
        else
            changed = changed || t(ctls::txtSetNum).text != numText(im.lngClampLevel);
    }
    // The threshold select counts only while its frame is shown, which means only on the
    // air-particle page.
    if (c(ctls::fraThreshSel).visible)
        changed = changed || optionDiffers(o(ctls::optThreshSel), im.intThreshSelect);
    return changed;
}

WritePlan JudgePage::write() const
{
    const typParamImage& im = img();
    const int ty = type();
    const SettingsTypeFacts& facts = settingsFacts(ty);
    // A zero point factor counts as 1, so scaled values are not sent as 0.
    const double pointFactor = im.dblPointFactor != 0 ? im.dblPointFactor : 1;
    WritePlan p;
    // When no timer option is selected (-1), the choice is written as 0.
    const int timer = std::max(o(ctls::optTimersel).selected(), 0);
    if (timer != im.lngTimerFunction)
        addWrite(p, ctls::optTimersel.name, timer, WriteCheck::Strict);
    // The time is written whenever the timer is on, even if it is unchanged.
    if (!o(ctls::optTimersel).isSelected(0))
        addWrite(p, ctls::txtTime.name, number(t(ctls::txtTime).text), WriteCheck::Strict);
    const double h = number(t(ctls::txtHisu).text);
    if (im.lngIntensityMode != 0) {
        // The intensity hysteresis goes under the type's own code, scaled by the point factor. For
        // example, 0.5 with a factor of 100 is sent as 50.
        if (h != im.dblIntensityHysteresis)
            p.add(S(facts.intensityHysteresisCode), h * pointFactor, 0, WriteCheck::Strict);
    } else if (h != im.dblHysteresis) {
        // The plain hysteresis uses the type's hysteresisScale when it is positive, otherwise the
        // point factor.
        const double scale = facts.hysteresisScale > 0 ? facts.hysteresisScale : pointFactor;
        addWrite(p, ctls::txtHisu.name, h * scale, WriteCheck::Strict);
    }
    const int reset = o(ctls::optHisokutei).isSelected(0) ? 0 : 1;
    if (reset != im.lngResetFunction)
        addWrite(p, ctls::optHisokutei.name, reset, WriteCheck::Lenient);
    if (settingsFacts(ty).clampLevel && o(ctls::optHisokutei).isSelected(1)) {
        const QString& typed = t(ctls::txtSetNum).text;
        // Option 1 sends kClampMax, an empty box sends 0, and otherwise the typed number is sent.
        double v = o(ctls::optSetNum).isSelected(1) ? kClampMax : (typed.isEmpty() ? 0 : number(typed));
        if (v != im.lngClampLevel) {
            // The comparison with the stored level comes first. A typed level on a voltage output
            // is then shifted by 105 before sending, so -5 goes out as 100 and 5 as 110.
            if (v != kClampMax && voltageOutput(im))
                v += 105;
            addWrite(p, ctls::txtSetNum.name, v, WriteCheck::Lenient);
        }
    }
    if (lnk::ampTypeRow(ty).airParticle) {
        // An unselected threshold (-1) counts as differing from any stored choice other than -1
        // and is written as 0.
        const int v = o(ctls::optThreshSel).selected();
        if (v != im.intThreshSelect)
            addWrite(p, ctls::optThreshSel.name, std::max(v, 0), WriteCheck::Strict);
    }
    return p;
}

void JudgePage::store()
{
    typParamImage& im = img();
    const int ty = type();
    // Mirrors write() into the image without touching the device. An unselected timer becomes 0,
    // and the time is kept only for a nonzero timer.
    im.lngTimerFunction = std::max(o(ctls::optTimersel).selected(), 0);
    if (!o(ctls::optTimersel).isSelected(0))
        im.dblTimerData = number(t(ctls::txtTime).text);
    const double h = number(t(ctls::txtHisu).text);
    if (im.lngIntensityMode != 0)
        im.dblIntensityHysteresis = h;
    else
        im.dblHysteresis = h;
    im.lngResetFunction = o(ctls::optHisokutei).isSelected(0) ? 0 : 1;
    const bool air = lnk::ampTypeRow(ty).airParticle;
    // The clamp level is not stored for the air-particle type, even when its facts allow a clamp.
    if (settingsFacts(ty).clampLevel && !air && o(ctls::optHisokutei).isSelected(1))
        im.lngClampLevel = o(ctls::optSetNum).isSelected(1) ? kClampMax : plat::vbCLngOrThrow(number(t(ctls::txtSetNum).text));
    // A threshold select with nothing selected leaves the stored value as it is.
    if (air && o(ctls::optThreshSel).selected() != -1)
        im.intThreshSelect = static_cast<int16_t>(o(ctls::optThreshSel).selected());
}

// Builds the Current Settings rows. Their order has to match the row indices passed to mark() by
// the click handlers and row().
std::vector<ListRow> JudgePage::rows() const
{
    const typParamImage& im = img();
    const int ty = type();
    std::vector<ListRow> rows;
    // The air-particle list has just two rows: the threshold select (text 991) and the hysteresis
    // (607).
    if (lnk::ampTypeRow(ty).airParticle) {
        rows.push_back(optionRow(991, ctls::optThreshSel.str(), im.intThreshSelect));
        rows.push_back(numberRow(607, im.dblHysteresis, ctls::lblHisu.str(), ctls::txtHisu.str()));
        return rows;
    }
    if (kTimerOnPage.of(ty)) {
        rows.push_back(optionRow(606, ctls::optTimersel.str(), im.lngTimerFunction));
        // With timer choice 0, an empty row keeps the hysteresis at row 2 and the clamp at row 4.
        if (o(ctls::optTimersel).isSelected(0))
            rows.push_back(ListRow{});
        else
            rows.push_back(settingRow(QString(), im.dblTimerData, im.lngTimerFunction != 0, caption(ctls::lblTimemm.str()), false,
                                      t(ctls::txtTime).text));
    }
    // The intensity hysteresis is listed only for types that have that column and only while
    // intensity mode is on.
    const bool intensityShown = kIntensityHysteresisRow.of(ty) && im.lngIntensityMode != 0;
    const double v = intensityShown ? im.dblIntensityHysteresis : im.dblHysteresis;
    rows.push_back(numberRow(607, v, ctls::lblHisu.str(), ctls::txtHisu.str()));
    rows.push_back(optionRow(608, ctls::optHisokutei.str(), im.lngResetFunction));
    if (settingsFacts(ty).clampLevel) {
        const QString& typed = t(ctls::txtSetNum).text;
        ListRow r;
        // With a stored kClampMax, the row shows the caption of option 1 and counts as unchanged
        // while option 1 is selected.
        if (im.lngResetFunction != 0 && im.lngClampLevel == kClampMax) {
            r.value = caption(S("optSetNum(1)"));
            r.unchanged = o(ctls::optSetNum).isSelected(1);
        } else if (im.lngResetFunction != 0) {
            r.value = numText(im.lngClampLevel) + (voltageOutput(im) ? S("V") : S("mA"));
            r.unchanged = typed.isEmpty() || (isNumber(typed) && number(typed) == im.lngClampLevel);
        } else {
            r.unchanged = typed.isEmpty();
        }
        rows.push_back(r);
    }
    return rows;
}

} // namespace cfgscr
