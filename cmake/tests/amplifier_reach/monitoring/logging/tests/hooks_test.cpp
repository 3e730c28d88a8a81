// Tests are not counted.
TEST(Hooks, Polling) { shell::screenRegistry().modeScreen(ScreenMain); registry.setAmplifier(amp()); }
