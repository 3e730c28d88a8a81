// Program identity shared by the frame's windows.
#include "frame/app_info.h"

QString fnkProgramName()
{
    return QStringLiteral("QelMonitor");
}
