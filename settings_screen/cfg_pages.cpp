/*
 * Holds the model's page pointers; replace swaps one slot and keeps the new page alive in
 * replacements_.
 */
#include "settings_screen/cfg_pages.h"

#include "settings_screen/cfg_model.h"

namespace cfgscr {

CfgPages::CfgPages(const CfgModel& model) : pages_(model.pages()) {}

void CfgPages::replace(int page, std::unique_ptr<SettingsPage> with)
{
    pages_.at(static_cast<size_t>(page)) = with.get();
    replacements_.push_back(std::move(with));
}

} // namespace cfgscr
