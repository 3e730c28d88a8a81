#pragma once
// Text settings shared by the whole main program.
#include <QString>

// Field delimiter of delimited texts and files ("," until the configuration says
// otherwise).
extern QString gStrDelimit;
// Decimal character the value helpers look for in typed texts ("." until the
// configuration says otherwise).
extern QString gStrDecimal;
// Full path of Setting.INI (set when the settings are read at start-up).
extern QString gStrSettingIni;

namespace core {
// Every global of this file back to its value at program start (tests).
void resetTextGlobals();
} // namespace core
