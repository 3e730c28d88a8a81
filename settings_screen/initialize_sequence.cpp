#include "settings_screen/initialize_sequence.h"

#include "frame/config/app_config.h"
#include "link/link_codes.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/settings_access.h"

#include <algorithm>

namespace cfgscr {

namespace {
bool gSequenceRunning = false;

struct RunningFlag {
    RunningFlag() { gSequenceRunning = true; }
    ~RunningFlag() { gSequenceRunning = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

// Pages read back, each with the progress shown after it; page 7 has nothing to read.
struct ReadStep {
    int page;
    int progress;
};
constexpr ReadStep kReadSteps[] = {{0, 50}, {1, 54}, {2, 58}, {3, 62}, {4, 66},
                                   {5, 70}, {6, 74}, {8, 78}, {9, 82}};

// After the amplifiers' calculation mode 0, no configuration set calculates with the
// neighbour either.
void clearNeighbourCalculation()
{
    gTypAppConfig.lngCalcNeighbor = 0;
    gTypAppConfigCopy.lngCalcNeighbor = 0;
    gTypAppConfigBackup.lngCalcNeighbor = 0;
}
} // namespace

long initializeQuestion(InitializeKind kind)
{
    return kind == InitializeKind::ActiveBank ? 337 : 302;
}

QString initializeOperation(InitializeKind kind)
{
    return kind == InitializeKind::ActiveBank ? enmOperationCode::OpInitializeBank : enmOperationCode::OpInitializeAll;
}

bool runInitializeSequence(InitializeKind kind, InitializeSteps& ops, lnk::SettingsAccess& access)
{
    if (gSequenceRunning)
        return false;
    RunningFlag running;
    ops.progress(10);
    const QString response = access.sendOperation(initializeOperation(kind), access.image().gIntCurCh, QStringLiteral("0000"), 0);
    if (response == QLatin1String("1103") || response == QLatin1String("9999"))
        return false;
    ops.progress(20);
    // Offline nothing answers: a read would clear the image that the defaults or a loaded
    // file filled, so the image stays as it is (the read-backs then end the sequence
    // without a relayout).
    if (access.image().gLngOnline != 0)
        access.readTypeBlock(access.image().ampTypeOf(access.image().gIntCurCh), -1);
    ops.progress(30);
    for (const ReadStep& step : kReadSteps) {
        if (!ops.readBackPage(step.page))
            return false;
        ops.progress(step.progress);
    }
    int percent = 82;
    for (int page = 0; page <= 9; ++page) {
        ops.layoutPage(page);
        percent = std::min(percent + 3, 100);
        ops.progress(percent);
    }
    ops.refreshList();
    if (access.image().gDblChCount == 2) {
        access.setCalculationMode(0);
        clearNeighbourCalculation();
    }
    ops.progress(100);
    access.sendAfterChange();
    return true;
}

} // namespace cfgscr
