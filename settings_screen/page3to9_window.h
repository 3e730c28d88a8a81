#pragma once
// The controls of pages 3 to 9 inside the settings window, bound to the window's model
// of those pages.
#include "settings_screen/page3to9_model.h"

class FrmCfg;

namespace cfgscr {

class OtherPagesView;

// Builds the controls of pages 3 to 9 into the window and binds them. The view lives as
// long as the window.
OtherPagesView* installOtherPages(FrmCfg& window);
// The view of a window (nullptr before installOtherPages).
OtherPagesView* otherPagesOf(FrmCfg& window);
OtherPagesModel& otherPagesModel(OtherPagesView& view);
// The controls follow the view's model.
void syncOtherPages(OtherPagesView& view);
// The view's model takes the enabled flags the window's texts gave the controls.
void captureOtherPagesEnabled(OtherPagesView& view);
// The view's model takes the captions of the option buttons and labels.
void captureOtherPagesCaptions(OtherPagesView& view);

} // namespace cfgscr
