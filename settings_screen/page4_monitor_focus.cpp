// Page 4 of the settings window: the button that opens Monitor Focus (the page itself
// has nothing to apply).

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

// Page 4: layout() is subLayoutTab4, write() fnkWriteTab4, store() fnkStoreTab4.
class MonitorFocusPage final : public CfgModelPage {
public:
    using CfgModelPage::CfgModelPage;
    void build(PageBuilder& b) const override;
    void layout() override;
    bool load() override { return readGroup(4, -1); }
};

void MonitorFocusPage::build(PageBuilder& b) const
{
    b.frame(ctls::Frame18, ctls::fraSettei_4, 120, 120, 5400, 900);
    b.button(ctls::cmdMonitor, ctls::Frame18, 240, 330, 2400, 375);
}

void MonitorFocusPage::layout()
{
    c(ctls::cmdSettei_4).hide();
    c(ctls::cmdCancel_4).hide();
    // Opened again for a channel after an air-particle channel closed it; offline there
    // is no amplifier to read.
    const bool monitorFocus = !lnk::ampTypeRow(type()).airParticle && image().gLngOnline == 1;
    c(ctls::Frame18).enable(monitorFocus);
    c(ctls::cmdMonitor).enable(monitorFocus);
}

} // namespace

std::unique_ptr<SettingsPage> makeMonitorFocusPage(CfgModel& model)
{
    return std::make_unique<MonitorFocusPage>(model);
}

} // namespace cfgscr
