// The shell asks its registry for the amplifier: one counted call; the mode screens
// are the shell's own and are not counted.
void waitForFreeLink()
{
    if (const lnk::Amplifier* amp = shell::screenRegistry().amplifier())
        subWaitLinkFree(*amp, 500);
    modeScreen(ScreenMain).prepare();
}
