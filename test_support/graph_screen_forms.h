#pragma once
// The graph screen's forms for the window tests: a main window, the acquisition and
// settings panels and as many graph windows as the span holds, made and loaded, each
// reaching the program through host and the other monitoring screens through services
// (both outlive them).
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_window.h"
#include "platform/controls/mdi_main_form.h"

#include <memory>
#include <span>

namespace graphtest {

inline void openGraphScreen(std::unique_ptr<ctl::MdiMainForm>& main, FrmGrpSensor*& sensor, FrmGrpSetting*& setting,
                            std::span<FrmGrpA*> windows, mon::GraphScreenHost& host,
                            mon::MonitoringServices& services)
{
    main = std::make_unique<ctl::MdiMainForm>(QStringLiteral("frmMAIN"));
    main->resize(1200, 800);
    // The feed outlives every panel the tests make (the panel stays until deleted).
    static lnk::ReadingFeed readings;
    sensor = mon::createGrpSensor(main.get(), readings, host);
    setting = mon::createGrpSetting(main.get(), host, services);
    for (size_t n = 0; n < windows.size(); ++n)
        windows[n] = mon::createGrpWindow(static_cast<int>(n), main.get(), host, services);
    sensor->load();
    setting->load();
    for (FrmGrpA* w : windows)
        w->load();
}

} // namespace graphtest
