#pragma once
// The controls a page model holds, as plain state, by their declared names: the rows of
// the control table that the model takes, each once, with the labels and spin buttons
// that follow a text box.
#include "settings_screen/cfg_control_table.h"
#include "settings_screen/cfg_controls.h"
#include "settings_screen/page_host.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace cfgscr {

class PageControls {
public:
    // host: the window around the model; null leaves rows unmarked and texts empty.
    explicit PageControls(PageHost* host) : host_(host) {}

    // Controls by their declared names (cfg_control_table.h).
    CtlState& c(CtlName n) { return c(n.str()); }
    TextState& t(TxtName n) { return t(n.str()); }
    OptionGroup& o(OptName n) { return o(n.str()); }
    const CtlState& c(CtlName n) const { return c(n.str()); }
    const TextState& t(TxtName n) const { return t(n.str()); }
    const OptionGroup& o(OptName n) const { return o(n.str()); }
    // Controls by a name known only at run time (the binder, tests). A text box is also a
    // control; an unknown name is a programming error and throws.
    CtlState& c(const QString& name);
    TextState& t(const QString& name);
    OptionGroup& o(const QString& name);
    const CtlState& c(const QString& name) const;
    const TextState& t(const QString& name) const;
    const OptionGroup& o(const QString& name) const;
    QStringList ctlNames() const;
    QStringList textNames() const;
    QStringList optionNames() const;

    PageHost* host() const { return host_; }
    // Marks a row of the Current Settings list changed or unchanged.
    void mark(int row, bool changed) const;
    // Language text by id.
    QString text(long id) const;

protected:
    // Takes the control of the row (drop-down lists are the models' own).
    void add(const ControlRow& row);
    // The labels and spin buttons that follow the text box.
    const std::vector<QString>& companions(const QString& box) const { return companions_.at(box); }

private:
    std::map<QString, CtlState> ctls_;
    std::map<QString, TextState> texts_;
    std::map<QString, std::vector<QString>> companions_;
    std::map<QString, OptionGroup> options_;
    PageHost* host_;
};

} // namespace cfgscr
