/*
 * Wires the handlers of the adjustment windows: text boxes that select all their text on focus, a
 * window load that raises the open-dialog count and runs the texts, the centring and the
 * procedure's load inside core::guarded, and a button step that unloads the window once it reports
 * the procedure over.
 */
#include "wizards/wizard_controls.h"

#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "platform/controls/form.h"
#include "platform/controls/text_box.h"
#include "texts/form_texts.h"

namespace wiz {

void selectAllOnFocus(ctl::TextBox* box)
{
    box->onGotFocus = [box] { box->selectAllText(); };
}

void attachDialogLoad(ctl::Form& window, std::function<void()> load, std::function<void()> show)
{
    ctl::Form* w = &window;
    window.onLoad = [w, load = std::move(load), show = std::move(show)] {
        core::raiseOpenDialogs();
        core::guarded([w, &load] {
            subSetFormTexts(w->name());
            w->centerOnScreen();
            load();
        });
        // show runs outside the guard, so the state is shown even after a failed load.
        show();
    };
    window.onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
}

void runClosingStep(ctl::Form& window, const std::function<bool()>& step, const std::function<void()>& show)
{
    bool over = false;
    core::guarded([&] { over = step(); });
    show();
    if (over)
        window.unload();
}

} // namespace wiz
