#pragma once
// Registration of the bank panel and the interface-unit screen (mode 7) with the shell.
namespace shell {
class ScreenRegistry;
}
namespace lnk {
class BankSteps;
class SlotAccess;
}

namespace bank {
class GraphRefresh;
// The bank panel's window, its part in every switch (the list of the current bank's
// outputs rebuilt), and the offline copy of set 0 into sets 1 and 2 as a switch step.
// The panel reaches the amplifiers through amp (the amplifier's bank steps) and
// refreshes the graph through graph; both outlive the registry's windows.
void registerScreens(shell::ScreenRegistry& registry, lnk::BankSteps& amp, GraphRefresh& graph);
} // namespace bank

namespace ifu {
// The interface-unit window and the screen of mode 7; the window exchanges the unit's
// settings through amp (the amplifier's settings with the slot entries), which outlives the registry's
// windows.
void registerScreens(shell::ScreenRegistry& registry, lnk::SlotAccess& amp);
} // namespace ifu
