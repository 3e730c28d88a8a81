#pragma once
// The initialize page's buttons: confirmation, then the sequence run from a timer while
// the progress window is shown modally.
#include "settings_screen/initialize_sequence.h"

class FrmCfg;

namespace cfgscr {

void runInitializePage(FrmCfg& window, InitializeKind kind);

} // namespace cfgscr
