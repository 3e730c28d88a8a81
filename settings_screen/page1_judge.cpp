// Page 1 of the settings window: timer, hysteresis, non-measurement with its clamp
// level, and the threshold select of the air-particle amplifier.
#include "frame/core/common_helpers.h"
#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/hysteresis_limit.h"
#include "settings_screen/type_columns.h"

namespace cfgscr {

namespace {
const QString S(const char* s)
{
    return QString::fromLatin1(s);
}
bool voltageOutput(const typParamImage& im)
{
    return im.dblMonitorFocusOutput1 >= 100 && im.dblMonitorFocusOutput1 <= 110;
}
double hysteresisOf(const typParamImage& im)
{
    return im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis;
}
constexpr int kClampMax = 55555;

// Where the timer, hysteresis and non-measurement groups sit on the page.
struct JudgeArrangement {
    bool arranged;   // false: the page keeps the arrangement it had
    bool timer;
    int hysteresisTop;
    int nonMeasurementTop;
    int nonMeasurementHeight;
    bool clamp;
    bool outputLinear;
};
constexpr JudgeArrangement kWithTimer{true, true, 2300, 3750, 1215, true, true};
constexpr JudgeArrangement kKept{false, false, 0, 0, 0, false, false};
const lnk::AmpTypeColumn<JudgeArrangement> kJudgeArrangement{
    JudgeArrangement{true, true, 2300, 3750, kResetFrameHeightType0, false, false},
    kWithTimer,
    kWithTimer,
    JudgeArrangement{true, false, 500, 2300, 1215, true, true},
    kKept,
    kWithTimer,
    kKept,   // the air-particle page, arranged by its own rule
};
} // namespace

void CfgModel::layoutTab1()
{
    const typParamImage& im = img();
    const int ty = type();
    c(S("frmSetNum")).show();
    c(S("frmOutRinia")).show();
    c(S("cmdHisuAuto")).show(settingsFacts(ty).autoHysteresis || lnk::ampTypeRow(ty).airParticle);
    c(S("fraThreshSel")).hide();
    o(S("optTimersel")).select(im.lngTimerFunction);
    if (im.lngTimerFunction != 0)
        fill(S("txtTime"), numText(im.dblTimerData));
    else
        clearBox(S("txtTime"));
    if (im.lngIntensityMode != 0) {
        t(S("txtHisu")).text = numText(im.dblIntensityHysteresis);
        c(S("lblHisu")).setCaption(QString());
    } else {
        t(S("txtHisu")).text = numText(im.dblHysteresis);
        c(S("lblHisu")).setCaption(text ? text(settingsFacts(ty).hysteresisUnitText) : QString());
    }
    o(S("optHisokutei")).select(im.lngResetFunction);
    if (settingsFacts(ty).clampLevel) {
        if (!o(S("optHisokutei")).isSelected(1)) {
            t(S("txtSetNum")).text.clear();
        } else if (im.lngClampLevel == kClampMax) {
            o(S("optSetNum")).select(1);
            t(S("txtSetNum")).text.clear();
            t(S("txtSetNum")).backColor = kColorButtonFace;
        } else {
            o(S("optSetNum")).select(0);
            t(S("txtSetNum")).text = numText(im.lngClampLevel);
            t(S("txtSetNum")).backColor = kColorWindow;
        }
    }
    c(S("lblSetNum")).setCaption(voltageOutput(im) ? S("V") : S("mA"));
    o(S("optThreshSel")).select(im.intThreshSelect);
    auto arrange = [this](bool timer, int hysTop, int nonTop, int nonHeight, bool clamp, bool outRinia) {
        c(S("Frame3")).show(timer);
        c(S("Frame4")).top = hysTop;
        c(S("Frame13")).top = nonTop;
        c(S("Frame13")).height = nonHeight;
        c(S("Frame13")).show();
        c(S("frmSetNum")).show(clamp);
        c(S("frmOutRinia")).top = nonTop;
        c(S("frmOutRinia")).show(outRinia);
    };
    const JudgeArrangement& a = kJudgeArrangement.of(ty);
    if (a.arranged)
        arrange(a.timer, a.hysteresisTop, a.nonMeasurementTop, a.nonMeasurementHeight, a.clamp, a.outputLinear);
    if (lnk::ampTypeRow(ty).airParticle) {
        c(S("Frame3")).hide();
        c(S("Frame4")).show();
        c(S("Frame13")).hide();
        c(S("frmSetNum")).hide();
        c(S("frmOutRinia")).hide();
        c(S("fraThreshSel")).show();
        c(S("cmdHisuAuto")).hide();
        const bool s0 = gIntCurCh >= 0 && static_cast<size_t>(gIntCurCh) < gAryAmpSubType.size()
                            ? gAryAmpSubType[gIntCurCh] == 0
                            : true;
        for (const char* n : {"Frame4", "txtHisu", "updHisu", "lblHisu", "fraThreshSel", "cmdSettei(1)", "cmdCancel(1)"})
            c(S(n)).enable(s0);
        o(S("optThreshSel")).enableAll(s0);
        t(S("txtHisu")).backColor = s0 ? kColorWindow : kColorScrollBar;
    }
}

void CfgModel::clickTimersel(int i)
{
    if (i == 0)
        clearBox(S("txtTime"));
    else
        fill(S("txtTime"), numText(img().dblTimerData));
    mark(0, i != img().lngTimerFunction);
    mark(1, i != 0 && t(S("txtTime")).text != numText(img().dblTimerData));
}

int CfgModel::row(int standard, int type3, int type6) const
{
    const int ty = type();
    return lnk::ampTypeRow(ty).airParticle ? type6 : kTimerOnPage.of(ty) ? standard : type3;
}

void CfgModel::clickHisokutei(int i)
{
    const typParamImage& im = img();
    if (settingsFacts(type()).clampLevel) {
        OptionGroup& setNum = o(S("optSetNum"));
        if (i == 0) {
            setNum.enableAll(false);
            clearBox(S("txtSetNum"));
        } else {
            setNum.enableAll(true);
            if (setNum.selected() == -1)
                setNum.select(im.lngClampLevel == kClampMax ? 1 : 0);
            if (setNum.isSelected(0)) {
                const int shown = im.lngClampLevel == kClampMax ? (voltageOutput(im) ? 5 : 21) : im.lngClampLevel;
                fill(S("txtSetNum"), numText(shown));
            } else {
                clearBox(S("txtSetNum"));
            }
        }
    }
    mark(row(3, 1, 0), i != im.lngResetFunction);
}

void CfgModel::clickSetNum(int i)
{
    const typParamImage& im = img();
    const int r = row(4, 2, 1);
    if (i == 1) {
        clearBox(S("txtSetNum"));
        mark(r, im.lngClampLevel != kClampMax && t(S("txtSetNum")).text != numText(im.lngClampLevel));
    } else {
        fill(S("txtSetNum"), numText(im.lngClampLevel));
        if (im.lngClampLevel == kClampMax) {
            t(S("txtSetNum")).text = numText(voltageOutput(im) ? 5 : 21);
            mark(r, true);
        } else {
            mark(r, t(S("txtSetNum")).text != numText(im.lngClampLevel));
        }
    }
}

std::optional<CheckFailure> CfgModel::checkTab1()
{
    const typParamImage& im = img();
    const int ty = type();
    std::optional<CheckFailure> f;
    if (c(S("Frame3")).visible && t(S("txtTime")).enabled) {
        if ((f = standardCheck(S("txtTime"), t(S("txtTime")).text, plainRange(0, 5999), 0))) {
            f->restore = true;
            f->restoreText = numText(im.dblTimerData);
            t(S("txtTime")).text = f->restoreText;
            return f;
        }
    }
    if (c(S("Frame4")).visible && t(S("txtHisu")).enabled) {
        const int32_t code = hysteresisDecimalCode(ty, im);
        const double limit = hysteresisLimit(ty, im);
        FieldRange range = plainRange(0, limit);
        range.maxText = fnkFormatByPoint(limit, code);
        if ((f = standardCheck(S("txtHisu"), t(S("txtHisu")).text, range, decimalsOfCode(code)))) {
            f->restore = true;
            f->restoreText = numText(hysteresisOf(im));
            t(S("txtHisu")).text = f->restoreText;
            return f;
        }
    }
    if (settingsFacts(ty).clampLevel && o(S("optHisokutei")).isSelected(1) && o(S("optSetNum")).isSelected(0)) {
        const FieldRange range = voltageOutput(im) ? plainRange(-5, 5) : plainRange(3, 21);
        if ((f = wholeCheck(S("txtSetNum"), t(S("txtSetNum")).text, range)))
            return f;
    }
    return std::nullopt;
}

bool CfgModel::changedTab1() const
{
    const typParamImage& im = img();
    const int ty = type();
    bool changed = optionDiffers(o(S("optTimersel")), im.lngTimerFunction);
    if (!o(S("optTimersel")).isSelected(0))
        changed = changed || number(t(S("txtTime")).text) != im.dblTimerData;
    changed = changed || number(t(S("txtHisu")).text) != hysteresisOf(im);
    changed = changed || optionDiffers(o(S("optHisokutei")), im.lngResetFunction);
    if (settingsFacts(ty).clampLevel && o(S("optHisokutei")).isSelected(1)) {
        if (im.lngClampLevel == kClampMax)
            changed = changed || !o(S("optSetNum")).isSelected(1);
        else
            changed = changed || t(S("txtSetNum")).text != numText(im.lngClampLevel);
    }
    if (c(S("fraThreshSel")).visible)
        changed = changed || optionDiffers(o(S("optThreshSel")), im.intThreshSelect);
    return changed;
}

WritePlan CfgModel::planTab1() const
{
    const typParamImage& im = img();
    const int ty = type();
    const SettingsTypeFacts& facts = settingsFacts(ty);
    const double pointFactor = im.dblPointFactor != 0 ? im.dblPointFactor : 1;
    WritePlan p;
    const int timer = std::max(o(S("optTimersel")).selected(), 0);
    if (timer != im.lngTimerFunction)
        p.add(S("8000"), timer, 1, WriteCheck::Strict);
    if (!o(S("optTimersel")).isSelected(0))
        p.add(S("C043"), number(t(S("txtTime")).text), 0, WriteCheck::Strict);
    const double h = number(t(S("txtHisu")).text);
    if (im.lngIntensityMode != 0) {
        if (h != im.dblIntensityHysteresis)
            p.add(S(facts.intensityHysteresisCode), h * pointFactor, 0, WriteCheck::Strict);
    } else if (h != im.dblHysteresis) {
        const double scale = facts.hysteresisScale > 0 ? facts.hysteresisScale : pointFactor;
        p.add(S(facts.hysteresisCode), h * scale, 0, WriteCheck::Strict);
    }
    const int reset = o(S("optHisokutei")).isSelected(0) ? 0 : 1;
    if (reset != im.lngResetFunction)
        p.add(S("800A"), reset, 1, WriteCheck::Lenient);
    if (settingsFacts(ty).clampLevel && o(S("optHisokutei")).isSelected(1)) {
        const QString& typed = t(S("txtSetNum")).text;
        double v = o(S("optSetNum")).isSelected(1) ? kClampMax : (typed.isEmpty() ? 0 : number(typed));
        if (v != im.lngClampLevel) {
            if (v != kClampMax && voltageOutput(im))
                v += 105;
            p.add(S("C047"), v, 0, WriteCheck::Lenient);
        }
    }
    if (lnk::ampTypeRow(ty).airParticle) {
        const int v = o(S("optThreshSel")).selected();
        if (v != im.intThreshSelect)
            p.add(S("801E"), std::max(v, 0), 1, WriteCheck::Strict);
    }
    return p;
}

void CfgModel::storeTab1()
{
    typParamImage& im = img();
    const int ty = type();
    im.lngTimerFunction = std::max(o(S("optTimersel")).selected(), 0);
    if (!o(S("optTimersel")).isSelected(0))
        im.dblTimerData = number(t(S("txtTime")).text);
    const double h = number(t(S("txtHisu")).text);
    if (im.lngIntensityMode != 0)
        im.dblIntensityHysteresis = h;
    else
        im.dblHysteresis = h;
    im.lngResetFunction = o(S("optHisokutei")).isSelected(0) ? 0 : 1;
    const bool air = lnk::ampTypeRow(ty).airParticle;
    if (settingsFacts(ty).clampLevel && !air && o(S("optHisokutei")).isSelected(1))
        im.lngClampLevel = o(S("optSetNum")).isSelected(1) ? kClampMax : plat::vbCLngOrThrow(number(t(S("txtSetNum")).text));
    if (air && o(S("optThreshSel")).selected() != -1)
        im.intThreshSelect = static_cast<int16_t>(o(S("optThreshSel")).selected());
}

std::vector<ListRow> CfgModel::rowsTab1() const
{
    const typParamImage& im = img();
    const int ty = type();
    std::vector<ListRow> rows;
    if (lnk::ampTypeRow(ty).airParticle) {
        rows.push_back(optionRow(991, S("optThreshSel"), im.intThreshSelect));
        rows.push_back(numberRow(607, im.dblHysteresis, S("lblHisu"), S("txtHisu")));
        return rows;
    }
    if (kTimerOnPage.of(ty)) {
        rows.push_back(optionRow(606, S("optTimersel"), im.lngTimerFunction));
        if (o(S("optTimersel")).isSelected(0))
            rows.push_back(ListRow{});
        else
            rows.push_back(settingRow(QString(), im.dblTimerData, im.lngTimerFunction != 0, caption(S("lblTimemm")), false,
                                      t(S("txtTime")).text));
    }
    const bool intensityShown = kIntensityHysteresisRow.of(ty) && im.lngIntensityMode != 0;
    const double v = intensityShown ? im.dblIntensityHysteresis : im.dblHysteresis;
    rows.push_back(numberRow(607, v, S("lblHisu"), S("txtHisu")));
    rows.push_back(optionRow(608, S("optHisokutei"), im.lngResetFunction));
    if (settingsFacts(ty).clampLevel) {
        const QString& typed = t(S("txtSetNum")).text;
        ListRow r;
        if (im.lngResetFunction != 0 && im.lngClampLevel == kClampMax) {
            r.value = caption(S("optSetNum(1)"));
            r.unchanged = o(S("optSetNum")).isSelected(1);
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
