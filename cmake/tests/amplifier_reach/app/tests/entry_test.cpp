// Test that constructs a second ProgramScreens from graph, link and monitoring.
TEST(Entry, Twice) { startup::ProgramScreens screens(graph, link, monitoring); }
