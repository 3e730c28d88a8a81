// The shell asks its registry for the amplifier, and for its settings role: two counted
// calls; the mode screens are the shell's own and are not counted.
void waitForFreeLink()
{
    if (const lnk::Amplifier* amp = shell::screenRegistry().amplifier())
        subWaitLinkFree(*amp, 500);
    if (lnk::SettingsAccess* settings = shell::screenRegistry().settings())
        settings->waitLinkFree(500);
    modeScreen(ScreenMain).prepare();
}
