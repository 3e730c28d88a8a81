#pragma once
// The binding of a page model's state to the settings window's widgets, both ways: a
// click or an edit goes into the model and runs its handling, and the model's state
// (shown, enabled, position, text, colour, selection) goes onto the widgets. The window
// binds pages 0 to 2 and the view of pages 3 to 9 binds the others with the same code.
#include "settings_screen/cfg_controls.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QWidget;
namespace ctl {
class OptionArray;
class TextBox;
}

namespace cfgscr {

// The page model as the binder reaches it.
struct BoundModel {
    std::function<OptionGroup&(const QString& group)> option;
    std::function<TextState&(const QString& box)> text;
    // The text-field rules of the box; unset ones do nothing.
    std::function<void(const QString& box)> lostFocus;
    std::function<void(const QString& box)> validate;
    std::function<bool(const QString& box, int keyAscii)> keyAccepted;
    // Page whose OK button the Enter key of the box goes to (-1: the key passes).
    std::function<int(const QString& box)> okPage;
    std::function<bool(const QString& box)> selectsOnFocus;
};

class PageBinder {
public:
    // sync shows the model on the widgets; enterToPageOk moves the focus to the page's
    // OK button; reportError reports a run-time error of a handler.
    PageBinder(BoundModel model, std::function<void()> sync, std::function<void(int page)> enterToPageOk,
               std::function<void(const std::exception&)> reportError);

    // Clicks go into the model's group; GotFocus selects the focused button where the
    // group asks for it (a button not yet selected).
    void bindOptions(const QString& group, ctl::OptionArray& array, bool selectOnFocus);
    void bindText(const QString& name, ctl::TextBox& box);

    // True while the model is shown on the widgets: their events are the binder's own.
    bool syncing() const { return syncing_ != 0; }
    // Holds the binder in syncing state for the scope of the returned guard.
    std::shared_ptr<void> syncScope();

private:
    void handled(const std::function<void()>& step);

    BoundModel model_;
    std::function<void()> sync_;
    std::function<void(int page)> enterToPageOk_;
    std::function<void(const std::exception&)> reportError_;
    int syncing_ = 0;
};

// The model's state onto one widget.
void applyState(QWidget* w, const CtlState& s);
void applyText(ctl::TextBox& box, const TextState& s);
void applyOptions(ctl::OptionArray& array, const OptionGroup& g);

} // namespace cfgscr
