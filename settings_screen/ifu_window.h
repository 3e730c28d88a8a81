#pragma once
// frmIFUSetting: the screen of mode 7, where the user edits the interface unit's wind
// control and its nine areas. The logic lives in ifu::IfuEditor; this window shows it.
#include "platform/controls/form.h"
#include "settings_screen/ifu_editor.h"

namespace ctl {
class CommandButton;
class ComboBox;
class Frame;
class Label;
class MdiMainForm;
class OptionArray;
class Sheet;
class TabStrip;
class TextBox;
} // namespace ctl

class FrmIFUSetting : public ctl::Form {
public:
    // amp: the amplifier's settings role the unit's settings are exchanged through; it
    // outlives the window.
    FrmIFUSetting(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow);
    ~FrmIFUSetting() override;

    ifu::IfuEditor& editor() { return editor_; }
    // subShowIfuArea: the controls from the edit copy, coloured against the saved copy.
    void subShowIfuArea();

    ctl::TabStrip* tabIFU = nullptr;
    ctl::Frame* fraComposition = nullptr;
    ctl::Frame* fraWindControl = nullptr;
    ctl::Frame* fraDetails = nullptr;
    ctl::ComboBox* cmbArea = nullptr;
    ctl::OptionArray* optWindControl = nullptr;
    ctl::Label* lblAPS = nullptr;
    ctl::Label* lblACU = nullptr;
    ctl::Sheet* spdAPS = nullptr;
    ctl::Sheet* spdACU = nullptr;
    ctl::Label* lblCalc = nullptr;
    ctl::ComboBox* cmbCalc = nullptr;
    ctl::Label* lblFBType = nullptr;
    ctl::ComboBox* cmbFBType = nullptr;
    ctl::Label* lblFBCycle = nullptr;
    ctl::TextBox* txtFBCycle = nullptr;
    ctl::Label* lblFBCycleU = nullptr;
    ctl::Label* lblTargetClass = nullptr;
    ctl::ComboBox* cmbTargetClass = nullptr;
    ctl::Label* lblLPWind = nullptr;
    ctl::ComboBox* cmbLPWind = nullptr;
    ctl::Label* lblHPWind = nullptr;
    ctl::ComboBox* cmbHPWind = nullptr;
    ctl::Label* lblHPTime = nullptr;
    ctl::TextBox* txtHPTime = nullptr;
    ctl::Label* lblHPTimeU = nullptr;
    ctl::CommandButton* cmdInitialize = nullptr;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;
    ctl::CommandButton* cmdLoad = nullptr;
    ctl::CommandButton* cmdSave = nullptr;

private:
    void build();
    void bindEvents();
    void onFormLoad();
    void areaClick();
    // A tab other than the last shown: the area is laid out again while the main
    // window's toolbar and menus and this window take no input.
    void tabClick();
    bool inputPasses();
    void fieldClick(ctl::ComboBox* box, ifu::Field field);
    void textChange(ctl::TextBox* box, ifu::Field field);
    void colourField(QWidget* control, ifu::Field field);
    void colourWind();
    // subEnableHighPower: the high-power time and wind only with feedback type 0.
    void enableHighPower();
    void enableWriting();
    // A handler does nothing while the controls are being filled or the window loads.
    bool quiet() const { return m_blnRefreshing || loading_; }

    ifu::IfuEditor editor_;
    bool m_blnRefreshing = false;
    bool m_blnSkipAreaClick = false;
    bool loading_ = false;
};

namespace ifu {
// The window's factory for the screen registry.
ctl::Form* createIfuWindow(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow);
} // namespace ifu
