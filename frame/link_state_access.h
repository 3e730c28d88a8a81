#pragma once
// The link state that the frame's messages and start-up read and write. The link
// library owns these values; until it is wired in they live here.
#include <QString>

long& fnkLinkCommLog();            // gLngCommLog: 1 while the communication log is on
QString& fnkLinkLastCommand();     // gStrLastCommand: command text of the last exchange
long& fnkLinkOnline();             // gLngOnline: 1 online, 0 offline
int& fnkLinkStartupConnecting();   // gIntStartupConnecting: -1 while the start-up connects
int& fnkLinkBusy();                // gIntLinkBusy
int& fnkGrpCommState();            // gIntGrpCommState
