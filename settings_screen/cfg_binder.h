#pragma once
// The binding of the settings model's state to the settings window's widgets, both ways:
// a click or an edit goes into the model and runs its handling, and the model's state
// (shown, enabled, position, text, colour, selection) goes onto the widgets.
#include "settings_screen/cfg_controls.h"

#include <QString>
#include <exception>
#include <memory>

class QWidget;
namespace ctl {
class OptionArray;
class TextBox;
}

namespace cfgscr {

class CfgModel;

// The window around the bound widgets.
class BoundWindow {
public:
    virtual ~BoundWindow() = default;
    // Shows the model on the widgets.
    virtual void sync() = 0;
    // Moves the focus to the page's OK button.
    virtual void enterToPageOk(int page) = 0;
    // Reports a run-time error of a handler.
    virtual void reportError(const std::exception& e) = 0;
};

class PageBinder {
public:
    PageBinder(CfgModel& model, BoundWindow& window) : model_(model), window_(window) {}

    // Clicks go into the model's group; GotFocus selects the focused button where the
    // group asks for it (a button not yet selected).
    void bindOptions(const QString& group, ctl::OptionArray& array, bool selectOnFocus);
    void bindText(const QString& name, ctl::TextBox& box);

    // True while the model is shown on the widgets: their events are the binder's own.
    bool syncing() const { return syncing_ != 0; }
    // Holds the binder in syncing state for the scope of the returned guard.
    std::shared_ptr<void> syncScope();

private:
    // Runs the step, reports its run-time error and shows the model again.
    template <class Step>
    void handled(Step&& step);

    CfgModel& model_;
    BoundWindow& window_;
    int syncing_ = 0;
};

// The model's state onto one widget.
void applyState(QWidget* w, const CtlState& s);
void applyText(ctl::TextBox& box, const TextState& s);
void applyOptions(ctl::OptionArray& array, const OptionGroup& g);

} // namespace cfgscr
