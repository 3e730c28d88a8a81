// Page 7 of the settings window: the initialize buttons (the page itself has nothing to
// apply; the initialize sequence runs from its buttons).

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

// Page 7: layout() is subLayoutTab7, write() fnkWriteTab7, store() fnkStoreTab7.
class InitializePage final : public CfgModelPage {
public:
    using CfgModelPage::CfgModelPage;
    void build(PageBuilder& b) const override;
    void layout() override;
    bool load() override { return readGroup(7, 0); }
};

void InitializePage::build(PageBuilder& b) const
{
    b.label(ctls::Label9_0, ctls::fraSettei_7, 240, 360, 5800, 255);
    b.button(ctls::cmdJikko_0, ctls::fraSettei_7, 6240, 300, 1800, 375);
    b.label(ctls::Label9_1, ctls::fraSettei_7, 240, 960, 5800, 255);
    b.button(ctls::cmdJikko_1, ctls::fraSettei_7, 6240, 900, 1800, 375);
}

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

std::unique_ptr<SettingsPage> makeInitializePage(CfgModel& model)
{
    return std::make_unique<InitializePage>(model);
}

} // namespace cfgscr
