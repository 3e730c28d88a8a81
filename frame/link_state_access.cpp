/*
 * Keeps the link state in file-local variables and hands out references to them, so every caller
 * reads and writes the same values. online starts at 1 and the rest start at zero or empty.
 */
#include "frame/link_state_access.h"

namespace {
long commLog = 0;
QString lastCommand;
long online = 1;
int startupConnecting = 0;
int linkBusy = 0;
int grpCommState = 0;
} // namespace

long& fnkLinkCommLog() { return commLog; }
QString& fnkLinkLastCommand() { return lastCommand; }
long& fnkLinkOnline() { return online; }
int& fnkLinkStartupConnecting() { return startupConnecting; }
int& fnkLinkBusy() { return linkBusy; }
int& fnkGrpCommState() { return grpCommState; }
