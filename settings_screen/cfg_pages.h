#pragma once
// The ten pages of the settings window in page order: pages 0 to 2 from the model of the
// window, 3 to 9 from the model of the other pages. The page engine asks the page of a
// number for its layout, read-back, check, changes, writes, store and rows.
#include "settings_screen/settings_page.h"

#include <array>
#include <memory>
#include <vector>

namespace cfgscr {

class CfgModel;
class OtherPagesModel;

class CfgPages {
public:
    CfgPages(const CfgModel& model, const OtherPagesModel& others);

    SettingsPage& operator[](int page) const { return *pages_.at(static_cast<size_t>(page)); }
    // Puts another page in the place of one (tests drive the engine with it).
    void replace(int page, std::unique_ptr<SettingsPage> with);

private:
    std::vector<SettingsPage*> pages_;
    std::vector<std::unique_ptr<SettingsPage>> replacements_;
};

} // namespace cfgscr
