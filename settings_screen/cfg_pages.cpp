#include "settings_screen/cfg_pages.h"

#include "settings_screen/page3to9_model.h"

namespace cfgscr {

namespace {

// A page held by one of the two page models, reached by its number.
template <class Model>
class ModelPage : public CfgPage {
public:
    ModelPage(Model& model, int page) : model_(model), page_(page) {}
    void layout() override { model_.layout(page_); }
    bool changed() const override { return model_.pageChanged(page_); }
    std::optional<CheckFailure> check() override { return model_.check(page_); }
    WritePlan write() const override { return model_.writePlan(page_); }
    void store() override { model_.store(page_); }
    std::vector<ListRow> rows() const override { return model_.listRows(page_); }

private:
    Model& model_;
    int page_;
};

} // namespace

CfgPages::CfgPages(CfgModel& model, OtherPagesModel& others)
{
    for (int page = 0; page < kPageCount; ++page) {
        if (page <= TabHoldTrigger)
            pages_[static_cast<size_t>(page)] = std::make_unique<ModelPage<CfgModel>>(model, page);
        else
            pages_[static_cast<size_t>(page)] = std::make_unique<ModelPage<OtherPagesModel>>(others, page);
    }
}

void CfgPages::replace(int page, std::unique_ptr<CfgPage> with)
{
    pages_.at(static_cast<size_t>(page)) = std::move(with);
}

} // namespace cfgscr
