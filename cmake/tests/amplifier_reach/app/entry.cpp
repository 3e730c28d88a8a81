// The one registration of the entry is not counted.
int runMain() { startup::registerProgramScreens(amplifier); registry.setSettings(amplifier); return 0; }
