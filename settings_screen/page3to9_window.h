#pragma once
// The controls of pages 3 to 9 inside the settings window, bound to their page model,
// and the page engine's hooks for those pages (layout, online write, offline store).
#include "settings_screen/page3to9_model.h"

class FrmCfg;

namespace cfgscr {

class OtherPagesView;

// Builds the controls of pages 3 to 9 into the window and hands the engine the pages'
// routines. The view lives as long as the window.
OtherPagesView* installOtherPages(FrmCfg& window);
// The view of a window (nullptr before installOtherPages).
OtherPagesView* otherPagesOf(FrmCfg& window);
OtherPagesModel& otherPagesModel(OtherPagesView& view);
// The controls follow the view's model.
void syncOtherPages(OtherPagesView& view);
// The view's model takes the enabled flags the window's texts gave the controls.
void captureOtherPagesEnabled(OtherPagesView& view);

} // namespace cfgscr
