#pragma once
// The graph screen's side of mon::GraphService: what the other monitoring screens ask of
// the graph, provided through the screen registry when the graph registers.
namespace mon {

void provideGraphService();

} // namespace mon
