// Page 3 of the settings window: the scaling of the air-particle amplifier on the page
// itself, or the button that opens the scaling wizard.

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/box_numbers.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/page_rows.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/type_columns.h"
#include "lang/message_ids.h"
#include "texts/coded_value_texts.h"

namespace cfgscr {

namespace {

using P = typParamImage;
using namespace rows;

// The Current Settings rows by type: the scaling switch (types 3, 4 and 6 have none).
const std::vector<TypeRows> kRows = {
    {{0, 1, 2, 5}, {onOff(602, F<&P::intScalingFlag>)}},
};

} // namespace

namespace {
// The two scaling points: measured (0) and display (1).
constexpr CtlName kScalingLabels[] = {ctls::lblScaling_0, ctls::lblScaling_1};
constexpr CtlName kScalingSpins[] = {ctls::updScaling_0, ctls::updScaling_1};
constexpr TxtName kScalingBoxes[] = {ctls::txtScaling_0, ctls::txtScaling_1};
} // namespace

namespace {
// Gives the option group's selected index, or 0 (OFF) when nothing is selected and selected() is
// negative.
int selectedOr0(const OptionGroup& g)
{
    return g.selected() < 0 ? 0 : g.selected();
}

// The display point may be at most this many times the measured point.
constexpr double kScalingRatioLimit = 100;
} // namespace

// Page 3: layout() is subLayoutTab3, write() fnkWriteTab3, store() fnkStoreTab3.
class ScalingPage final : public CfgModelPage {
public:
    using CfgModelPage::CfgModelPage;
    void build(PageBuilder& b) const override;
    void layout() override;
    bool load() override { return readGroup(3, -1); }
    bool changed() const override;
    std::optional<CheckFailure> check() override;
    WritePlan write() const override;
    void store() override;
    // The list rows come from kRows, so only types 0, 1, 2 and 5 show the scaling switch row.
    std::vector<ListRow> rows() const override { return rows::build(model_, kRows); }
};

// Each call creates a new page bound to the given model, owned by the caller.
std::unique_ptr<SettingsPage> makeScalingPage(CfgModel& model)
{
    return std::make_unique<ScalingPage>(model);
}

// Places the scaling frame with its OFF/ON options, two label, text box and spin rows, and a
// separate frame holding the wizard button.
void ScalingPage::build(PageBuilder& b) const
{
    b.framedOptions(ctls::fraScaling, ctls::fraSettei_3, 120, 120, 5400, 1500, ctls::optScaling, 1400);
    // The scaling switch reads OFF and ON (its index is the switch's value).
    for (int i : {0, 1})
        b.optionCaption(ctls::optScaling, i, text(texts::onOffTextId(i)));
    b.label(ctls::lblScaling_0, ctls::fraScaling, 1800, 330, 1500, 255);
    b.textBox(ctls::txtScaling_0, ctls::fraScaling, 3360, 300, 1200);
    b.spin(ctls::updScaling_0, ctls::fraScaling, 4560, 300);
    b.label(ctls::lblScaling_1, ctls::fraScaling, 1800, 750, 1500, 255);
    b.textBox(ctls::txtScaling_1, ctls::fraScaling, 3360, 720, 1200);
    b.spin(ctls::updScaling_1, ctls::fraScaling, 4560, 720);
    b.frame(ctls::Frame6, ctls::fraSettei_3, 120, 1740, 5400, 900);
    b.button(ctls::cmdScaling, ctls::Frame6, 240, 330, 2400, 375);
}

// Every control is first hidden, disabled or emptied, then one branch shows what the channel type
// needs, so nothing from a previously shown channel survives.
void ScalingPage::layout()
{
    c(ctls::Frame6).hide();
    CtlState& frame = c(ctls::fraScaling);
    frame.hide();
    frame.disable();
    OptionGroup& scaling = o(ctls::optScaling);
    // Clears the selection so a non-air-particle type shows neither OFF nor ON.
    scaling.clear();
    scaling.enableAll(false);
    for (int i = 0; i < 2; ++i) {
        c(kScalingLabels[i]).disable();
        c(kScalingSpins[i]).disable();
        // Empties each box so no earlier channel's value remains visible.
        fillBox(kScalingBoxes[i].str(), {}, false);
    }
    c(ctls::cmdSettei_3).hide();
    c(ctls::cmdCancel_3).hide();
    if (lnk::ampTypeRow(type()).airParticle) {
        frame.show();
        frame.enable();
        scaling.enableAll(true);
        // The switch value is used directly as the option index: 0 selects OFF, 1 selects ON.
        scaling.select(img().intScalingFlag);
        const double points[2] = {img().dblScalingMeasured1, img().dblScalingDisplay1};
        for (int i = 0; i < 2; ++i) {
            c(kScalingLabels[i]).enable();
            fillBox(kScalingBoxes[i].str(), boxText(points[i]), true);
            c(kScalingSpins[i]).enable();
        }
        c(ctls::cmdSettei_3).show();
        c(ctls::cmdCancel_3).show();
    } else {
        // Opened or closed on every layout (a channel shown before may have closed it);
        // offline there is no amplifier for the wizard.
        const bool wizard = kScalingWizard.of(type()) && image().gLngOnline == 1;
        c(ctls::Frame6).show();
        c(ctls::Frame6).enable(wizard);
        c(ctls::cmdScaling).enable(wizard);
    }
}

// Adds one strict write for each field whose page value differs from the image, so an unchanged
// page gives an empty plan. Because store() copies the page into the image, calling it first would
// leave write() with nothing to find.
WritePlan ScalingPage::write() const
{
    WritePlan plan;
    if (!lnk::ampTypeRow(type()).airParticle)
        return plan;
    // No selection counts as OFF, matching store().
    const int flag = selectedOr0(o(ctls::optScaling));
    if (flag != img().intScalingFlag)
        addWrite(plan, ctls::optScaling.name, flag, WriteCheck::Strict);
    const double measured = boxNumber(t(ctls::txtScaling_0).text);
    if (measured != img().dblScalingMeasured1)
        addWrite(plan, ctls::txtScaling_0.name, measured, WriteCheck::Strict);
    const double display = boxNumber(t(ctls::txtScaling_1).text);
    if (display != img().dblScalingDisplay1)
        addWrite(plan, ctls::txtScaling_1.name, display, WriteCheck::Strict);
    return plan;
}

// Runs only when the frame is visible, which layout() allows only for air-particle types. The
// measured box is checked first, so only the first failing box is reported.
std::optional<CheckFailure> ScalingPage::check()
{
    if (!c(ctls::fraScaling).visible)
        return std::nullopt;
    const QString measuredBox = ctls::txtScaling_0.str();
    const QString displayBox = ctls::txtScaling_1.str();
    // Both points must be numbers from 1 to 59999.
    const FieldRange range = plainRange(1, 59999);
    if (auto f = numericCheck(measuredBox, t(measuredBox).text, range))
        return restoring(f, boxText(img().dblScalingMeasured1));
    // The same restore text serves both display failures: the range check and the ratio check.
    const QString displayRestore = boxText(img().dblScalingDisplay1);
    if (auto f = numericCheck(displayBox, t(displayBox).text, range))
        return restoring(f, displayRestore);
    // For example, measured 10 allows a display of up to 1000 (10 × 100). A display of 1001 fails
    // and is restored to the image value.
    if (boxNumber(t(measuredBox).text) * kScalingRatioLimit < boxNumber(t(displayBox).text))
        return restoring(fieldFailure(displayBox, msg::kScalingAtMost100Times), displayRestore);
    return std::nullopt;
}

// A hidden frame reports no change, so other channel types never count as edited.
bool ScalingPage::changed() const
{
    if (!c(ctls::fraScaling).visible)
        return false;
    const typParamImage& im = img();
    // The number comparisons use boxNumber, so text that differs but parses to the same value,
    // such as "10" and "10.0", counts as unchanged.
    return boxNumber(t(ctls::txtScaling_0).text) != im.dblScalingMeasured1
           || optionDiffers(o(ctls::optScaling), im.intScalingFlag)
           || boxNumber(t(ctls::txtScaling_1).text) != im.dblScalingDisplay1;
}

// Copies the page values into the image without range checks, so the limits hold only if check()
// has passed first.
void ScalingPage::store()
{
    if (!lnk::ampTypeRow(type()).airParticle)
        return;
    const double measured = boxNumber(t(ctls::txtScaling_0).text);
    const double display = boxNumber(t(ctls::txtScaling_1).text);
    // The option index is narrowed to the image's 16-bit field; it can only be 0 or 1.
    img().intScalingFlag = static_cast<int16_t>(selectedOr0(o(ctls::optScaling)));
    img().dblScalingMeasured1 = measured;
    img().dblScalingDisplay1 = display;
}

} // namespace cfgscr
