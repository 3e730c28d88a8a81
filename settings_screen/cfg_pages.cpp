#include "settings_screen/cfg_pages.h"

#include "settings_screen/cfg_model.h"
#include "settings_screen/page3to9_model.h"

namespace cfgscr {

CfgPages::CfgPages(const CfgModel& model, const OtherPagesModel& others) : pages_(model.pages())
{
    for (SettingsPage* page : others.pages())
        pages_.push_back(page);
}

void CfgPages::replace(int page, std::unique_ptr<SettingsPage> with)
{
    pages_.at(static_cast<size_t>(page)) = with.get();
    replacements_.push_back(std::move(with));
}

} // namespace cfgscr
