/*
 * Defines the shared text settings with their start values, which resetTextGlobals restores.
 */
#include "frame/core/globals_text.h"

QString gStrDelimit = QStringLiteral(",");
QString gStrDecimal = QStringLiteral(".");
QString gStrSettingIni;

void core::resetTextGlobals()
{
    gStrDelimit = QStringLiteral(",");
    gStrDecimal = QStringLiteral(".");
    gStrSettingIni = QString{};
}
