TEST(Entry, Twice) { startup::registerProgramScreens(link); }
