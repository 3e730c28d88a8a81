// Program identity shared by the frame's windows.
#include "frame/core/app_info.h"

QString core::programName()
{
    return QStringLiteral("QelMonitor");
}
