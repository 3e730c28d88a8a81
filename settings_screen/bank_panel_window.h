#pragma once
// frmCfgBank: the bank panel above the side panels of every mode but the settings screen.
// As delivered it shows only its fold button; its routines run all the same (the list of
// banks is filled, the current bank shown). The logic lives in bank::BankPanelModel.
#include "platform/controls/form.h"
#include "settings_screen/bank_panel_model.h"

namespace lnk {
class BankSteps;
}

namespace ctl {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class MdiMainForm;
} // namespace ctl

class FrmCfgBank : public ctl::Form {
public:
    // amp: the amplifiers the bank change, the export and the import reach; graph: the
    // graph screen's part in the panel's refreshes (nullptr: the graph is left alone).
    // Both outlive the panel.
    explicit FrmCfgBank(lnk::BankSteps& amp, ctl::MdiMainForm* mainWindow, bank::GraphRefresh* graph = nullptr);

    bank::BankPanelModel& model() { return model_; }
    // UpdateData: shows set 0's bank group, current bank, bank list and processing time.
    void UpdateData();
    // Frame1 605 twips high while folded (the fold button shows own text 4), else 1640;
    // the window takes the frame's height.
    void applyFoldHeight();
    static int frameHeightFor(const QString& foldCaption);
    // subEnableBankPanel.
    void enablePanel(bool on);

    ctl::Frame* Frame1 = nullptr;
    ctl::CommandButton* Command1 = nullptr;
    ctl::Label* lblBankGroup = nullptr;
    ctl::Label* lblBankGroupName = nullptr;
    ctl::CommandButton* cmdChangeName0 = nullptr;
    ctl::Label* lblBank = nullptr;
    ctl::Label* lblBankNo = nullptr;
    ctl::ComboBox* cboBank = nullptr;
    ctl::CommandButton* cmdChangeName1 = nullptr;
    ctl::Label* lblSyoriTimes = nullptr;
    ctl::Label* Label3 = nullptr;
    ctl::Label* lblBankChange = nullptr;
    ctl::CommandButton* cmdImport = nullptr;
    ctl::CommandButton* cmdExport = nullptr;

private:
    void build();
    void showView(const bank::PanelView& view);
    void fold();
    void nameFoldButton();

    // The program's host, with the panel showing its views and activating itself.
    class Host final : public bank::ProgramPanelHost {
    public:
        Host(FrmCfgBank& window, bank::GraphRefresh* graph) : ProgramPanelHost(graph), window_(window) {}
        void show(const bank::PanelView& view) override { window_.showView(view); }
        void activatePanel() override;

    private:
        FrmCfgBank& window_;
    };

    lnk::BankSteps& amp_;
    bank::BankPanelModel model_;
    Host host_;
    bool showing_ = false;
};

namespace bank {
// The window's factory for the screen registry; the panel reaches the amplifiers through
// amp (the amplifier's bank steps) and refreshes the graph through graph.
ctl::Form* createBankPanel(lnk::BankSteps& amp, ctl::MdiMainForm* mainWindow, GraphRefresh& graph);
// The panel when it was created, else nullptr.
FrmCfgBank* bankPanelIfCreated();
} // namespace bank

// Enables (non-zero) or disables the bank panel's frame and the controls in it.
void subEnableBankPanel(int enable);
