// Page 7 of the settings window: the initialize buttons (the page itself has nothing to
// apply; the initialize sequence runs from its buttons).
#include "settings_screen/page3to9_model.h"

#include "link/amp_catalogue.h"
#include "link/group_readers.h"
#include "link/param_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

class InitializePage final : public OtherPage {
public:
    using OtherPage::OtherPage;
    void layout() override;
    bool load() override { return fnkReadExtraGroup(); }
};

void InitializePage::layout()
{
    // The active bank can be initialized on its own where the amplifier has banks.
    const bool banks = lnk::ampTypeRow(type()).hasBankNumber;
    c(ctls::Label9_1).show(banks);
    c(ctls::cmdJikko_1).show(banks);
    c(ctls::cmdSettei_7).hide();
    c(ctls::cmdCancel_7).hide();
}

} // namespace

std::unique_ptr<SettingsPage> makeInitializePage(OtherPagesModel& model)
{
    return std::make_unique<InitializePage>(model);
}

} // namespace cfgscr
