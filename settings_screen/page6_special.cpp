// Page 6 of the settings window: zero-reset memory, key lock, gain, zero-reset offset,
// warning level, sensor-head form and the mutual-interference prevention.

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/box_numbers.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/page_rows.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"

namespace cfgscr {

namespace {

using P = typParamImage;
using namespace rows;

// The Current Settings rows by type.
const std::vector<TypeRows> kSpecialRows = [] {
    // The row shapes several types share. The offset row is a number row that names its label and
    // text box.
    const RowShape zeroReset = option(615, ctls::optZeroset, F<&P::lngZeroResetFunction>);
    const RowShape keyLock = option(616, ctls::optKeyLock, F<&P::lngKeyLockFunction>);
    const RowShape gain = option(617, ctls::optGein, F<&P::lngGainSelect>);
    const RowShape offset = number(687, F<&P::dblZeroResetOffset>, ctls::lblZerori, ctls::txtZerori);
    // Each type has its own list. Type 1 adds the forfend option and the amplifier setting, type 4
    // shows the warning level where the others show the offset, and type 6 has only the key lock.
    return std::vector<TypeRows>{
        {{0}, {zeroReset, keyLock, gain}},
        {{1},
         {zeroReset, keyLock, offset, option(700, ctls::optForfend, F<&P::lngForfend>),
          setting(0, F<&P::lngForfendAmplifier>, std::nullopt, ctls::txtAmplifer, ctls::optForfend, F<&P::lngForfend>, 0, true)}},
        {{2}, {zeroReset, keyLock, offset, gain}},
        {{3}, {zeroReset, keyLock, offset}},
        {{4}, {zeroReset, keyLock, number(918, F<&P::dblWarningLevel>, ctls::lblWamingLv, ctls::txtWamingLv)}},
        {{5}, {zeroReset, keyLock, offset, option(950, ctls::optSenfor, F<&P::lngSensorForm>)}},
        {{6}, {keyLock}},
    };
}();

} // namespace

namespace {

const SpecialFrames& specialFrames(int type)
{
    return kSpecialFrames.of(type);
}

// Where the design window has the gain choice.
constexpr int kGainTop = 2160;

// The gain choice's top for the type: its own, or the design's, so that a channel never
// keeps the place a channel of another type shown before gave it.
int gainTopOf(const SpecialFrames& frames)
{
    // A gainTop of 0 means the type has no place of its own, so the design top, 2160, is used.
    return frames.gainTop != 0 ? frames.gainTop : kGainTop;
}

// The forfend group belongs to channel 1 of a unit of more than one channel.
bool forfendReachable(const lnk::SystemImage& image)
{
    // For example, two channels with channel 1 current gives true; channel 2 current gives false;
    // a unit with one channel gives false.
    return image.gDblChCount > 1 && image.gIntCurCh == 1;
}

} // namespace

// Page 6: layout() is subLayoutTab6, write() fnkWriteTab6, store() fnkStoreTab6.
class SpecialPage final : public CfgModelPage {
public:
    explicit SpecialPage(CfgModel& model);
    void build(PageBuilder& b) const override;
    void windowLoaded() override;
    void layout() override;
    void arrange() override;
    bool load() override { return readGroup(6, 0); }
    bool changed() const override;
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    std::vector<ListRow> rows() const override { return rows::build(model_, kSpecialRows); }

private:
    void clickForfend(int i);
};

// The row indexes follow the type's row list. Key lock is row 1 after the zero-reset row, or row 0
// for type 6, which has no zero-reset row. Gain is row 3 when an offset row comes before it (type
// 2) and row 2 otherwise (type 0). Sensor form is row 3 for type 5.
SpecialPage::SpecialPage(CfgModel& model) : CfgModelPage(model)
{
    marksRow(ctls::optZeroset, 0, [](const typParamImage& im) { return double(im.lngZeroResetFunction); });
    o(ctls::optKeyLock).onClick = [this](int i) {
        markOption(kSpecialFrames.of(type()).zeroMemory ? 1 : 0, img().lngKeyLockFunction, i);
    };
    o(ctls::optGein).onClick = [this](int i) {
        const SpecialFrames& f = kSpecialFrames.of(type());
        if (f.gain)
            markOption(f.zeroOffset ? 3 : 2, img().lngGainSelect, i);
    };
    marksRow(ctls::optSenfor, 3, [](const typParamImage& im) { return double(im.lngSensorForm); });
    o(ctls::optForfend).onClick = [this](int i) { clickForfend(i); };
}

std::unique_ptr<SettingsPage> makeSpecialPage(CfgModel& model)
{
    return std::make_unique<SpecialPage>(model);
}

void SpecialPage::arrange()
{
    const int ty = type();
    // Types without the sensing-mode fact count as "other". For them the gain frame is hidden, and
    // the forfend frame or the sensor-form frame is shown instead.
    const bool other = !settingsFacts(ty).sensingMode;
    const SpecialFrames& special = specialFrames(ty);
    c(ctls::Frame17).show(!other);
    c(ctls::Frame17).top = gainTopOf(special);
    // The zero-offset frame follows the frame arrangement only for types without a warning frame,
    // since the two frames share one rectangle.
    if (!special.warning)
        c(ctls::frmZerori).show(kFrameArrangement.of(ty).zeroOffset);
    c(ctls::Frame19).show(other && !special.sensorForm);
    if (other)
        c(ctls::frmSenfor).show(special.sensorForm);
}

void SpecialPage::build(PageBuilder& b) const
{
    b.framedOptions(ctls::Frame14, ctls::fraSettei_6, 120, 120, 3600, 900, ctls::optZeroset, 3200);
    b.framedOptions(ctls::Frame16, ctls::fraSettei_6, 120, 1140, 3600, 900, ctls::optKeyLock, 3200);
    b.framedOptions(ctls::Frame17, ctls::fraSettei_6, 120, kGainTop, 3600, 1700, ctls::optGein, 3200);
    // frmZerori and frmWamingLv take the same rectangle; layout() shows at most one of them,
    // following the type's flags.
    b.framedNumber(ctls::frmZerori, ctls::fraSettei_6, 3840, 120, 3600, 800, ctls::txtZerori, 1200, ctls::UpZerori,
                   ctls::lblZerori, 1000);
    b.framedNumber(ctls::frmWamingLv, ctls::fraSettei_6, 3840, 120, 3600, 800, ctls::txtWamingLv, 1200,
                   ctls::UpWamingLv, ctls::lblWamingLv, 1000);
    // The amplifier number stands beside the forfend choice, under its caption.
    b.framedOptions(ctls::Frame19, ctls::fraSettei_6, 3840, 1040, 3600, 1200, ctls::optForfend, 1500);
    // The amplifier label, box and spin button stand to the right of the forfend options, which
    // are 1500 wide.
    b.label(ctls::lblAmplifer, ctls::Frame19, 1800, 330, 1500, 255);
    b.textBox(ctls::txtAmplifer, ctls::Frame19, 1800, 660, 900);
    b.spin(ctls::updAmplifer, ctls::Frame19, 2700, 660);
    b.framedOptions(ctls::frmSenfor, ctls::fraSettei_6, 3840, 2400, 3600, 1200, ctls::optSenfor, 3200);
}

void SpecialPage::windowLoaded()
{
    // Offline the forfend frame is shown disabled.
    if (image().gLngOnline == 0)
        c(ctls::Frame19).disable();
}

void SpecialPage::layout()
{
    // Every frame is shown first and then hidden by the type's flags below, so nothing stays
    // hidden from a channel of another type.
    for (CtlName f : std::initializer_list<CtlName>{ctls::Frame16, ctls::Frame17, ctls::Frame19, ctls::frmZerori, ctls::frmWamingLv, ctls::frmSenfor})
        c(f).show();
    typParamImage& im = img();
    const int ty = type();
    OptionGroup& gain = o(ctls::optGein);
    // In intensity mode 2, gain buttons 0 and 4 cannot be chosen.
    gain.button(0).enable(im.lngIntensityMode != 2);
    gain.button(4).enable(im.lngIntensityMode != 2);
    o(ctls::optZeroset).select(im.lngZeroResetFunction);
    o(ctls::optKeyLock).select(im.lngKeyLockFunction);
    const SpecialFrames& f = specialFrames(ty);
    c(ctls::Frame17).top = gainTopOf(f);
    if (f.gain)
        gain.select(im.lngGainSelect);
    // Boxes are filled only for types that have them; the other boxes keep their earlier text.
    if (f.zeroOffset)
        t(ctls::txtZerori).text = boxText(im.dblZeroResetOffset);
    if (f.warning)
        t(ctls::txtWamingLv).text = boxText(im.dblWarningLevel);
    if (f.sensorForm)
        o(ctls::optSenfor).select(im.lngSensorForm);
    c(ctls::Frame14).show(f.zeroMemory);
    c(ctls::Frame17).show(f.gain);
    c(ctls::frmZerori).show(f.zeroOffset);
    c(ctls::frmWamingLv).show(f.warning);
    c(ctls::frmSenfor).show(f.sensorForm);
    c(ctls::Frame19).show(f.forfend);
    // The offset's unit label reads "mm" only in intensity mode 0 and is empty otherwise.
    if (f.offsetUnitFollowsMode)
        c(ctls::lblZerori).setCaption(im.lngIntensityMode != 0 ? QString() : QStringLiteral("mm"));
    if (!f.forfendKept)
        return;
    OptionGroup& forfend = o(ctls::optForfend);
    TextState& count = t(ctls::txtAmplifer);
    forfend.select(im.lngForfend);
    fillBox(ctls::txtAmplifer.str(), boxText(im.lngForfendAmplifier), im.lngForfend == 1);
    // On a channel that cannot reach forfend, the group, the label, the spin button and the
    // amplifier box are all disabled, and the box is painted in the button-face colour. The method
    // then returns before the enabling steps.
    if (!forfendReachable(image())) {
        c(ctls::Frame19).disable();
        forfend.enableAll(false);
        count.backColor = kColorButtonFace;
        c(ctls::lblAmplifer).disable();
        count.disable();
        c(ctls::updAmplifer).disable();
        return;
    }
    // On a reachable channel the group is enabled, and the amplifier controls are enabled only
    // while forfend is on (1).
    c(ctls::Frame19).enable();
    forfend.enableAll(true);
    forfend.select(im.lngForfend);
    const bool on = im.lngForfend == 1;
    c(ctls::lblAmplifer).enable(on);
    fillBox(ctls::txtAmplifer.str(), boxText(im.lngForfendAmplifier), on);
    c(ctls::updAmplifer).enable(on);
}

WritePlan SpecialPage::write() const
{
    WritePlan plan;
    const typParamImage& im = img();
    const int ty = type();
    // No selection counts as index 0, and the index is compared with the image field as a double.
    auto option = [&](OptName group, double field) {
        const int index = o(group).selected() < 0 ? 0 : o(group).selected();
        if (index != field)
            addWrite(plan, group.name, index, WriteCheck::Strict);
    };
    // The zero offset is written every time the type has one, with no comparison against the
    // image, scaled by the point factor. For example, a box of 1.5 with a factor of 10 writes 15.
    auto zeroOffset = [&] {
        addWrite(plan, ctls::txtZerori.name, boxNumber(t(ctls::txtZerori).text) * im.dblPointFactor, WriteCheck::Strict);
    };
    const SpecialFrames& f = specialFrames(ty);
    if (f.zeroMemory)
        option(ctls::optZeroset, im.lngZeroResetFunction);
    option(ctls::optKeyLock, im.lngKeyLockFunction);
    if (f.zeroOffset)
        zeroOffset();
    // Forfend is written only on a reachable channel, and the amplifier count only while forfend
    // is on.
    if (f.forfend && forfendReachable(image())) {
        const int on = o(ctls::optForfend).isSelected(1) ? 1 : 0;
        if (on != im.lngForfend)
            addWrite(plan, ctls::optForfend.name, on, WriteCheck::Lenient);
        if (on == 1) {
            const double count = boxNumber(t(ctls::txtAmplifer).text);
            if (count != im.lngForfendAmplifier)
                addWrite(plan, ctls::txtAmplifer.name, count, WriteCheck::Lenient);
        }
    }
    if (f.gain)
        option(ctls::optGein, im.lngGainSelect);
    if (f.warning) {
        // No factor of 0 multiplies: a missing warning factor counts as 1.
        const double factor = im.dblWarningFactor == 0 ? 1 : im.dblWarningFactor;
        // The warning level is always written for types that have it. For example, a box of 2 with
        // a stored factor of 0 writes 2.
        addWrite(plan, ctls::txtWamingLv.name, boxNumber(t(ctls::txtWamingLv).text) * factor, WriteCheck::Strict);
    }
    if (f.sensorForm)
        option(ctls::optSenfor, im.lngSensorForm);
    return plan;
}

// Returns the first failure, testing in order the offset, the amplifier count and then the warning
// level. It returns nullopt when all of them pass.
std::optional<CheckFailure> SpecialPage::check()
{
    const typParamImage& im = img();
    const int ty = type();
    const SpecialFrames& frames = specialFrames(ty);
    const QString offset = ctls::txtZerori.str();
    if (frames.zeroOffset && t(offset).enabled) {
        const long code = im.lngPoint;
        // Both bounds go through divideByFactor with the image's point factor; lngPoint sets the
        // range code and the number of decimals.
        const FieldRange range = codeRange(lnk::divideByFactor(-19999, im.dblPointFactor),
                                           lnk::divideByFactor(59999, im.dblPointFactor), code);
        if (auto f = standardCheck(offset, t(offset).text, range, decimalsOfCode(code)))
            return f;
    }
    // A hidden box could never be corrected, so only the shown group is checked.
    const QString count = ctls::txtAmplifer.str();
    const CtlState& forfend = c(ctls::Frame19);
    if (frames.forfendKept && forfend.visible && forfend.enabled && t(count).enabled) {
        // The amplifier count must be a whole number from 2 to 5. On failure, the stored count is
        // passed to restoring.
        if (auto f = wholeCheck(count, t(count).text, plainRange(2, 5)))
            return restoring(f, boxText(im.lngForfendAmplifier));
    }
    if (frames.warning) {
        // The factor is read, not repaired: a missing factor counts as 1.
        const double factor = im.dblWarningFactor == 0 ? 1 : im.dblWarningFactor;
        const QString level = ctls::txtWamingLv.str();
        // The upper bound shrinks with the factor: a factor of 10 allows up to 5999.9.
        if (auto f = standardCheck(level, t(level).text, plainRange(0, 59999 / factor),
                                   decimalsOfCode(im.lngWarningPoint)))
            return f;
    }
    return std::nullopt;
}

bool SpecialPage::changed() const
{
    const typParamImage& im = img();
    // Only visible frames take part. The amplifier box counts only while forfend option 1 is
    // selected.
    auto shown = [this](CtlName frame) { return c(frame).visible; };
    auto differs = [this](OptName group, double value) { return optionDiffers(o(group), value); };
    // Text tests: the box against the image value in the form the page shows it.
    auto textDiffers = [this](TxtName box, double value) {
        return t(box).text != boxText(value);
    };
    // Once a difference is found, the short-circuit skips every later comparison.
    bool changed = false;
    if (shown(ctls::Frame14))
        changed = changed || differs(ctls::optZeroset, im.lngZeroResetFunction);
    if (shown(ctls::Frame16))
        changed = changed || differs(ctls::optKeyLock, im.lngKeyLockFunction);
    if (shown(ctls::Frame17))
        changed = changed || differs(ctls::optGein, im.lngGainSelect);
    if (shown(ctls::frmZerori))
        changed = changed || textDiffers(ctls::txtZerori, im.dblZeroResetOffset);
    if (shown(ctls::Frame19)) {
        changed = changed || differs(ctls::optForfend, im.lngForfend);
        if (o(ctls::optForfend).isSelected(1))
            changed = changed || textDiffers(ctls::txtAmplifer, im.lngForfendAmplifier);
    }
    if (shown(ctls::frmWamingLv))
        changed = changed || textDiffers(ctls::txtWamingLv, im.dblWarningLevel);
    if (shown(ctls::frmSenfor))
        changed = changed || differs(ctls::optSenfor, im.lngSensorForm);
    return changed;
}

void SpecialPage::store()
{
    typParamImage& im = img();
    const int ty = type();
    const auto index = [this](OptName group) {
        const int i = o(group).selected();
        return i < 0 ? 0 : i;
    };
    // The offset and the warning level keep their image values unless the type has their boxes.
    double offset = im.dblZeroResetOffset;
    double warning = im.dblWarningLevel;
    const SpecialFrames& f = specialFrames(ty);
    if (f.zeroOffset)
        offset = boxNumber(t(ctls::txtZerori).text);
    if (f.warning)
        warning = boxNumber(t(ctls::txtWamingLv).text);
    // Zero reset and key lock are stored as two-way values: 1 for anything but button 0. Zero
    // reset is stored even for types that do not show it.
    im.lngZeroResetFunction = o(ctls::optZeroset).isSelected(0) ? 0 : 1;
    im.lngKeyLockFunction = o(ctls::optKeyLock).isSelected(0) ? 0 : 1;
    if (f.gain)
        im.lngGainSelect = index(ctls::optGein);
    im.dblZeroResetOffset = offset;
    im.dblWarningLevel = warning;
    if (f.sensorForm)
        im.lngSensorForm = o(ctls::optSenfor).isSelected(0) ? 0 : (o(ctls::optSenfor).isSelected(1) ? 1 : 2);
}

// Does nothing for types without forfend. Row 3 marks the option against the image, and row 4
// marks the amplifier count only while forfend is on and the box holds a number that differs from
// the stored count, so text that is not a number never marks row 4.
void SpecialPage::clickForfend(int i)
{
    if (!specialFrames(type()).forfend)
        return;
    mark(3, img().lngForfend != i);
    const bool on = i == 1;
    c(ctls::updAmplifer).enable(on);
    c(ctls::lblAmplifer).enable(on);
    fillBox(ctls::txtAmplifer.str(), boxText(img().lngForfendAmplifier), on);
    const QString& text = t(ctls::txtAmplifer).text;
    mark(4, i != 0 && isBoxNumber(text) && boxNumber(text) != img().lngForfendAmplifier);
}

} // namespace cfgscr
