// The screens registered a second time: one counted.
void ProgramStartupSteps::showMainWindow()
{
    startup::ProgramScreens again(graphModel_, amp_, monitoring_);
}
