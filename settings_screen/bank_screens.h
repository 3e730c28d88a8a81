#pragma once
// Registration of the bank panel and the interface-unit screen (mode 7) with the shell.
namespace shell {
class ScreenRegistry;
}

namespace bank {
class GraphRefresh;
// The bank panel's window, its part in every switch (the list of the current bank's
// outputs rebuilt), and the offline copy of set 0 into sets 1 and 2 as a switch step.
// The panel refreshes the graph through graph, which outlives the registry's windows.
void registerScreens(shell::ScreenRegistry& registry, GraphRefresh& graph);
} // namespace bank

namespace ifu {
// The interface-unit window and the screen of mode 7.
void registerScreens(shell::ScreenRegistry& registry);
} // namespace ifu
