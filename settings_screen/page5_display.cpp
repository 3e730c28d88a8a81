// Page 5 of the settings window: the sub display, reverse, digits, economy, lock and the
// air-particle sensitivity.

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/box_numbers.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/type_columns.h"
#include "settings_screen/page_rows.h"

#include <array>
#include <span>

namespace cfgscr {

namespace {

using P = typParamImage;
using namespace rows;

// The Current Settings rows by type.
const std::vector<TypeRows> kDisplayRows = [] {
    // The row shapes both type lists share. Each list keeps six rows in the same order, so the row
    // positions 0 to 5 match the mark indexes the constructor gives the groups.
    const RowShape subDisplayRow = subDisplay(610, F<&P::lngSubdisplayFunction>);
    const RowShape reverse = option(611, ctls::optRever, F<&P::lngReverseFunction>);
    const RowShape lock = option(614, ctls::optLock, F<&P::lngDisplayLockFunction>);
    const RowShape digits = option(612, ctls::optKeta, F<&P::lngDisplayFiguresLimit>);
    const RowShape economy = option(613, ctls::optEco, F<&P::lngEconomicalFunction>);
    // Types 0 to 5 have a blank third row. Type 6 puts the sensitivity option there, which is row
    // 2, the same index the constructor marks for optSensitivity.
    return std::vector<TypeRows>{
        {{0, 1, 2, 3, 4, 5}, {subDisplayRow, reverse, blank(), lock, digits, economy}},
        {{6}, {subDisplayRow, reverse, option(995, ctls::optSensitivity, F<&P::intSensitivity>), lock, digits, economy}},
    };
}();

} // namespace

namespace {

// Sub-display index -> amplifier value for the types whose image holds the index.
constexpr std::array<int, 4> kType1Values = {6, 0, 1, 4};
constexpr std::array<int, 5> kType2Values = {0, 1, 3, 4, 6};
constexpr std::array<int, 3> kType3Values = {0, 1, 6};
// The sub-display choices of each type (an empty table: the index is the value), the
// image holding the index rather than the value, and the group and frame of the choices.
const lnk::AmpTypeColumn<std::span<const int>> kSubDisplayValues{
    std::span<const int>{}, kType1Values, kType2Values, kType3Values,
    std::span<const int>{}, std::span<const int>{}, std::span<const int>{}};
// Only types 1 and 2 hold the index. Type 3 also has a value table, but its image holds the value
// itself, so write() converts its selected index before comparing.
const lnk::AmpTypeColumn<bool> kSubDisplayHeldAsIndex{false, true, true, false, false, false, false};
// The groups and frames line up by type. Type 1's group, optSubDigE, is the only one the
// constructor gives its own click handler instead of marksRow.
const lnk::AmpTypeColumn<OptName> kSubDisplayGroups{ctls::optSubDig,  ctls::optSubDigE, ctls::optSubDig2, ctls::optSubDig3,
                                                    ctls::optSubDig4, ctls::optSubDig5, ctls::optSubDig6};
const lnk::AmpTypeColumn<CtlName> kSubDisplayFrames{ctls::Frame7,  ctls::frmSubDigE, ctls::Frame21, ctls::Frame22,
                                                    ctls::Frame29, ctls::Frame30,    ctls::fraSubDig_MV6};

// A group with no selection (a negative index) counts as index 0, so write() and store() never
// pass a negative index on.
int firstSelected(const OptionGroup& g)
{
    return g.selected() < 0 ? 0 : g.selected();
}

} // namespace

// Page 5: layout() is subLayoutTab5, write() fnkWriteTab5, store() fnkStoreTab5.
class DisplayPage final : public CfgModelPage {
public:
    explicit DisplayPage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void layout() override;
    void arrange() override;
    bool load() override { return readGroup(5, 0); }
    bool changed() const override;
    WritePlan write() const override;
    void store() override;
    std::vector<ListRow> rows() const override { return rows::build(model_, kDisplayRows); }
};

// Each group marks its row in the Current Settings list when its selection differs from the image
// field given by the lambda. Six of the seven sub-display groups share row 0 and the same field.
DisplayPage::DisplayPage(CfgModel& model) : CfgModelPage(model)
{
    for (OptName g : {ctls::optSubDig, ctls::optSubDig2, ctls::optSubDig3, ctls::optSubDig4, ctls::optSubDig5, ctls::optSubDig6})
        marksRow(g, 0, [](const typParamImage& im) { return double(im.lngSubdisplayFunction); });
    // This handler tests whether the button at the stored value's position is selected, rather
    // than comparing the selected index. Row 0 is marked whenever that button is not selected.
    o(ctls::optSubDigE).onClick = [this](int) {
        mark(0, !o(ctls::optSubDigE).isSelected(img().lngSubdisplayFunction));
    };
    marksRow(ctls::optRever, 1, [](const typParamImage& im) { return double(im.lngReverseFunction); });
    marksRow(ctls::optSensitivity, 2, [](const typParamImage& im) { return double(im.intSensitivity); });
    marksRow(ctls::optLock, 3, [](const typParamImage& im) { return double(im.lngDisplayLockFunction); });
    marksRow(ctls::optKeta, 4, [](const typParamImage& im) { return double(im.lngDisplayFiguresLimit); });
    marksRow(ctls::optEco, 5, [](const typParamImage& im) { return double(im.lngEconomicalFunction); });
}

std::unique_ptr<SettingsPage> makeDisplayPage(CfgModel& model)
{
    return std::make_unique<DisplayPage>(model);
}

QString CfgModel::subDisplayGroup(int type)
{
    return kSubDisplayGroups.of(type).str();
}

QString CfgModel::subDisplayFrame(int type)
{
    return kSubDisplayFrames.of(type).str();
}

// The type's table maps a selected index to the amplifier value. An empty table or an index
// outside it returns the index unchanged. For example, type 2 maps index 2 to 3, type 2 returns
// index 7 as 7, and type 0 returns index 3 as 3.
int CfgModel::subDisplayValue(int type, int index)
{
    const std::span<const int> values = kSubDisplayValues.of(type);
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : index;
}

// Frame7 and frmSubDigE are never shown together; the type's subDisplayIndex flag picks one of
// them.
void DisplayPage::arrange()
{
    // The read-back shows the group of the index or that of the value.
    const bool index = kFrameArrangement.of(type()).subDisplayIndex;
    c(ctls::Frame7).show(index);
    c(ctls::frmSubDigE).show(!index);
}

void DisplayPage::build(PageBuilder& b) const
{
    // All seven sub-display frames share one rectangle. layout() shows only the current type's
    // frame, so they stack in the same place.
    const int subLeft = 120, subTop = 120, subWidth = 3600, subHeight = 2700;
    b.framedOptions(ctls::Frame7, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig, 3200);
    b.framedOptions(ctls::frmSubDigE, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDigE, 3200);
    b.framedOptions(ctls::Frame21, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig2, 3200);
    b.framedOptions(ctls::Frame22, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig3, 3200);
    b.framedOptions(ctls::Frame29, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig4, 3200);
    b.framedOptions(ctls::Frame30, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig5, 3200);
    b.framedOptions(ctls::fraSubDig_MV6, ctls::fraSettei_5, subLeft, subTop, subWidth, subHeight, ctls::optSubDig6, 3200);
    b.framedOptions(ctls::Frame8, ctls::fraSettei_5, 3840, 120, 2400, 900, ctls::optRever, 2000);
    b.framedOptions(ctls::Frame9, ctls::fraSettei_5, 3840, 1140, 2400, 1980, ctls::optKeta, 2000);
    b.framedOptions(ctls::Frame10, ctls::fraSettei_5, 6360, 120, 2520, 900, ctls::optEco, 2100);
    b.framedOptions(ctls::Frame15, ctls::fraSettei_5, 6360, 1140, 2520, 1700, ctls::optLock, 2100);
    // The sensitivity frame sits under the sub-display rectangle: its top is 120 + 2700 + 120 =
    // 2940.
    b.framedOptions(ctls::fraSensitivity, ctls::fraSettei_5, 120, 2940, 3600, 900, ctls::optSensitivity, 3200);
}

void DisplayPage::layout()
{
    // These frames are shown first. The loop at the end of this method then decides each type's
    // sub-display frame, so a frame shown for an earlier channel does not stay visible.
    for (CtlName f : std::initializer_list<CtlName>{ctls::Frame7, ctls::Frame21, ctls::frmSubDigE, ctls::Frame29, ctls::Frame30})
        c(f).show();
    const typParamImage& im = img();
    const int ty = type();
    const int value = im.lngSubdisplayFunction;
    OptionGroup& sub = o(subDisplayGroup(ty));
    // Which choices an intensity mode closes differs by type.
    switch (ty) {
    // With intensity mode 1, type 0 disables button 3, and a stored 3 is shown as 0 so the
    // selection never rests on the disabled button. Mode 1 with value 3 selects 0; mode 0 with
    // value 3 selects 3.
    case 0:
        sub.button(3).enable(im.lngIntensityMode != 1);
        sub.select(im.lngIntensityMode == 1 && value == 3 ? 0 : value);
        break;
    // Button 2 is enabled again before selecting, so a disable left by an earlier channel does not
    // stick. It is disabled only after the selection, for any non-zero mode, so a stored 2 stays
    // selected on a disabled button.
    case 2:
        sub.button(2).enable();
        sub.select(value);
        if (im.lngIntensityMode != 0)
            sub.button(2).disable();
        break;
    case 4:
        sub.button(5).hide();
        sub.button(8).hide();
        sub.select(value);
        break;
    // For type 6, button 4 can be chosen only when the sub type is 1.
    case 6:
        sub.select(value);
        sub.button(4).enable(subType() == 1);
        break;
    default: sub.select(value); break;
    }
    o(ctls::optRever).select(im.lngReverseFunction);
    o(ctls::optKeta).select(im.lngDisplayFiguresLimit);
    o(ctls::optEco).select(im.lngEconomicalFunction);
    OptionGroup& lock = o(ctls::optLock);
    lock.select(im.lngDisplayLockFunction);
    // Exactly one of lock buttons 1 and 2 is enabled: button 1 for a non-zero sub type, button 2
    // for sub type 0.
    lock.button(1).enable(subType() != 0);
    lock.button(2).enable(subType() == 0);
    o(ctls::optSensitivity).select(im.intSensitivity);
    // Only the current type's frame is shown. Since all the frames overlap, exactly one
    // sub-display group is visible.
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        c(subDisplayFrame(row.type)).show(row.type == ty);
    c(ctls::fraSensitivity).show(lnk::ampTypeRow(ty).readsSensitivity);
}

WritePlan DisplayPage::write() const
{
    WritePlan plan;
    const typParamImage& im = img();
    const int ty = type();
    const OptionGroup& sub = o(subDisplayGroup(ty));
    // The groups hold one selection, so the first and the highest selected index agree.
    // The image holds either the choice's index or its value; the amplifier takes the value.
    const bool heldAsIndex = kSubDisplayHeldAsIndex.of(ty);
    int index = firstSelected(sub);
    if (!heldAsIndex)
        index = subDisplayValue(ty, index);
    if (index != im.lngSubdisplayFunction)
        addWrite(plan, subDisplayGroup(ty), heldAsIndex ? subDisplayValue(ty, index) : index, WriteCheck::Lenient);
    // Reverse and economy are two-way choices. Anything but button 0, including no selection at
    // all, gives 1, whereas firstSelected turns no selection into 0.
    const int reverse = o(ctls::optRever).isSelected(0) ? 0 : 1;
    if (reverse != im.lngReverseFunction)
        addWrite(plan, ctls::optRever.name, reverse, WriteCheck::Lenient);
    const int digits = firstSelected(o(ctls::optKeta));
    if (digits != im.lngDisplayFiguresLimit)
        addWrite(plan, ctls::optKeta.name, digits, WriteCheck::Lenient);
    const int eco = o(ctls::optEco).isSelected(0) ? 0 : 1;
    if (eco != im.lngEconomicalFunction)
        addWrite(plan, ctls::optEco.name, eco, WriteCheck::Lenient);
    // Lock and sensitivity are written with the Strict check; the other fields on this page are
    // written with Lenient.
    const int lock = firstSelected(o(ctls::optLock));
    if (lock != im.lngDisplayLockFunction)
        addWrite(plan, ctls::optLock.name, lock, WriteCheck::Strict);
    // The sensitivity group is compared and written only for types that read it, so a hidden group
    // never adds a write.
    if (lnk::ampTypeRow(ty).readsSensitivity) {
        const int sensitivity = firstSelected(o(ctls::optSensitivity));
        if (sensitivity != im.intSensitivity)
            addWrite(plan, ctls::optSensitivity.name, sensitivity, WriteCheck::Strict);
    }
    return plan;
}

bool DisplayPage::changed() const
{
    const typParamImage& im = img();
    // The sub-display group is compared on its own because its name depends on the type. The other
    // five groups are compared together with their frames.
    const bool subDisplay = optionDiffers(o(subDisplayGroup(type())), im.lngSubdisplayFunction);
    return framedOptionsDiffer({
               {ctls::Frame8, ctls::optRever, double(im.lngReverseFunction)},
               {ctls::Frame9, ctls::optKeta, double(im.lngDisplayFiguresLimit)},
               {ctls::Frame10, ctls::optEco, double(im.lngEconomicalFunction)},
               {ctls::Frame15, ctls::optLock, double(im.lngDisplayLockFunction)},
               {ctls::fraSensitivity, ctls::optSensitivity, double(im.intSensitivity)},
           })
           || subDisplay;
}

// Copies the selections back into the image. The sub-display field takes the selected index as it
// stands, without going through subDisplayValue.
void DisplayPage::store()
{
    typParamImage& im = img();
    const int ty = type();
    im.lngSubdisplayFunction = firstSelected(o(subDisplayGroup(ty)));
    im.lngReverseFunction = o(ctls::optRever).isSelected(0) ? 0 : 1;
    im.lngDisplayFiguresLimit = firstSelected(o(ctls::optKeta));
    im.lngEconomicalFunction = o(ctls::optEco).isSelected(0) ? 0 : 1;
    im.lngDisplayLockFunction = firstSelected(o(ctls::optLock));
    if (lnk::ampTypeRow(ty).readsSensitivity)
        im.intSensitivity = static_cast<int16_t>(firstSelected(o(ctls::optSensitivity)));
}

} // namespace cfgscr
