#pragma once
// The ten pages of the settings window behind one interface: the page engine lays a
// page out, asks whether it differs from the amplifier, checks it, takes its writes and
// stores it offline the same way whichever model holds the page.
#include "settings_screen/cfg_model.h"
#include "settings_screen/current_rows.h"
#include "settings_screen/write_plan.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace cfgscr {

class OtherPagesModel;

class CfgPage {
public:
    virtual ~CfgPage() = default;
    // subLayoutTabN: the page's controls from the parameter image.
    virtual void layout() = 0;
    // Whether the controls differ from the image. Throws plat::VbError where a number is
    // needed and the text is none.
    virtual bool changed() const = 0;
    // The first faulty field with its message; empty when the page passes.
    virtual std::optional<CheckFailure> check() = 0;
    // fnkWriteTabN: the writes of the online apply, in order, with their checks.
    virtual WritePlan write() const = 0;
    // fnkStoreTabN: the controls into the image (offline).
    virtual void store() = 0;
    // The page's rows of the Current Settings list.
    virtual std::vector<ListRow> rows() const = 0;
};

class CfgPages {
public:
    // Pages 0..2 from the window's model, 3..9 from the model of the other pages.
    CfgPages(CfgModel& model, OtherPagesModel& others);

    CfgPage& operator[](int page) { return *pages_.at(static_cast<size_t>(page)); }
    // Puts another page in the place of one (tests drive the engine with it).
    void replace(int page, std::unique_ptr<CfgPage> with);

private:
    std::array<std::unique_ptr<CfgPage>, kPageCount> pages_;
};

} // namespace cfgscr
