#pragma once
// One page of the settings window: every rule of the page behind one interface, so the
// page engine lays the current page out, reads it back, checks it, asks whether it
// differs from the amplifier, writes it online or stores it offline the same way
// whichever page it is. Each page is a class in a file of its own (page0_measure.cpp ..
// page9_bank.cpp) over the controls of the window's model: it places its controls,
// arranges its frames by type, and holds its rules and its Current Settings rows.
#include "settings_screen/current_rows.h"
#include "settings_screen/page_builder.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace cfgscr {

// The outcome of a page check: the first faulty field with its message.
struct CheckFailure {
    QString field;          // text box name
    long messageId = 0;
    QString insert1;
    QString insert2;
    bool restore = false;   // put restoreText into the field
    QString restoreText;
};

class SettingsPage {
public:
    virtual ~SettingsPage() = default;
    // The page's controls into the window, at their places.
    virtual void build(PageBuilder& builder) const { (void)builder; }
    // The page's controls as the window shows them when it loads, before anything is
    // read into them.
    virtual void windowLoaded() {}
    // The page's controls from the parameter image.
    virtual void layout() = 0;
    // The page's frames as the amplifier type shows them, after a read-back.
    virtual void arrange() {}
    // Reads the page's group of settings from the amplifier into the image.
    virtual bool load() = 0;
    // Whether the controls differ from the image. Throws plat::VbError where a number is
    // needed and the text is none.
    virtual bool changed() const { return false; }
    // The first faulty field with its message; empty when the page passes.
    virtual std::optional<CheckFailure> check() { return std::nullopt; }
    // The writes of the online apply, in order, with their checks.
    virtual WritePlan write() const { return {}; }
    // The controls into the image (offline).
    virtual void store() {}
    // The page's rows of the Current Settings list.
    virtual std::vector<ListRow> rows() const { return {}; }
};

// The pages held, in their order, as the engine takes them.
inline std::vector<SettingsPage*> pagePointers(const std::vector<std::unique_ptr<SettingsPage>>& pages)
{
    std::vector<SettingsPage*> out;
    for (const auto& page : pages)
        out.push_back(page.get());
    return out;
}

// A page over the controls of its model: the model's controls, image, type and row
// marks under the names the page's rules use.
template <class Model>
class PageOf : public SettingsPage {
public:
    explicit PageOf(Model& model) : model_(model) {}

protected:
    CtlState& c(CtlName n) const { return model_.c(n); }
    TextState& t(TxtName n) const { return model_.t(n); }
    OptionGroup& o(OptName n) const { return model_.o(n); }
    CtlState& c(const QString& n) const { return model_.c(n); }
    TextState& t(const QString& n) const { return model_.t(n); }
    OptionGroup& o(const QString& n) const { return model_.o(n); }
    auto& img() const { return model_.img(); }
    int type() const { return model_.type(); }
    void mark(int row, bool changed) const { model_.mark(row, changed); }
    QString text(long id) const { return model_.text(id); }

    Model& model_;
};

} // namespace cfgscr
