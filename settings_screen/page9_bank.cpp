// Page 9 of the settings window: the bank list. A pick applies at once (message 338),
// so the page has no OK of its own; offline the list's bank is stored.

#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

// Page 9: layout() is subLayoutTab9, write() fnkWriteTab9, store() fnkStoreTab9.
class BankPage final : public CfgModelPage {
public:
    using CfgModelPage::CfgModelPage;
    void build(PageBuilder& b) const override;
    void layout() override;
    bool load() override { return readGroup(9, 0); }
    void store() override
    {
        const int index = model_.bankList().listIndex;
        img().lngBankNumber = index < 0 ? 0 : index;
    }
};

void BankPage::build(PageBuilder& b) const
{
    b.label(ctls::lblBankSel, ctls::fraSettei_9, 240, 360, 2000, 255);
    b.dropDown(ctls::cmbBankSel, ctls::fraSettei_9, 2400, 300, 2000, false);
}

void BankPage::layout()
{
    CtlState& label = c(ctls::lblBankSel);
    ComboState& bank = model_.bankList();
    label.hide();
    bank.hide();
    bank.items.clear();
    bank.listIndex = -1;
    bank.text.clear();
    for (int n = 0; n < 4; ++n)
        bank.items << QStringLiteral("BANK%1").arg(n);
    model_.reselectBank(img().lngBankNumber);
    label.show();
    bank.show();
    const bool own = lnk::ampTypeRow(type()).hasBankNumber;
    label.enable(own);
    bank.enable(own);
    c(ctls::cmdSettei_9).hide();
    c(ctls::cmdCancel_9).hide();
}

} // namespace

std::unique_ptr<SettingsPage> makeBankPage(CfgModel& model)
{
    return std::make_unique<BankPage>(model);
}

void CfgModel::reselectBank(int index)
{
    // A selection made by the program is no pick: the window reports only the user's
    // picks (bankPicked), so nothing has to be skipped.
    cmbBankSel_.setListIndex(index);
}

void CfgModel::bankPicked(bool yes)
{
    const int chosen = cmbBankSel_.listIndex;
    if (!yes) {
        reselectBank(img().lngBankNumberShown);
        return;
    }
    if (access_.writeParam(QStringLiteral("C013"), access_.image().gIntCurCh, chosen, 0) != QLatin1String("0000")) {
        // A refused switch shows the bank the amplifier still has.
        reselectBank(img().lngBankNumberShown);
        return;
    }
    img().lngBankNumber = chosen;
    img().lngBankNumberShown = chosen;
    access_.sendAfterChange();
}

} // namespace cfgscr
