// Page 2 of the settings window: hold, trigger kind and levels, trigger direction of the
// distance amplifier, delay hold, and the peak hold of the air-particle amplifier.
#include "frame/core/common_helpers.h"
#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

namespace cfgscr {

namespace {
const QString S(const char* s)
{
    return QString::fromLatin1(s);
}
// Levels of the distance amplifier go to the device as hundredths.
constexpr double kLevelScale = 100;
} // namespace

void CfgModel::fillDelay(bool on)
{
    if (on) {
        fill(S("txtDhireiTime"), numText(img().lngDelayTime));
        fill(S("txtDhireiSumple"), numText(img().lngDelaySampleTime));
    } else {
        clearBox(S("txtDhireiTime"));
        clearBox(S("txtDhireiSumple"));
    }
}

void CfgModel::fillLevels(bool high, bool low)
{
    if (high)
        fill(S("txtDirTriga_High"), numText(img().dblSelfTriggerLevelHigh));
    else
        clearBox(S("txtDirTriga_High"));
    if (low)
        fill(S("txtDirTriga_Low"), numText(img().dblSelfTriggerLevelLow));
    else
        clearBox(S("txtDirTriga_Low"));
}

void CfgModel::layoutTab2()
{
    const typParamImage& im = img();
    const int ty = type();
    OptionGroup& hold = o(S("optHold"));
    for (int i = 0; i <= 7; ++i)
        hold.button(i).show();
    for (const char* n : {"frmTriga", "frmTriga2", "frmDirTriga", "frmDhirei"})
        c(S(n)).show();
    c(S("fraPeakHold")).hide();
    hold.select(im.lngHold);
    o(S("optPeakHold")).select(im.intPeakHold);
    auto delay = [&] {
        o(S("optDhirei")).select(im.lngDelayHold);
        c(S("lblDhireiTimeTan")).setCaption(S("ms"));
        c(S("lblDhireiSumpleTan")).setCaption(S("ms"));
        fillDelay(o(S("optDhirei")).isSelected(1) && !hold.isSelected(0));
    };
    if (kDirectionalTrigger.of(ty)) {
        o(S("optTriga2")).select(im.lngTrigger);
        o(S("optDirTriga")).select(im.lngTriggerDirection);
        const bool off = o(S("optTriga2")).isSelected(0) || hold.isSelected(0);
        fillLevels(!off, !off);
        delay();
    }
    if (kTriggerChoice.of(ty)) {
        o(S("optTriga")).select(im.lngTrigger);
        t(S("txtTriga")).text.clear();
        c(S("lblTrigaTan")).setCaption(text ? text(200) : QString());
        if ((o(S("optTriga")).isSelected(1) || o(S("optTriga")).isSelected(2)) && !hold.isSelected(0)) {
            fill(S("txtTriga"), numText(im.dblSelfTriggerLevel));
            fill(S("txtSelfTrigHis"), numText(im.dblSelfTriggerHysteresis));
        } else {
            clearBox(S("txtTriga"));
            clearBox(S("txtSelfTrigHis"));
        }
        if (kTriggerWithDelay.of(ty)) {
            delay();
            const QString unit = im.lngIntensityMode != 0 ? QString() : S("mm");
            c(S("lblSelfTrigHisMM")).setCaption(unit);
            c(S("lblTrigaTan")).setCaption(unit);
        }
    }
    if (kOwnSelfTriggerLevel.of(ty)) {
        t(S("txtSelftrg")).text.clear();
        c(S("lblSelftrgmm")).setCaption(im.lngIntensityMode != 0 ? QString() : (text ? text(200) : QString()));
        if (im.lngHold == 5 || im.lngHold == 6)
            fill(S("txtSelftrg"), numText(im.dblSelfTriggerLevel));
        else
            clearBox(S("txtSelftrg"));
    }
    hold.button(7).hide();
    c(S("Frame2")).height = settingsFacts(ty).holdFrameHeight;
    if (kTriggerWithDelay.of(ty)) {
        hold.button(6).hide();
        c(S("frmTriga")).show();
        c(S("frmDhirei")).show();
        c(S("frmTriga2")).hide();
        c(S("frmDirTriga")).hide();
        const bool on = im.lngHold != 0;
        c(S("frmComparison")).enable(on);
        o(S("optComparison")).enableAll(on);
    } else if (kTriggerOnHoldCode.of(ty)) {
        c(S("frmTriga")).show();
        for (const char* n : {"frmTriga2", "frmDirTriga", "frmDhirei"})
            c(S(n)).hide();
        for (int i = 0; i <= 2; ++i)
            o(S("optTriga")).button(i).hide();
        clearBox(S("txtTriga"));
        clearBox(S("txtSelfTrigHis"));
        if (im.lngHold == 5 || im.lngHold == 6) {
            fill(S("txtTriga"), numText(im.dblSelfTriggerLevel));
            fill(S("txtSelfTrigHis"), numText(im.dblSelfTriggerHysteresis));
        }
    } else if (kDirectionalTrigger.of(ty)) {
        hold.button(6).show();
        hold.button(7).show();
        c(S("frmTriga2")).show();
        c(S("frmDirTriga")).show();
        c(S("frmDhirei")).show();
        c(S("frmTriga")).hide();
        fillLevels(false, false);
        if (im.lngHold != 0 && o(S("optTriga2")).isSelected(1)) {
            const int d = im.lngTriggerDirection;
            fillLevels(d == 1 || d == 2, d == 0 || d == 2);
        }
    } else if (lnk::ampTypeRow(ty).airParticle) {
        for (const char* n : {"Frame2", "frmTriga", "frmTriga2", "frmDirTriga", "frmDhirei"})
            c(S(n)).hide();
        c(S("fraPeakHold")).show();
        const bool s0 = gIntCurCh >= 0 && static_cast<size_t>(gIntCurCh) < gAryAmpSubType.size()
                            ? gAryAmpSubType[gIntCurCh] == 0
                            : true;
        for (const char* n : {"fraPeakHold", "cmdSettei(2)", "cmdCancel(2)"})
            c(S(n)).enable(s0);
        o(S("optPeakHold")).enableAll(s0);
    } else {
        hold.button(6).show();
        for (const char* n : {"frmTriga", "frmTriga2", "frmDirTriga", "frmDhirei"})
            c(S(n)).hide();
    }
}

// --- Click handling --------------------------------------------------------------------------

void CfgModel::clickHold(int i)
{
    const typParamImage& im = img();
    const int ty = type();
    if (i < 5)
        clearBox(S("txtSelftrg"));
    else
        fill(S("txtSelftrg"), numText(im.dblSelfTriggerLevel));
    o(S("optDirTriga")).enableAll(false);
    if (kTriggerWithDelay.of(ty)) {
        if (i != 0) {
            c(S("frmTriga")).enable();
            o(S("optTriga")).enableAll(true);
            if (!o(S("optTriga")).isSelected(0)) {
                fill(S("txtTriga"), numText(im.dblSelfTriggerLevel));
                fill(S("txtSelfTrigHis"), numText(im.dblSelfTriggerHysteresis));
            }
            c(S("frmDhirei")).enable();
            o(S("optDhirei")).enableAll(true);
            if (o(S("optDhirei")).isSelected(1))
                fillDelay(true);
        } else {
            o(S("optTriga")).select(im.lngTrigger);
            c(S("frmTriga")).disable();
            o(S("optTriga")).enableAll(false);
            clearBox(S("txtTriga"));
            clearBox(S("txtSelfTrigHis"));
            o(S("optDhirei")).select(im.lngDelayHold);
            c(S("frmDhirei")).disable();
            o(S("optDhirei")).enableAll(false);
            fillDelay(false);
        }
    }
    if (kTriggerOnHoldCode.of(ty)) {
        mark(1, false);
        mark(2, false);
        if (i == 5 || i == 6) {
            c(S("frmTriga")).enable();
            fill(S("txtTriga"), numText(im.dblSelfTriggerLevel));
            fill(S("txtSelfTrigHis"), numText(im.dblSelfTriggerHysteresis));
        } else {
            c(S("frmTriga")).disable();
            clearBox(S("txtTriga"));
            clearBox(S("txtSelfTrigHis"));
        }
    }
    if (kDirectionalTrigger.of(ty)) {
        OptionGroup& trig = o(S("optTriga2"));
        OptionGroup& dir = o(S("optDirTriga"));
        if (i != 0) {
            c(S("frmTriga2")).enable();
            trig.button(0).enable();
            trig.button(1).enable();
            if (trig.isSelected(1)) {
                c(S("frmDirTriga")).enable();
                dir.enableAll(true);
            }
            if (!trig.isSelected(0))
                fillLevels(dir.isSelected(1) || dir.isSelected(2), dir.isSelected(0) || dir.isSelected(2));
            c(S("frmDhirei")).enable();
            o(S("optDhirei")).enableAll(true);
            if (o(S("optDhirei")).isSelected(1))
                fillDelay(true);
        } else {
            trig.select(im.lngTrigger);
            c(S("frmTriga2")).disable();
            dir.select(im.lngTriggerDirection);
            c(S("frmDirTriga")).disable();
            trig.button(0).disable();
            trig.button(1).disable();
            trig.button(2).hide();
            dir.enableAll(false);
            fillLevels(false, false);
            o(S("optDhirei")).select(im.lngDelayHold);
            c(S("frmDhirei")).disable();
            o(S("optDhirei")).enableAll(false);
            fillDelay(false);
        }
    }
    mark(0, i != im.lngHold);
    if (kOwnSelfTriggerLevel.of(ty))
        mark(1, (i == 5 || i == 6) && t(S("txtSelftrg")).text != numText(im.dblSelfTriggerLevel));
}

void CfgModel::clickTriga(int i)
{
    const typParamImage& im = img();
    if (i != 0) {
        fill(S("txtTriga"), numText(im.dblSelfTriggerLevel));
        fill(S("txtSelfTrigHis"), numText(im.dblSelfTriggerHysteresis));
    } else {
        clearBox(S("txtTriga"));
        clearBox(S("txtSelfTrigHis"));
    }
    mark(1, i != im.lngTrigger);
    if (i == 0) {
        mark(2, false);
        mark(3, false);
    } else {
        markText(2, S("txtTriga"), im.dblSelfTriggerLevel);
        markText(3, S("txtSelfTrigHis"), im.dblSelfTriggerHysteresis);
    }
}

void CfgModel::clickTriga2(int i)
{
    const typParamImage& im = img();
    OptionGroup& dir = o(S("optDirTriga"));
    const int d = im.lngTriggerDirection;
    dir.enableAll(false);
    if (i != 0) {
        dir.enableAll(true);
        c(S("frmDirTriga")).enable();
        dir.select(d);
        fillLevels(d == 1 || d == 2, d != 1);
    } else {
        c(S("frmDirTriga")).disable();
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
    mark(2, !dir.isSelected(d));
    if (d == 1 || d == 2)
        markText(3, S("txtDirTriga_High"), im.dblSelfTriggerLevelHigh);
    else
        mark(3, false);
    if (d == 0 || d == 2)
        markText(4, S("txtDirTriga_Low"), im.dblSelfTriggerLevelLow);
    else
        mark(4, false);
}

void CfgModel::clickDirTriga(int i)
{
    const typParamImage& im = img();
    fillLevels(i == 1 || i == 2, i == 0 || i == 2);
    mark(2, i != im.lngTriggerDirection);
    if (i == 1 || i == 2)
        markText(3, S("txtDirTriga_High"), im.dblSelfTriggerLevelHigh);
    else
        mark(3, false);
    if (i == 0 || i == 2)
        markText(4, S("txtDirTriga_Low"), im.dblSelfTriggerLevelLow);
    else
        mark(4, false);
}

void CfgModel::clickDhirei(int i)
{
    const typParamImage& im = img();
    fillDelay(i != 0);
    const int base = kDelayRow.of(type());
    mark(base, i != im.lngDelayHold);
    if (i == 0) {
        mark(base + 1, false);
        mark(base + 2, false);
    } else {
        markText(base + 1, S("txtDhireiTime"), im.lngDelayTime);
        markText(base + 2, S("txtDhireiSumple"), im.lngDelaySampleTime);
    }
}

// --- Check -----------------------------------------------------------------------------------

std::optional<CheckFailure> CfgModel::checkTab2()
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(S("optHold"));
    const long code = im.lngPoint;
    const int decimals = decimalsOfCode(code);
    const double factor = im.dblPointFactor;
    std::optional<CheckFailure> f;
    auto levels = [&]() -> std::optional<CheckFailure> {
        std::optional<CheckFailure> r;
        if ((r = standardCheck(S("txtTriga"), t(S("txtTriga")).text,
                               codeRange(lnk::divideByFactor(-19999, factor), lnk::divideByFactor(59999, factor), code),
                               decimals)))
            return r;
        return standardCheck(S("txtSelfTrigHis"), t(S("txtSelfTrigHis")).text,
                             codeRange(0, lnk::divideByFactor(59999, factor), code), decimals);
    };
    auto delay = [&]() -> std::optional<CheckFailure> {
        if (hold.isSelected(0) || !o(S("optDhirei")).isSelected(1))
            return std::nullopt;
        std::optional<CheckFailure> r;
        if ((r = wholeCheck(S("txtDhireiTime"), t(S("txtDhireiTime")).text, plainRange(0, 5999))))
            return r;
        return wholeCheck(S("txtDhireiSumple"), t(S("txtDhireiSumple")).text, plainRange(0, 5999));
    };
    if (kOwnSelfTriggerLevel.of(ty)) {
        if (t(S("txtSelftrg")).enabled
            && (f = standardCheck(S("txtSelftrg"), t(S("txtSelftrg")).text, codeRange(im.dblRangeMin, im.dblRangeMax, code),
                                  decimals))) {
            f->restore = true;
            f->restoreText = numText(im.dblSelfTriggerLevel);
            t(S("txtSelftrg")).text = f->restoreText;
            return f;
        }
        return std::nullopt;
    }
    if (kTriggerOnHoldCode.of(ty)) {
        if (hold.isSelected(5) || hold.isSelected(6))
            return levels();
        return std::nullopt;
    }
    if (kDirectionalTrigger.of(ty)) {
        if (!hold.isSelected(0) && !o(S("optTriga2")).isSelected(0) && (f = directionLevels()))
            return f;
        return delay();
    }
    if (!hold.isSelected(0) && !o(S("optTriga")).isSelected(0) && (f = levels()))
        return f;
    return delay();
}

std::optional<CheckFailure> CfgModel::directionLevels() const
{
    const typParamImage& im = img();
    const int d = o(S("optDirTriga")).selected();
    const QString& high = t(S("txtDirTriga_High")).text;
    const QString& low = t(S("txtDirTriga_Low")).text;
    auto presence = [](const char* box, const QString& text) -> std::optional<CheckFailure> {
        return standardCheck(S(box), text, FieldRange{0, 0, {}, {}, false}, -1);
    };
    std::optional<CheckFailure> f;
    if (d == 1 || d == 2) {
        if ((f = presence("txtDirTriga_High", high)))
            return f;
        double b = im.dblSelfTriggerLevelLow;
        if (d == 2) {
            if ((f = standardCheck(S("txtDirTriga_Low"), low, codeRange(-199.99, im.dblSelfTriggerLevelHigh, 2), 2)))
                return f;
            b = number(low);
        }
        if ((f = standardCheck(S("txtDirTriga_High"), high, codeRange(b, 599.99, 2), 2)))
            return f;
    }
    if (d == 0 || d == 2) {
        if ((f = presence("txtDirTriga_Low", low)))
            return f;
        double top = im.dblSelfTriggerLevelHigh;
        if (d == 2) {
            if ((f = standardCheck(S("txtDirTriga_High"), high, codeRange(im.dblSelfTriggerLevelLow, 599.99, 2), 2)))
                return f;
            top = number(high);
        }
        if ((f = standardCheck(S("txtDirTriga_Low"), low, codeRange(-199.99, top, 2), decimalsOfCode(im.lngPoint))))
            return f;
    }
    return std::nullopt;
}

// --- Change detection ---------------------------------------------------------------------------

bool CfgModel::changedTab2() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(S("optHold"));
    auto textDiffers = [this](const char* box, double value) { return t(S(box)).text != numText(value); };
    auto delay = [&] {
        bool d = optionDiffers(o(S("optDhirei")), im.lngDelayHold);
        if (!o(S("optDhirei")).isSelected(0))
            d = d || textDiffers("txtDhireiTime", im.lngDelayTime) || textDiffers("txtDhireiSumple", im.lngDelaySampleTime);
        return d;
    };
    bool changed = false;
    if (kOwnSelfTriggerLevel.of(ty)) {
        changed = optionDiffers(hold, im.lngHold);
        if (hold.isSelected(5) || hold.isSelected(6))
            changed = changed || number(t(S("txtSelftrg")).text) != im.dblSelfTriggerLevel;
    } else if (kTriggerOnHoldCode.of(ty)) {
        if ((hold.isSelected(5) || hold.isSelected(6))
            && (textDiffers("txtTriga", im.dblSelfTriggerLevel) || textDiffers("txtSelfTrigHis", im.dblSelfTriggerHysteresis)))
            changed = true;
        else
            changed = optionDiffers(hold, im.lngHold);
    } else if (hold.isSelected(0)) {
        changed = optionDiffers(hold, im.lngHold);
    } else if (kDirectionalTrigger.of(ty)) {
        bool tt = optionDiffers(o(S("optTriga2")), im.lngTrigger) || optionDiffers(hold, im.lngHold);
        if (!o(S("optTriga2")).isSelected(0)) {
            const int d = im.lngTriggerDirection;
            if (d != 1 && textDiffers("txtDirTriga_Low", im.dblSelfTriggerLevelLow))
                tt = true;
            else if (d != 0 && textDiffers("txtDirTriga_High", im.dblSelfTriggerLevelHigh))
                tt = true;
            else if (optionDiffers(o(S("optDirTriga")), d))
                tt = true;
        }
        changed = delay() || tt;
    } else {
        const bool b = !optionDiffers(o(S("optTriga")), im.lngTrigger) && !optionDiffers(hold, im.lngHold);
        if (o(S("optTriga")).isSelected(0))
            changed = !b;
        else
            changed = !b || textDiffers("txtTriga", im.dblSelfTriggerLevel)
                      || textDiffers("txtSelfTrigHis", im.dblSelfTriggerHysteresis);
        changed = delay() || changed;
    }
    if (c(S("fraPeakHold")).visible)
        changed = changed || optionDiffers(o(S("optPeakHold")), im.intPeakHold);
    return changed;
}

// --- Online write ---------------------------------------------------------------------------------

WritePlan CfgModel::planTab2() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(S("optHold"));
    const double factor = im.dblPointFactor != 0 ? im.dblPointFactor : 1;
    auto text = [this](const char* box) { return number(t(S(box)).text); };
    WritePlan p;
    int v = std::max(hold.selected(), 0);
    if (v != im.lngHold) {
        if (kTriggerOnHoldCode.of(ty) && (v == 5 || v == 6))
            ++v;
        p.add(S("8001"), v, 1, WriteCheck::Strict);
    }
    if (kWritesTrigger.of(ty) && !hold.isSelected(0)) {
        const int trig = std::max(o(S(kDirectionalTrigger.of(ty) ? "optTriga2" : "optTriga")).selected(), 0);
        p.add(S("8012"), trig, 1, WriteCheck::Strict);
        if (trig != 0) {
            if (kDirectionalTrigger.of(ty)) {
                const OptionGroup& dir = o(S("optDirTriga"));
                p.add(S("801C"), std::max(dir.selected(), 0), 1, WriteCheck::Strict);
                if (dir.isSelected(1) || dir.isSelected(2))
                    p.add(S("C00D"), text("txtDirTriga_High") * kLevelScale, 0, WriteCheck::Strict);
                if (dir.isSelected(0) || dir.isSelected(2))
                    p.add(S("C00E"), text("txtDirTriga_Low") * kLevelScale, 0, WriteCheck::Strict);
            } else {
                p.add(S("C00C"), text("txtTriga") * factor, 0, WriteCheck::Strict);
                p.add(S("C010"), text("txtSelfTrigHis") * factor, 0, WriteCheck::Strict);
            }
        }
        const int delayOn = o(S("optDhirei")).isSelected(1) ? 1 : 0;
        p.add(S("8011"), delayOn, 1, WriteCheck::Strict);
        if (delayOn == 1) {
            p.add(S("C044"), text("txtDhireiTime"), 0, WriteCheck::Strict);
            p.add(S("C045"), text("txtDhireiSumple"), 0, WriteCheck::Strict);
        }
    }
    if (kTriggerOnHoldCode.of(ty) && (hold.isSelected(5) || hold.isSelected(6))) {
        if (t(S("txtTriga")).text != numText(im.dblSelfTriggerLevel)) {
            p.add(S("C00C"), text("txtTriga") * factor, 0, WriteCheck::Strict);
            p.steps.back().rereadOnFailure = true;
        }
        if (t(S("txtSelfTrigHis")).text != numText(im.dblSelfTriggerHysteresis))
            p.add(S("C010"), text("txtSelfTrigHis") * factor, 0, WriteCheck::Strict);
    }
    if (kOwnSelfTriggerLevel.of(ty) && (hold.isSelected(5) || hold.isSelected(6)))
        p.add(S("C00C"), text("txtSelftrg") * factor, 0, WriteCheck::Strict);
    if (lnk::ampTypeRow(ty).airParticle) {
        const int peak = o(S("optPeakHold")).selected();
        if (peak != im.intPeakHold)
            p.add(S("8018"), std::max(peak, 0), 1, WriteCheck::Strict);
    }
    return p;
}

// --- Offline store ------------------------------------------------------------------------------------

void CfgModel::storeTab2()
{
    typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(S("optHold"));
    auto text = [this](const char* box) { return number(t(S(box)).text); };
    const int v = std::max(hold.selected(), 0);
    if (v != im.lngHold) {
        im.lngHold = v;
        if (kDifferentiationOrComparison.of(ty) && v == 0)
            im.lngDifferentialFunction = 0;
    }
    auto delay = [&] {
        if (o(S("optDhirei")).isSelected(1))
            im.lngDelayHold = 1;
        else if (o(S("optDhirei")).isSelected(0))
            im.lngDelayHold = 0;
        if (im.lngDelayHold == 1) {
            im.lngDelayTime = plat::vbCLngOrThrow(text("txtDhireiTime"));
            im.lngDelaySampleTime = plat::vbCLngOrThrow(text("txtDhireiSumple"));
        }
    };
    auto triggerOf = [](const OptionGroup& g) { return g.isSelected(2) ? 2 : g.isSelected(1) ? 1 : 0; };
    if (kTriggerOnHoldCode.of(ty) && (hold.isSelected(5) || hold.isSelected(6))) {
        im.dblSelfTriggerLevel = text("txtTriga");
        im.dblSelfTriggerHysteresis = text("txtSelfTrigHis");
    }
    if (kDirectionalTrigger.of(ty) && !hold.isSelected(0)) {
        const OptionGroup& trig = o(S("optTriga2"));
        const OptionGroup& dir = o(S("optDirTriga"));
        im.lngTrigger = triggerOf(trig);
        im.lngTriggerDirection = dir.isSelected(2) ? 2 : dir.isSelected(1) ? 1 : 0;
        if (!trig.isSelected(0)) {
            if (im.lngTriggerDirection != 0)
                im.dblSelfTriggerLevelHigh = text("txtDirTriga_High");
            if (im.lngTriggerDirection != 1)
                im.dblSelfTriggerLevelLow = text("txtDirTriga_Low");
        }
        delay();
    }
    if (kTriggerChoice.of(ty) && !kTriggerOnHoldCode.of(ty) && !hold.isSelected(0)) {
        im.lngTrigger = triggerOf(o(S("optTriga")));
        if (im.lngTrigger != 0) {
            im.dblSelfTriggerLevel = text("txtTriga");
            im.dblSelfTriggerHysteresis = text("txtSelfTrigHis");
        }
        delay();
    }
    if (kOwnSelfTriggerLevel.of(ty) && (hold.isSelected(5) || hold.isSelected(6)))
        im.dblSelfTriggerLevel = text("txtSelftrg");
    if (lnk::ampTypeRow(ty).airParticle && o(S("optPeakHold")).selected() != -1)
        im.intPeakHold = static_cast<int16_t>(o(S("optPeakHold")).selected());
}

// --- Current Settings rows ------------------------------------------------------------------------------

std::vector<ListRow> CfgModel::rowsTab2() const
{
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& hold = o(S("optHold"));
    std::vector<ListRow> rows;
    // A level row: value with its unit while the setting applies, compared with its box.
    auto levelRow = [&](double value, bool applies, const char* unit, const char* box, bool unchangedAnyway) {
        return settingRow(QString(), value, applies, caption(S(unit)), unchangedAnyway, t(S(box)).text);
    };
    if (lnk::ampTypeRow(ty).airParticle) {
        rows.push_back(optionRow(969, S("optPeakHold"), im.intPeakHold));
        return rows;
    }
    rows.push_back(optionRow(609, S("optHold"), im.lngHold));
    const bool self = hold.isSelected(5) || hold.isSelected(6);
    auto delayRows = [&] {
        rows.push_back(optionRow(682, S("optDhirei"), im.lngDelayHold));
        const bool off = hold.isSelected(0) || o(S("optDhirei")).isSelected(0);
        rows.push_back(levelRow(im.lngDelayTime, im.lngDelayHold != 0, "lblDhireiTimeTan", "txtDhireiTime", off));
        rows.push_back(levelRow(im.lngDelaySampleTime, im.lngDelayHold != 0, "lblDhireiSumpleTan", "txtDhireiSumple", off));
    };
    switch (ty) {
    case 0:
        if (self)
            rows.push_back(levelRow(im.dblSelfTriggerLevel, im.lngHold == 5 || im.lngHold == 6, "lblSelftrgmm", "txtSelftrg", false));
        else
            rows.push_back(ListRow{});
        break;
    case 1:
    case 2:
    case 5: {
        rows.push_back(optionRow(678, S("optTriga"), im.lngTrigger));
        const bool off = hold.isSelected(0) || o(S("optTriga")).isSelected(0);
        rows.push_back(levelRow(im.dblSelfTriggerLevel, im.lngTrigger != 0, "lblTrigaTan", "txtTriga", off));
        rows.push_back(levelRow(im.dblSelfTriggerHysteresis, im.lngTrigger != 0, "lblSelfTrigHisMM", "txtSelfTrigHis", off));
        delayRows();
        break;
    }
    case 3:
        if (self) {
            rows.push_back(levelRow(im.dblSelfTriggerLevel, true, "lblTrigaTan", "txtTriga", false));
            rows.push_back(levelRow(im.dblSelfTriggerHysteresis, true, "lblSelfTrigHisMM", "txtSelfTrigHis", false));
        } else {
            rows.push_back(ListRow{});
            rows.push_back(ListRow{});
        }
        break;
    case 4: {
        rows.push_back(optionRow(678, S("optTriga2"), im.lngTrigger));
        rows.push_back(optionRow(917, S("optDirTriga"), im.lngTriggerDirection));
        const bool on = !hold.isSelected(0) && !o(S("optTriga2")).isSelected(0);
        const int d = im.lngTriggerDirection;
        if (on && d != 0)
            rows.push_back(levelRow(im.dblSelfTriggerLevelHigh, im.lngTrigger != 0, "lblDirTrigaTan_High", "txtDirTriga_High", false));
        else
            rows.push_back(ListRow{});
        if (on && d != 1)
            rows.push_back(levelRow(im.dblSelfTriggerLevelLow, im.lngTrigger != 0, "lblDirTrigaTan_Low", "txtDirTriga_Low", false));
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
