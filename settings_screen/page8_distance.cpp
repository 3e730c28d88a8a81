// Page 8 of the settings window: the distance group of amplifier type 4 and the wind
// group of the air-particle amplifier.
#include "settings_screen/page3to9_model.h"

#include "link/param_image.h"
#include "platform/vb_number.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

#include <cmath>

namespace cfgscr {

namespace {

const char* const kDistanceFrames[] = {"frmMeaMode", "frmDisMea", "frmSensorDis", "frmComDetAreaSize",
                                       "frmAreaSize", "frmRefCH", "frmOutType"};
const char* const kWindFrames[] = {"fraWindControl", "fraFBType", "fraTargetClass",
                                   "fraLPowerWind", "fraHPowerWind", "fraHPowerTime"};
const char* const kDistanceGroups[] = {"optMeaMode", "optDisMea", "optComDetAreaSize", "optRefCH", "optOutType"};
const char* const kWindGroups[] = {"optWindControl", "optFBType", "optTargetClass", "optLPowerWind", "optHPowerWind"};

int indexOr0(const OptionGroup& g)
{
    return g.selected() < 0 ? 0 : g.selected();
}

// The distance texts read as their leading number with a point as decimal character.
double leadingNumber(const QString& text)
{
    return plat::vbVal(text);
}

} // namespace

void OtherPagesModel::layoutTab8()
{
    for (const char* f : kDistanceFrames) {
        c(QString::fromLatin1(f)).hide();
        c(QString::fromLatin1(f)).disable();
    }
    for (const char* f : kWindFrames) {
        c(QString::fromLatin1(f)).hide();
        c(QString::fromLatin1(f)).disable();
    }
    for (const auto* groups : {&kDistanceGroups, &kWindGroups})
        for (const char* g : *groups) {
            o(QString::fromLatin1(g)).clear();
            o(QString::fromLatin1(g)).enableAll(false);
        }
    for (const char* box : {"txtSensorDis", "txtAreaSize", "txtHPowerTime"})
        fillBox(QString::fromLatin1(box), {}, false);
    for (const char* n : {"UpSensorDis", "UpAreaSize", "updHPowerTime", "lblHPowerTime", "cmdSettei(8)", "cmdCancel(8)"})
        c(QString::fromLatin1(n)).disable();
    CtlState& unit = c(QStringLiteral("lblSensorDis"));
    unit.setCaption(text ? text(200) : QString());
    unit.disable();
    const typParamImage& im = img();
    const int ty = type();
    if (lnk::ampTypeRow(ty).airParticle) {
        const bool on = subType() == 1;
        for (const char* f : kWindFrames) {
            c(QString::fromLatin1(f)).show();
            c(QString::fromLatin1(f)).enable(on);
        }
        for (const char* g : kWindGroups)
            o(QString::fromLatin1(g)).enableAll(on);
        for (const char* n : {"updHPowerTime", "lblHPowerTime", "cmdSettei(8)", "cmdCancel(8)"})
            c(QString::fromLatin1(n)).enable(on);
        o(QStringLiteral("optWindControl")).select(im.intWindControl);
        o(QStringLiteral("optFBType")).select(im.intFbType);
        o(QStringLiteral("optTargetClass")).select(im.intTargetClass);
        o(QStringLiteral("optLPowerWind")).select(im.intLowPowerWind);
        o(QStringLiteral("optHPowerWind")).select(im.intHighPowerWind);
        TextState& time = t(QStringLiteral("txtHPowerTime"));
        time.text = CfgModel::numText(im.intHighPowerTime);
        time.enable(on);
        time.backColor = kColorWindow;
        return;
    }
    for (const char* f : kDistanceFrames)
        c(QString::fromLatin1(f)).show();
    if (!kDistanceGroup.of(ty))
        return;
    for (const char* f : kDistanceFrames)
        c(QString::fromLatin1(f)).enable();
    for (const char* g : kDistanceGroups)
        o(QString::fromLatin1(g)).enableAll(true);
    o(QStringLiteral("optMeaMode")).select(im.lngMeasurementMode);
    o(QStringLiteral("optDisMea")).select(im.lngDistanceMeasurement);
    if (!o(QStringLiteral("optDisMea")).isSelected(2)) {
        c(QStringLiteral("frmSensorDis")).enable();
        fillBox(QStringLiteral("txtSensorDis"), CfgModel::numText(im.dblSensorDistance), true);
        c(QStringLiteral("UpSensorDis")).enable();
        unit.enable();
    }
    o(QStringLiteral("optComDetAreaSize")).select(im.lngArea);
    if (o(QStringLiteral("optComDetAreaSize")).isSelected(1)) {
        c(QStringLiteral("frmAreaSize")).enable();
        fillBox(QStringLiteral("txtAreaSize"), CfgModel::numText(im.dblAreaSize), true);
        c(QStringLiteral("UpAreaSize")).enable();
    }
    o(QStringLiteral("optRefCH")).select(im.lngReferenceCh);
    o(QStringLiteral("optOutType")).select(im.lngOutputType);
    c(QStringLiteral("cmdSettei(8)")).enable();
    c(QStringLiteral("cmdCancel(8)")).enable();
}

WritePlan OtherPagesModel::planTab8() const
{
    WritePlan plan;
    const typParamImage& im = img();
    auto option = [&](const char* group, const char* code, double field) {
        const int index = indexOr0(o(QString::fromLatin1(group)));
        if (index != field)
            plan.add(QString::fromLatin1(code), index, 1, WriteCheck::Strict);
        return index;
    };
    if (kDistanceGroup.of(type())) {
        option("optMeaMode", "8017", im.lngMeasurementMode);
        if (option("optDisMea", "8018", im.lngDistanceMeasurement) != 2)
            plan.add(QStringLiteral("C04A"), std::round(leadingNumber(t(QStringLiteral("txtSensorDis")).text) * 100), 0,
                     WriteCheck::Strict);
        if (option("optComDetAreaSize", "8019", im.lngArea) != 0)
            plan.add(QStringLiteral("C04B"), leadingNumber(t(QStringLiteral("txtAreaSize")).text), 0, WriteCheck::Strict);
        option("optRefCH", "801A", im.lngReferenceCh);
        option("optOutType", "801F", im.lngOutputType);
    }
    if (lnk::ampTypeRow(type()).airParticle) {
        option("optWindControl", "8019", im.intWindControl);
        option("optFBType", "801A", im.intFbType);
        option("optTargetClass", "801B", im.intTargetClass);
        option("optLPowerWind", "801C", im.intLowPowerWind);
        option("optHPowerWind", "801D", im.intHighPowerWind);
        const double time = CfgModel::number(t(QStringLiteral("txtHPowerTime")).text);
        if (time != im.intHighPowerTime)
            plan.add(QStringLiteral("C04B"), time, 0, WriteCheck::Strict);
    }
    return plan;
}

std::optional<CheckFailure> OtherPagesModel::checkTab8()
{
    const typParamImage& im = img();
    const QString distance = QStringLiteral("txtSensorDis");
    const QString area = QStringLiteral("txtAreaSize");
    const QString time = QStringLiteral("txtHPowerTime");
    if (kDistanceGroup.of(type())) {
        if (t(distance).enabled)
            if (auto f = standardCheck(distance, t(distance).text, codeRange(-199.99, 599.99, 2), 2))
                return f;
        // The amplifier holds the area size as a whole number: a decimal would be lost
        // on the way, so none is accepted whatever the display's decimal code.
        if (t(area).enabled)
            if (auto f = standardCheck(area, t(area).text, codeRange(0, 59999, 4), 0))
                return f;
    }
    if (c(QStringLiteral("fraHPowerTime")).visible) {
        const QString restore = CfgModel::numText(im.intHighPowerTime);
        // The time is taken as a whole number before its range is tested.
        const FieldRange range = plainRange(0, 999);
        FieldRange any = range;
        any.hasRange = false;
        if (auto f = numericCheck(time, t(time).text, any))
            return restoring(f, restore);
        const auto whole = plat::vbRoundHalfEven(CfgModel::number(t(time).text));
        if (!whole || *whole < range.min || *whole > range.max)
            return restoring(fieldFailure(time, 439, range.minText, range.maxText), restore);
    }
    return std::nullopt;
}

bool OtherPagesModel::changedTab8() const
{
    const typParamImage& im = img();
    auto differs = [this](const char* group, double value) { return optionDiffers(o(QString::fromLatin1(group)), value); };
    auto textDiffers = [this](const char* box, double value) {
        return t(QString::fromLatin1(box)).text != CfgModel::numText(value);
    };
    bool changed = false;
    if (kDistanceGroup.of(type())) {
        changed = differs("optMeaMode", im.lngMeasurementMode) || differs("optDisMea", im.lngDistanceMeasurement);
        if (!o(QStringLiteral("optDisMea")).isSelected(2))
            changed = changed || textDiffers("txtSensorDis", im.dblSensorDistance);
        changed = changed || differs("optComDetAreaSize", im.lngArea);
        if (o(QStringLiteral("optComDetAreaSize")).isSelected(1))
            changed = changed || textDiffers("txtAreaSize", im.dblAreaSize);
        changed = changed || differs("optRefCH", im.lngReferenceCh) || differs("optOutType", im.lngOutputType);
    }
    changed = framedOptionsDiffer({
                  {"fraWindControl", "optWindControl", double(im.intWindControl)},
                  {"fraFBType", "optFBType", double(im.intFbType)},
                  {"fraTargetClass", "optTargetClass", double(im.intTargetClass)},
                  {"fraLPowerWind", "optLPowerWind", double(im.intLowPowerWind)},
                  {"fraHPowerWind", "optHPowerWind", double(im.intHighPowerWind)},
              })
              || changed;
    if (c(QStringLiteral("fraHPowerTime")).visible)
        changed = changed || textDiffers("txtHPowerTime", im.intHighPowerTime);
    return changed;
}

void OtherPagesModel::storeTab8()
{
    typParamImage& im = img();
    // The time is checked before anything is stored: a refused text stores nothing.
    double time = im.intHighPowerTime;
    const bool air = lnk::ampTypeRow(type()).airParticle;
    if (air)
        time = CfgModel::number(t(QStringLiteral("txtHPowerTime")).text);
    im.lngMeasurementMode = o(QStringLiteral("optMeaMode")).isSelected(0) ? 0 : 1;
    im.lngDistanceMeasurement = indexOr0(o(QStringLiteral("optDisMea")));
    if (!o(QStringLiteral("optDisMea")).isSelected(2))
        im.dblSensorDistance = leadingNumber(t(QStringLiteral("txtSensorDis")).text);
    im.lngArea = o(QStringLiteral("optComDetAreaSize")).isSelected(0) ? 0 : 1;
    if (o(QStringLiteral("optComDetAreaSize")).isSelected(1))
        im.dblAreaSize = leadingNumber(t(QStringLiteral("txtAreaSize")).text);
    im.lngReferenceCh = o(QStringLiteral("optRefCH")).isSelected(0) ? 0 : 1;
    im.lngOutputType = o(QStringLiteral("optOutType")).isSelected(0) ? 0 : 1;
    if (air) {
        im.intWindControl = static_cast<int16_t>(indexOr0(o(QStringLiteral("optWindControl"))));
        im.intFbType = static_cast<int16_t>(indexOr0(o(QStringLiteral("optFBType"))));
        im.intTargetClass = static_cast<int16_t>(indexOr0(o(QStringLiteral("optTargetClass"))));
        im.intLowPowerWind = static_cast<int16_t>(indexOr0(o(QStringLiteral("optLPowerWind"))));
        im.intHighPowerWind = static_cast<int16_t>(indexOr0(o(QStringLiteral("optHPowerWind"))));
        im.intHighPowerTime = static_cast<int16_t>(std::nearbyint(time));
    }
}

void OtherPagesModel::clickDisMea(int i)
{
    const bool on = i != 2;
    c(QStringLiteral("frmSensorDis")).enable(on);
    c(QStringLiteral("lblSensorDis")).enable(on);
    c(QStringLiteral("UpSensorDis")).enable(on);
    fillBox(QStringLiteral("txtSensorDis"), CfgModel::numText(img().dblSensorDistance), on);
    mark(1, img().lngDistanceMeasurement != i);
    const QString& text = t(QStringLiteral("txtSensorDis")).text;
    mark(2, on && CfgModel::isNumber(text) && CfgModel::number(text) != img().dblSensorDistance);
}

void OtherPagesModel::clickComDetAreaSize(int i)
{
    const bool on = i == 1;
    c(QStringLiteral("frmAreaSize")).enable(on);
    c(QStringLiteral("UpAreaSize")).enable(on);
    fillBox(QStringLiteral("txtAreaSize"), CfgModel::numText(img().dblAreaSize), on);
    mark(3, img().lngArea != i);
    const QString& text = t(QStringLiteral("txtAreaSize")).text;
    mark(4, on && CfgModel::isNumber(text) && CfgModel::number(text) != img().dblAreaSize);
}

} // namespace cfgscr
