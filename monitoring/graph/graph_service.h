#pragma once
// The graph screen's side of mon::GraphService: what the other monitoring screens ask of
// the graph, provided through the screen registry when the graph registers.
namespace mon {

class GraphScreenHost;

// The graph's service, reaching the program through host (which outlives it).
void provideGraphService(GraphScreenHost& host);

} // namespace mon
