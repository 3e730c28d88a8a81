#pragma once
// The graph screen's forms for the window tests: a main window, the acquisition and
// settings panels and as many graph windows as the span holds, made by the screen (which
// outlives them) and loaded.
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "platform/controls/mdi_main_form.h"

#include <memory>
#include <span>

namespace graphtest {

inline void openGraphScreen(std::unique_ptr<ctl::MdiMainForm>& main, FrmGrpSensor*& sensor, FrmGrpSetting*& setting,
                            std::span<FrmGrpA*> windows, mon::GraphScreen& screen)
{
    main = std::make_unique<ctl::MdiMainForm>(QStringLiteral("frmMAIN"));
    main->resize(1200, 800);
    sensor = screen.sensorPanel(main.get());
    setting = screen.settingPanel(main.get());
    for (size_t n = 0; n < windows.size(); ++n)
        windows[n] = screen.window(static_cast<int>(n), main.get());
    sensor->load();
    setting->load();
    for (FrmGrpA* w : windows)
        w->load();
}

} // namespace graphtest
