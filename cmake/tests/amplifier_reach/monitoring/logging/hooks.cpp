// The digital display reached by its mode number: one counted.
void setDigitalPolling(bool on)
{
    shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(on ? 1 : 0);
}
