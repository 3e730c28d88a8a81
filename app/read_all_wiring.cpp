#include "app/read_all_wiring.h"

#include "frame/core/startup_globals.h"
#include "frame/shell/screen_registry.h"
#include "link/defaults.h"
#include "link/read_all.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/shared/graph/graph_settings.h"

namespace {

// The read-all's platform code and the channel header strip showing the channel it
// settled on, when the strip is up.
class DetectionReadAllHooks final : public lnk::ReadAllHooks {
public:
    long platform() override { return gLngPlatform; }
    void showChannel(int channel) override
    {
        if (!shell::formVisible(QStringLiteral("frmCommon")))
            return;
        if (auto* header = dynamic_cast<FrmCommon*>(shell::screenIfCreated(QStringLiteral("frmCommon"))))
            header->subDispChannel(channel);
    }
};

// Before the graph screen is registered, a default set still shows a single wave.
class SingleWaveOfDefaultSets final : public lnk::GraphDefaultsHooks {
public:
    void singleWave() override
    {
        gIntWaveNumber = 1;
        gIntDisplayNumber = 1;
    }
};

} // namespace

void startup::installReadAllHooks()
{
    static DetectionReadAllHooks readAll;
    lnk::setReadAllHooks(&readAll);
    static SingleWaveOfDefaultSets singleWave;
    if (!lnk::graphDefaultsHooksInstalled())
        lnk::setGraphDefaultsHooks(&singleWave);
}
