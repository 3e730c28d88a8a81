// The screens registered a second time: one counted.
void ProgramStartupSteps::showMainWindow()
{
    startup::registerProgramScreens(amp_);
}
