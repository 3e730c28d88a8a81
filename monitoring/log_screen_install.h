#pragma once
// Connects the logging screens to the main window: the screen's factory and what the
// screen switch, the close sequence and the reopening ask of them.
void subInstallLogScreen();
// Reopening: the output selection emptied, then its default.
void subResetLogOutputSelection();
