// Page 8 of the settings window: the distance group of amplifier type 4 and the wind
// group of the air-particle amplifier.

#include "frame/core/user_numbers.h"
#include "link/system_image.h"
#include "platform/vb_number.h"
#include "settings_screen/box_numbers.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/page_rows.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

#include <cmath>

namespace cfgscr {

namespace {

using P = typParamImage;
using namespace rows;

// The Current Settings rows by type: the distance group of type 4 and the wind group of
// the air-particle amplifier (the other types have none).
const std::vector<TypeRows> kDistanceRows = {
    {{4},
     {option(919, ctls::optMeaMode, F<&P::lngMeasurementMode>), option(922, ctls::optDisMea, F<&P::lngDistanceMeasurement>),
      setting(925, F<&P::dblSensorDistance>, ctls::lblSensorDis, ctls::txtSensorDis, ctls::optDisMea,
              F<&P::lngDistanceMeasurement>, 2),
      option(926, ctls::optComDetAreaSize, F<&P::lngArea>),
      setting(929, F<&P::dblAreaSize>, std::nullopt, ctls::txtAreaSize, ctls::optComDetAreaSize, F<&P::lngArea>, 0),
      option(930, ctls::optRefCH, F<&P::lngReferenceCh>), option(933, ctls::optOutType, F<&P::lngOutputType>)}},
    {{6},
     {option(972, ctls::optWindControl, F<&P::intWindControl>), option(975, ctls::optFBType, F<&P::intFbType>),
      option(978, ctls::optTargetClass, F<&P::intTargetClass>), option(982, ctls::optLPowerWind, F<&P::intLowPowerWind>),
      option(983, ctls::optHPowerWind, F<&P::intHighPowerWind>),
      number(989, F<&P::intHighPowerTime>, ctls::lblHPowerTime, ctls::txtHPowerTime)}},
};

} // namespace

namespace {

// The distance frames are hidden and disabled at the start of layout(). They are shown for any
// type that is not air-particle, but enabled only when the type's page group is Distance.
const CtlName kDistanceFrames[] = {ctls::frmMeaMode, ctls::frmDisMea, ctls::frmSensorDis, ctls::frmComDetAreaSize,
                                       ctls::frmAreaSize, ctls::frmRefCH, ctls::frmOutType};
// The wind frames are shown only for an air-particle type, and enabled only when its sub type is
// 1.
const CtlName kWindFrames[] = {ctls::fraWindControl, ctls::fraFBType, ctls::fraTargetClass,
                                   ctls::fraLPowerWind, ctls::fraHPowerWind, ctls::fraHPowerTime};
// These option groups are cleared and disabled at the start of layout(). Each list is enabled
// again together with its frames.
const OptName kDistanceGroups[] = {ctls::optMeaMode, ctls::optDisMea, ctls::optComDetAreaSize, ctls::optRefCH, ctls::optOutType};
const OptName kWindGroups[] = {ctls::optWindControl, ctls::optFBType, ctls::optTargetClass, ctls::optLPowerWind, ctls::optHPowerWind};

// A group with no button selected reports a negative index, which is read as index 0. So write(),
// store() and the compare in write() never see a negative index: with nothing selected in
// optDisMea, index 0 is compared and stored.
int indexOr0(const OptionGroup& g)
{
    return g.selected() < 0 ? 0 : g.selected();
}

// The distance texts read as their leading number, with the user's decimal character.
double leadingNumber(const QString& text)
{
    // Both the sensor distance and the area size go through this parse, in write() and in store().
    // The value sent and the value kept therefore come from the same reading of the text.
    return plat::vbVal(core::pointText(text));
}

} // namespace

// Page 8: layout() is subLayoutTab8, write() fnkWriteTab8, store() fnkStoreTab8.
class DistancePage final : public CfgModelPage {
public:
    // Ties the option groups to their Current Settings rows. It also routes the two groups that
    // switch a number box on and off to their own click handlers.
    explicit DistancePage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void layout() override;
    bool load() override { return readGroup(8, 0); }
    bool changed() const override;
    // Returns the first field that fails, or nothing when every tested field passes.
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    // Only types 4 and 6 have rows in kDistanceRows, so any other type gets an empty list.
    std::vector<ListRow> rows() const override { return rows::build(model_, kDistanceRows); }

private:
    // Each handler enables or disables the number box under its group and marks the group's row
    // and the box's row.
    void clickDisMea(int i);
    void clickComDetAreaSize(int i);
};

DistancePage::DistancePage(CfgModel& model) : CfgModelPage(model)
{
    // Each row index given here matches the shape's position in kDistanceRows. For example,
    // optRefCH is row 5 and optOutType row 6, because the sensor distance and area size settings
    // take rows 2 and 4.
    marksRow(ctls::optMeaMode, 0, [](const typParamImage& im) { return double(im.lngMeasurementMode); });
    marksRow(ctls::optRefCH, 5, [](const typParamImage& im) { return double(im.lngReferenceCh); });
    marksRow(ctls::optOutType, 6, [](const typParamImage& im) { return double(im.lngOutputType); });
    marksRow(ctls::optWindControl, 0, [](const typParamImage& im) { return double(im.intWindControl); });
    marksRow(ctls::optFBType, 1, [](const typParamImage& im) { return double(im.intFbType); });
    marksRow(ctls::optTargetClass, 2, [](const typParamImage& im) { return double(im.intTargetClass); });
    marksRow(ctls::optLPowerWind, 3, [](const typParamImage& im) { return double(im.intLowPowerWind); });
    marksRow(ctls::optHPowerWind, 4, [](const typParamImage& im) { return double(im.intHighPowerWind); });
    // These two groups get handlers instead of marksRow, because a click also switches the number
    // box under them. The handlers mark rows 1 to 4 themselves.
    o(ctls::optDisMea).onClick = [this](int i) { clickDisMea(i); };
    o(ctls::optComDetAreaSize).onClick = [this](int i) { clickComDetAreaSize(i); };
}

std::unique_ptr<SettingsPage> makeDistancePage(CfgModel& model)
{
    return std::make_unique<DistancePage>(model);
}

// Both groups are placed in the same page frame at overlapping positions; both first frames start
// at 120, 120. After layout() only one group is shown, so they never appear together.
void DistancePage::build(PageBuilder& b) const
{
    b.framedOptions(ctls::frmMeaMode, ctls::fraSettei_8, 120, 120, 2800, 900, ctls::optMeaMode, 2400);
    b.framedOptions(ctls::frmDisMea, ctls::fraSettei_8, 120, 1080, 2800, 1200, ctls::optDisMea, 2400);
    // The sensor distance is the only distance number with a unit label. Its caption is set in
    // layout() from text 200.
    b.framedNumber(ctls::frmSensorDis, ctls::fraSettei_8, 120, 2340, 2800, 800, ctls::txtSensorDis, 1200, ctls::UpSensorDis,
                   ctls::lblSensorDis, 800);
    // The second column is wide enough for the longest caption of the page ("Compensation
    // by Detection Area Size"); the output type goes below it.
    b.framedOptions(ctls::frmComDetAreaSize, ctls::fraSettei_8, 3000, 120, 3900, 900, ctls::optComDetAreaSize, 2400);
    b.framedNumber(ctls::frmAreaSize, ctls::fraSettei_8, 3000, 1080, 3900, 800, ctls::txtAreaSize, 1200, ctls::UpAreaSize);
    b.framedOptions(ctls::frmRefCH, ctls::fraSettei_8, 3000, 1940, 3900, 900, ctls::optRefCH, 2400);
    b.framedOptions(ctls::frmOutType, ctls::fraSettei_8, 3000, 2900, 3900, 900, ctls::optOutType, 2500);
    b.framedOptions(ctls::fraWindControl, ctls::fraSettei_8, 120, 120, 2800, 900, ctls::optWindControl, 2400);
    b.framedOptions(ctls::fraFBType, ctls::fraSettei_8, 120, 1080, 2800, 900, ctls::optFBType, 2400);
    b.framedOptions(ctls::fraTargetClass, ctls::fraSettei_8, 120, 2040, 2800, 1200, ctls::optTargetClass, 2400);
    b.framedOptions(ctls::fraLPowerWind, ctls::fraSettei_8, 3000, 120, 2800, 1800, ctls::optLPowerWind, 2400);
    b.framedOptions(ctls::fraHPowerWind, ctls::fraSettei_8, 3000, 1980, 2800, 1800, ctls::optHPowerWind, 2400);
    // The high-power time sits in a third column at 5880, with lblHPowerTime placed after its spin
    // button.
    b.framedNumber(ctls::fraHPowerTime, ctls::fraSettei_8, 5880, 120, 2900, 800, ctls::txtHPowerTime, 1000, ctls::updHPowerTime,
                   ctls::lblHPowerTime, 1200);
}

// Starts from a page with everything hidden, disabled and empty, then opens one group. An
// air-particle type gets the wind group; any other type gets the distance frames, which stay
// disabled unless the type's page group is Distance.
void DistancePage::layout()
{
    for (CtlName f : kDistanceFrames) {
        c(f).hide();
        c(f).disable();
    }
    for (CtlName f : kWindFrames) {
        c(f).hide();
        c(f).disable();
    }
    for (const auto* groups : {&kDistanceGroups, &kWindGroups})
        for (OptName g : *groups) {
            o(g).clear();
            o(g).enableAll(false);
        }
    // Empties the three number boxes, passing false as the click handlers do when a box's setting
    // is off.
    for (TxtName box : {ctls::txtSensorDis, ctls::txtAreaSize, ctls::txtHPowerTime})
        fillBox(box.str(), {}, false);
    for (CtlName n : std::initializer_list<CtlName>{ctls::UpSensorDis, ctls::UpAreaSize, ctls::updHPowerTime, ctls::lblHPowerTime, ctls::cmdSettei_8, ctls::cmdCancel_8})
        c(n).disable();
    // The unit label gets its caption and is disabled whatever the type. It is enabled again only
    // below, when the sensor distance is on.
    CtlState& unit = c(ctls::lblSensorDis);
    unit.setCaption(text(200));
    unit.disable();
    const typParamImage& im = img();
    const int ty = type();
    if (lnk::ampTypeRow(ty).airParticle) {
        // Only sub type 1 makes the wind group editable. Any other sub type shows the stored
        // selections and time, but greyed out.
        const bool on = subType() == 1;
        for (CtlName f : kWindFrames) {
            c(f).show();
            c(f).enable(on);
        }
        for (OptName g : kWindGroups)
            o(g).enableAll(on);
        for (CtlName n : std::initializer_list<CtlName>{ctls::updHPowerTime, ctls::lblHPowerTime, ctls::cmdSettei_8, ctls::cmdCancel_8})
            c(n).enable(on);
        o(ctls::optWindControl).select(im.intWindControl);
        o(ctls::optFBType).select(im.intFbType);
        o(ctls::optTargetClass).select(im.intTargetClass);
        o(ctls::optLPowerWind).select(im.intLowPowerWind);
        o(ctls::optHPowerWind).select(im.intHighPowerWind);
        // The time box is filled directly rather than through fillBox, and takes the window
        // background colour.
        TextState& time = t(ctls::txtHPowerTime);
        time.text = boxText(im.intHighPowerTime);
        time.enable(on);
        time.backColor = kColorWindow;
        // Returning here skips the code that shows the distance frames. They stay hidden for an
        // air-particle type, as set at the top of layout().
        return;
    }
    for (CtlName f : kDistanceFrames)
        c(f).show();
    // A type outside the Distance group sees the distance frames shown but disabled, with the
    // groups cleared and the boxes empty.
    if (kDistancePage.of(ty) != DistancePageGroup::Distance)
        return;
    for (CtlName f : kDistanceFrames)
        c(f).enable();
    for (OptName g : kDistanceGroups)
        o(g).enableAll(true);
    o(ctls::optMeaMode).select(im.lngMeasurementMode);
    o(ctls::optDisMea).select(im.lngDistanceMeasurement);
    // Index 2 of optDisMea turns the sensor distance off, so its box, spin button and unit stay
    // disabled and the box stays empty.
    if (!o(ctls::optDisMea).isSelected(2)) {
        c(ctls::frmSensorDis).enable();
        fillBox(ctls::txtSensorDis.str(), boxText(im.dblSensorDistance), true);
        c(ctls::UpSensorDis).enable();
        unit.enable();
    }
    o(ctls::optComDetAreaSize).select(im.lngArea);
    // Only index 1 of optComDetAreaSize turns the area size on.
    if (o(ctls::optComDetAreaSize).isSelected(1)) {
        c(ctls::frmAreaSize).enable();
        fillBox(ctls::txtAreaSize.str(), boxText(im.dblAreaSize), true);
        c(ctls::UpAreaSize).enable();
    }
    o(ctls::optRefCH).select(im.lngReferenceCh);
    o(ctls::optOutType).select(im.lngOutputType);
    c(ctls::cmdSettei_8).enable();
    c(ctls::cmdCancel_8).enable();
}

// Builds the writes from the controls against the image. An option group is written only when its
// index differs from the field. A number under a setting is written whenever its setting is on,
// changed or not. The time is written only when it differs.
WritePlan DistancePage::write() const
{
    WritePlan plan;
    const typParamImage& im = img();
    // Returns the index it compared, so the number under a group is gated on the same reading.
    // With nothing selected, index 0 is compared, written if it differs, and returned.
    auto option = [&](OptName group, double field) {
        const int index = indexOr0(o(group));
        if (index != field)
            addWrite(plan, group.name, index, WriteCheck::Strict);
        return index;
    };
    if (kDistancePage.of(type()) == DistancePageGroup::Distance) {
        option(ctls::optMeaMode, im.lngMeasurementMode);
        // The sensor distance is sent in hundredths, rounded half to even, so a text of 12.5 is
        // written as 1250. When the rounding yields no value, 0 is written.
        if (option(ctls::optDisMea, im.lngDistanceMeasurement) != 2)
            addWrite(plan, ctls::txtSensorDis.name,
                     static_cast<double>(plat::vbRoundHalfEven(leadingNumber(t(ctls::txtSensorDis).text) * 100).value_or(0)),
                     WriteCheck::Strict);
        // The area size is sent as its parsed value, unscaled, whenever the area group is not at
        // index 0.
        if (option(ctls::optComDetAreaSize, im.lngArea) != 0)
            addWrite(plan, ctls::txtAreaSize.name, leadingNumber(t(ctls::txtAreaSize).text), WriteCheck::Strict);
        option(ctls::optRefCH, im.lngReferenceCh);
        option(ctls::optOutType, im.lngOutputType);
    }
    if (lnk::ampTypeRow(type()).airParticle) {
        option(ctls::optWindControl, im.intWindControl);
        option(ctls::optFBType, im.intFbType);
        option(ctls::optTargetClass, im.intTargetClass);
        option(ctls::optLPowerWind, im.intLowPowerWind);
        option(ctls::optHPowerWind, im.intHighPowerWind);
        // The box number is compared and written as parsed, without rounding.
        const double time = boxNumber(t(ctls::txtHPowerTime).text);
        if (time != im.intHighPowerTime)
            addWrite(plan, ctls::txtHPowerTime.name, time, WriteCheck::Strict);
    }
    return plan;
}

// The distance boxes are tested only while enabled, and the time only while its frame is shown. A
// time failure also carries the stored time's text for the box.
std::optional<CheckFailure> DistancePage::check()
{
    const typParamImage& im = img();
    const QString distance = ctls::txtSensorDis.str();
    const QString area = ctls::txtAreaSize.str();
    const QString time = ctls::txtHPowerTime.str();
    if (kDistancePage.of(type()) == DistancePageGroup::Distance) {
        if (t(distance).enabled)
            if (auto f = standardCheck(distance, t(distance).text, codeRange(-199.99, 599.99, 2), 2))
                return f;
        // The amplifier holds the area size as a whole number: a decimal would be lost
        // on the way, so none is accepted whatever the display's decimal code.
        if (t(area).enabled)
            if (auto f = standardCheck(area, t(area).text, codeRange(0, 59999, 4), 0))
                return f;
    }
    if (c(ctls::fraHPowerTime).visible) {
        const QString restore = boxText(im.intHighPowerTime);
        // The time is taken as a whole number before its range is tested.
        const FieldRange range = plainRange(0, 999);
        FieldRange any = range;
        any.hasRange = false;
        if (auto f = numericCheck(time, t(time).text, any))
            return restoring(f, restore);
        const auto whole = plat::vbRoundHalfEven(boxNumber(t(time).text));
        if (!whole || *whole < range.min || *whole > range.max)
            return restoring(fieldFailure(time, 439, range.minText, range.maxText), restore);
    }
    return std::nullopt;
}

// A number box counts only while its setting is on. It is compared as text against the box text of
// the stored value, so a text that differs from that box text counts as a change even where it
// reads as the same number.
bool DistancePage::changed() const
{
    const typParamImage& im = img();
    auto differs = [this](OptName group, double value) { return optionDiffers(o(group), value); };
    auto textDiffers = [this](TxtName box, double value) {
        return t(box).text != boxText(value);
    };
    bool changed = false;
    if (kDistancePage.of(type()) == DistancePageGroup::Distance) {
        changed = differs(ctls::optMeaMode, im.lngMeasurementMode) || differs(ctls::optDisMea, im.lngDistanceMeasurement);
        if (!o(ctls::optDisMea).isSelected(2))
            changed = changed || textDiffers(ctls::txtSensorDis, im.dblSensorDistance);
        changed = changed || differs(ctls::optComDetAreaSize, im.lngArea);
        if (o(ctls::optComDetAreaSize).isSelected(1))
            changed = changed || textDiffers(ctls::txtAreaSize, im.dblAreaSize);
        changed = changed || differs(ctls::optRefCH, im.lngReferenceCh) || differs(ctls::optOutType, im.lngOutputType);
    }
    // framedOptionsDiffer is called before "|| changed", so the wind groups are compared even when
    // a distance control already differs.
    changed = framedOptionsDiffer({
                  {ctls::fraWindControl, ctls::optWindControl, double(im.intWindControl)},
                  {ctls::fraFBType, ctls::optFBType, double(im.intFbType)},
                  {ctls::fraTargetClass, ctls::optTargetClass, double(im.intTargetClass)},
                  {ctls::fraLPowerWind, ctls::optLPowerWind, double(im.intLowPowerWind)},
                  {ctls::fraHPowerWind, ctls::optHPowerWind, double(im.intHighPowerWind)},
              })
              || changed;
    // The time counts only while its frame is shown.
    if (c(ctls::fraHPowerTime).visible)
        changed = changed || textDiffers(ctls::txtHPowerTime, im.intHighPowerTime);
    return changed;
}

// The distance fields are stored for every type, whatever its page group. The wind fields are
// stored only for an air-particle type.
void DistancePage::store()
{
    typParamImage& im = img();
    // The time is checked before anything is stored: a refused text stores nothing.
    double time = im.intHighPowerTime;
    const bool air = lnk::ampTypeRow(type()).airParticle;
    if (air)
        time = boxNumber(t(ctls::txtHPowerTime).text);
    // These four fields are stored as 0 or 1 only. Index 0 gives 0; any other index, including no
    // selection, gives 1.
    im.lngMeasurementMode = o(ctls::optMeaMode).isSelected(0) ? 0 : 1;
    im.lngDistanceMeasurement = indexOr0(o(ctls::optDisMea));
    // While optDisMea is at index 2 the stored distance is kept. clickDisMea refills the box from
    // it when the setting is turned back on.
    if (!o(ctls::optDisMea).isSelected(2))
        im.dblSensorDistance = leadingNumber(t(ctls::txtSensorDis).text);
    im.lngArea = o(ctls::optComDetAreaSize).isSelected(0) ? 0 : 1;
    if (o(ctls::optComDetAreaSize).isSelected(1))
        im.dblAreaSize = leadingNumber(t(ctls::txtAreaSize).text);
    im.lngReferenceCh = o(ctls::optRefCH).isSelected(0) ? 0 : 1;
    im.lngOutputType = o(ctls::optOutType).isSelected(0) ? 0 : 1;
    if (air) {
        im.intWindControl = static_cast<int16_t>(indexOr0(o(ctls::optWindControl)));
        im.intFbType = static_cast<int16_t>(indexOr0(o(ctls::optFBType)));
        im.intTargetClass = static_cast<int16_t>(indexOr0(o(ctls::optTargetClass)));
        im.intLowPowerWind = static_cast<int16_t>(indexOr0(o(ctls::optLPowerWind)));
        im.intHighPowerWind = static_cast<int16_t>(indexOr0(o(ctls::optHPowerWind)));
        // nearbyint rounds in the current rounding mode, half to even by default, which matches
        // check(): 12.5 is stored as 12.
        im.intHighPowerTime = static_cast<int16_t>(std::nearbyint(time));
    }
}

// Index 2 turns the sensor distance off. The box is refilled from the image on every click, so
// turning it off and on again drops any edit. Row 1 compares the click with the stored index. Row
// 2 is marked only while the box is on and its text reads as a number that differs from the image.
void DistancePage::clickDisMea(int i)
{
    const bool on = i != 2;
    c(ctls::frmSensorDis).enable(on);
    c(ctls::lblSensorDis).enable(on);
    c(ctls::UpSensorDis).enable(on);
    fillBox(ctls::txtSensorDis.str(), boxText(img().dblSensorDistance), on);
    mark(1, img().lngDistanceMeasurement != i);
    const QString& text = t(ctls::txtSensorDis).text;
    mark(2, on && isBoxNumber(text) && boxNumber(text) != img().dblSensorDistance);
}

// Only index 1 turns the area size on. Rows 3 and 4 are marked the same way as rows 1 and 2 in
// clickDisMea.
void DistancePage::clickComDetAreaSize(int i)
{
    const bool on = i == 1;
    c(ctls::frmAreaSize).enable(on);
    c(ctls::UpAreaSize).enable(on);
    fillBox(ctls::txtAreaSize.str(), boxText(img().dblAreaSize), on);
    mark(3, img().lngArea != i);
    const QString& text = t(ctls::txtAreaSize).text;
    mark(4, on && isBoxNumber(text) && boxNumber(text) != img().dblAreaSize);
}

} // namespace cfgscr
