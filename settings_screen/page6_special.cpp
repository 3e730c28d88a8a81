// Page 6 of the settings window: zero-reset memory, key lock, gain, zero-reset offset,
// warning level, sensor-head form and the mutual-interference prevention.
#include "settings_screen/page3to9_model.h"

#include "link/link_state.h"
#include "link/param_image.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

namespace cfgscr {

namespace {

const SpecialFrames& specialFrames(int type)
{
    return kSpecialFrames.of(type);
}

// The forfend group belongs to channel 1 of a unit of more than one channel.
bool forfendReachable()
{
    return gDblChCount > 1 && gIntCurCh == 1;
}

} // namespace

void OtherPagesModel::layoutTab6()
{
    for (const char* f : {"Frame16", "Frame17", "Frame19", "frmZerori", "frmWamingLv", "frmSenfor"})
        c(QString::fromLatin1(f)).show();
    typParamImage& im = img();
    const int ty = type();
    OptionGroup& gain = o(QStringLiteral("optGein"));
    gain.button(0).enable(im.lngIntensityMode != 2);
    gain.button(4).enable(im.lngIntensityMode != 2);
    o(QStringLiteral("optZeroset")).select(im.lngZeroResetFunction);
    o(QStringLiteral("optKeyLock")).select(im.lngKeyLockFunction);
    const SpecialFrames& f = specialFrames(ty);
    if (f.gainTop != 0)
        c(QStringLiteral("Frame17")).top = f.gainTop;
    if (f.gain)
        gain.select(im.lngGainSelect);
    if (f.zeroOffset)
        t(QStringLiteral("txtZerori")).text = CfgModel::numText(im.dblZeroResetOffset);
    if (f.warning)
        t(QStringLiteral("txtWamingLv")).text = CfgModel::numText(im.dblWarningLevel);
    if (f.sensorForm)
        o(QStringLiteral("optSenfor")).select(im.lngSensorForm);
    c(QStringLiteral("Frame14")).show(f.zeroMemory);
    c(QStringLiteral("Frame17")).show(f.gain);
    c(QStringLiteral("frmZerori")).show(f.zeroOffset);
    c(QStringLiteral("frmWamingLv")).show(f.warning);
    c(QStringLiteral("frmSenfor")).show(f.sensorForm);
    c(QStringLiteral("Frame19")).show(f.forfend);
    if (f.offsetUnitFollowsMode)
        c(QStringLiteral("lblZerori")).setCaption(im.lngIntensityMode != 0 ? QString() : QStringLiteral("mm"));
    if (!f.forfendKept)
        return;
    OptionGroup& forfend = o(QStringLiteral("optForfend"));
    TextState& count = t(QStringLiteral("txtAmplifer"));
    forfend.select(im.lngForfend);
    fillBox(QStringLiteral("txtAmplifer"), CfgModel::numText(im.lngForfendAmplifier), im.lngForfend == 1);
    if (!forfendReachable()) {
        c(QStringLiteral("Frame19")).disable();
        forfend.enableAll(false);
        count.backColor = kColorButtonFace;
        c(QStringLiteral("lblAmplifer")).disable();
        count.disable();
        c(QStringLiteral("updAmplifer")).disable();
        return;
    }
    c(QStringLiteral("Frame19")).enable();
    forfend.enableAll(true);
    forfend.select(im.lngForfend);
    const bool on = im.lngForfend == 1;
    c(QStringLiteral("lblAmplifer")).enable(on);
    fillBox(QStringLiteral("txtAmplifer"), CfgModel::numText(im.lngForfendAmplifier), on);
    c(QStringLiteral("updAmplifer")).enable(on);
}

WritePlan OtherPagesModel::planTab6() const
{
    WritePlan plan;
    const typParamImage& im = img();
    const int ty = type();
    auto option = [&](const char* group, const char* code, double field) {
        const int index = o(QString::fromLatin1(group)).selected() < 0 ? 0 : o(QString::fromLatin1(group)).selected();
        if (index != field)
            plan.add(QString::fromLatin1(code), index, 1, WriteCheck::Strict);
    };
    auto zeroOffset = [&] {
        plan.add(QStringLiteral("C022"), CfgModel::number(t(QStringLiteral("txtZerori")).text) * im.dblPointFactor, 0,
                 WriteCheck::Strict);
    };
    const SpecialFrames& f = specialFrames(ty);
    if (f.zeroMemory)
        option("optZeroset", "800B", im.lngZeroResetFunction);
    option("optKeyLock", "800F", im.lngKeyLockFunction);
    if (f.zeroOffset)
        zeroOffset();
    if (f.forfend && forfendReachable()) {
        const int on = o(QStringLiteral("optForfend")).isSelected(1) ? 1 : 0;
        if (on != im.lngForfend)
            plan.add(QStringLiteral("8014"), on, 1, WriteCheck::Lenient);
        if (on == 1) {
            const double count = CfgModel::number(t(QStringLiteral("txtAmplifer")).text);
            if (count != im.lngForfendAmplifier)
                plan.add(QStringLiteral("C03F"), count, 0, WriteCheck::Lenient);
        }
    }
    if (f.gain)
        option("optGein", "800E", im.lngGainSelect);
    if (f.warning) {
        // No factor of 0 multiplies: a missing warning factor counts as 1.
        const double factor = im.dblWarningFactor == 0 ? 1 : im.dblWarningFactor;
        plan.add(QStringLiteral("C04F"), CfgModel::number(t(QStringLiteral("txtWamingLv")).text) * factor, 0,
                 WriteCheck::Strict);
    }
    if (f.sensorForm)
        option("optSenfor", "801F", im.lngSensorForm);
    return plan;
}

std::optional<CheckFailure> OtherPagesModel::checkTab6()
{
    const typParamImage& im = img();
    const int ty = type();
    const SpecialFrames& frames = specialFrames(ty);
    const QString offset = QStringLiteral("txtZerori");
    if (frames.zeroOffset && t(offset).enabled) {
        const long code = im.lngPoint;
        const FieldRange range = codeRange(lnk::divideByFactor(-19999, im.dblPointFactor),
                                           lnk::divideByFactor(59999, im.dblPointFactor), code);
        if (auto f = standardCheck(offset, t(offset).text, range, decimalsOfCode(code)))
            return f;
    }
    // A hidden box could never be corrected, so only the shown group is checked.
    const QString count = QStringLiteral("txtAmplifer");
    const CtlState& forfend = c(QStringLiteral("Frame19"));
    if (frames.forfendKept && forfend.visible && forfend.enabled && t(count).enabled) {
        if (auto f = wholeCheck(count, t(count).text, plainRange(2, 5)))
            return restoring(f, CfgModel::numText(im.lngForfendAmplifier));
    }
    if (frames.warning) {
        // The factor is read, not repaired: a missing factor counts as 1.
        const double factor = im.dblWarningFactor == 0 ? 1 : im.dblWarningFactor;
        const QString level = QStringLiteral("txtWamingLv");
        if (auto f = standardCheck(level, t(level).text, plainRange(0, 59999 / factor),
                                   decimalsOfCode(im.lngWarningPoint)))
            return f;
    }
    return std::nullopt;
}

bool OtherPagesModel::changedTab6() const
{
    const typParamImage& im = img();
    auto shown = [this](const char* frame) { return c(QString::fromLatin1(frame)).visible; };
    auto differs = [this](const char* group, double value) { return optionDiffers(o(QString::fromLatin1(group)), value); };
    // Text tests: the box against the image value in the form the page shows it.
    auto textDiffers = [this](const char* box, double value) {
        return t(QString::fromLatin1(box)).text != CfgModel::numText(value);
    };
    bool changed = false;
    if (shown("Frame14"))
        changed = changed || differs("optZeroset", im.lngZeroResetFunction);
    if (shown("Frame16"))
        changed = changed || differs("optKeyLock", im.lngKeyLockFunction);
    if (shown("Frame17"))
        changed = changed || differs("optGein", im.lngGainSelect);
    if (shown("frmZerori"))
        changed = changed || textDiffers("txtZerori", im.dblZeroResetOffset);
    if (shown("Frame19")) {
        changed = changed || differs("optForfend", im.lngForfend);
        if (o(QStringLiteral("optForfend")).isSelected(1))
            changed = changed || textDiffers("txtAmplifer", im.lngForfendAmplifier);
    }
    if (shown("frmWamingLv"))
        changed = changed || textDiffers("txtWamingLv", im.dblWarningLevel);
    if (shown("frmSenfor"))
        changed = changed || differs("optSenfor", im.lngSensorForm);
    return changed;
}

void OtherPagesModel::storeTab6()
{
    typParamImage& im = img();
    const int ty = type();
    const auto index = [this](const char* group) {
        const int i = o(QString::fromLatin1(group)).selected();
        return i < 0 ? 0 : i;
    };
    double offset = im.dblZeroResetOffset;
    double warning = im.dblWarningLevel;
    const SpecialFrames& f = specialFrames(ty);
    if (f.zeroOffset)
        offset = CfgModel::number(t(QStringLiteral("txtZerori")).text);
    if (f.warning)
        warning = CfgModel::number(t(QStringLiteral("txtWamingLv")).text);
    im.lngZeroResetFunction = o(QStringLiteral("optZeroset")).isSelected(0) ? 0 : 1;
    im.lngKeyLockFunction = o(QStringLiteral("optKeyLock")).isSelected(0) ? 0 : 1;
    if (f.gain)
        im.lngGainSelect = index("optGein");
    im.dblZeroResetOffset = offset;
    im.dblWarningLevel = warning;
    if (f.sensorForm)
        im.lngSensorForm = o(QStringLiteral("optSenfor")).isSelected(0) ? 0 : (o(QStringLiteral("optSenfor")).isSelected(1) ? 1 : 2);
}

void OtherPagesModel::clickForfend(int i)
{
    if (!specialFrames(type()).forfend)
        return;
    mark(3, img().lngForfend != i);
    const bool on = i == 1;
    c(QStringLiteral("updAmplifer")).enable(on);
    c(QStringLiteral("lblAmplifer")).enable(on);
    fillBox(QStringLiteral("txtAmplifer"), CfgModel::numText(img().lngForfendAmplifier), on);
    const QString& text = t(QStringLiteral("txtAmplifer")).text;
    mark(4, i != 0 && CfgModel::isNumber(text) && CfgModel::number(text) != img().lngForfendAmplifier);
}

} // namespace cfgscr
