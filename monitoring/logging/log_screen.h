#pragma once
// frmLog: the logging screen of screen mode 4. It holds the settings of a logging run
// and of its trend, starts a run in the run window and saves a copy of its file.
#include "monitoring/shared/vertical_scale_controls.h"
#include "platform/controls/control_array.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"
#include "platform/controls/vb_timer.h"

class LogRunNeighbours;
class LogScreenNeighbours;
namespace lnk {
class LoggingReads;
}
namespace ctl {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class MdiMainForm;
class UpDownButton;
}

class FrmLog : public ctl::Form, public mon::VerticalScaleControls {
public:
    // A run started here reads the live values through reads; the neighbours are what its
    // runs and its controls ask of the other screens. All must outlive the screen.
    FrmLog(ctl::MdiMainForm* mainWindow, lnk::LoggingReads& reads, LogRunNeighbours& runNeighbours,
           LogScreenNeighbours& screenNeighbours);

    QString sLogFileName;   // <program folder>/Temp/QLTLoggingdata.csv
    QString tempFolder;

    void SetDefaultSelectedOut();
    void cmbBufferDiff_AddItem();
    void cmbGrpCH_AddItem();
    void cmbScaleX_AddItem();
    void optLimit_Click(int index);
    void subDispSetting();
    void subSetLoggingSetting();
    void subSetLogingKeyEnable(int bEnable);
    void Output_Log();
    void cmdRun_Click();
    void cmdSave_Click();
    // The per-division text and the centre value of the active graph window.
    void showScaleY();

    ctl::Frame* fraDetail = nullptr;
    ctl::Label* Label2 = nullptr;
    ctl::ComboBox* cmbBufferDiff = nullptr;
    ctl::CommandButton* cmdSelectOut = nullptr;
    ctl::Frame* fraMeas = nullptr;
    ctl::ControlArray<ctl::CheckBox> chkMeas;
    ctl::CheckBox* chkAutoSave = nullptr;
    ctl::CheckBox* chkWind = nullptr;
    ctl::CheckBox* chkWindACU = nullptr;
    ctl::Frame* fraSelTimeMode = nullptr;
    ctl::OptionArray optSelTimeMode{QStringLiteral("optSelTimeMode")};
    ctl::Frame* fraLimit = nullptr;
    ctl::OptionArray optLimit{QStringLiteral("optLimit")};
    ctl::ControlArray<ctl::Label> lblLimit;
    ctl::ControlArray<ctl::CommandButton> cmdInput;
    ctl::Frame* fraLogDisp = nullptr;
    ctl::Label* lblGrpCH = nullptr;
    ctl::ComboBox* cmbGrpCH = nullptr;
    ctl::Label* lblParticleType = nullptr;
    ctl::ComboBox* cmbParticleType = nullptr;
    // The vertical-scale controls in fraLogDisp, then the unit.
    ctl::Label* lblUnit = nullptr;
    ctl::ComboBox* CmbUnit = nullptr;
    ctl::Label* lblOffsetmm = nullptr;
    ctl::Label* lblScaleXT = nullptr;
    ctl::ComboBox* cmbScaleX = nullptr;
    ctl::Label* lblScaleXDiv = nullptr;
    ctl::CommandButton* cmdRun = nullptr;
    ctl::CommandButton* cmdSave = nullptr;
    ctl::Timer tmrUpDownScale;
    ctl::CommonDialog cdlLog{QStringLiteral("cdlLog")};

private:
    lnk::LoggingReads& reads_;
    LogRunNeighbours& runNeighbours_;
    LogScreenNeighbours& screenNeighbours_;

    void build();
    void bindEvents();
    void fillUnits();
    // The unit of the trend channel's amplifier type.
    void unitOfTrendChannel();
};

