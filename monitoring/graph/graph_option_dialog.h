#pragma once
// frmGrpOption: the modal Graph Option dialog (draw pattern, particle size, chart kind,
// the outputs drawn).
#include "monitoring/graph/graph_options_model.h"
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"

#include <functional>
#include "monitoring/shared/graph/graph_model.h"


namespace ctl {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class Sheet;
}

class FrmGrpOption : public ctl::Form {
public:
    // Set and Close store the choice in model (which must outlive the dialog) and have
    // applyToWindows apply it to the windows before the dialog goes. The outputs offered
    // are those of the channels connected by image (which must outlive the dialog too).
    FrmGrpOption(mon::GraphModel& model, const lnk::SystemImage& image, std::function<void()> applyToWindows);

    ctl::Frame* frmDrawPattern = nullptr;
    ctl::Frame* fraParticleType = nullptr;
    ctl::Frame* fraGraphType = nullptr;
    ctl::Frame* frmWaveDrawTarget = nullptr;
    ctl::Frame* frmSaveWaveSelect = nullptr;
    ctl::OptionArray optDrawPattern{QStringLiteral("optDrawPattern")};
    ctl::OptionArray optParticleType{QStringLiteral("optParticleType")};
    ctl::OptionArray optGraphType{QStringLiteral("optGraphType")};
    ctl::OptionArray optDrawTarget{QStringLiteral("optDrawTarget")};
    ctl::ComboBox* cmbOutNo = nullptr;
    ctl::Label* lblOutNo = nullptr;
    ctl::Sheet* spdOutSelect = nullptr;
    ctl::CommandButton* cmdSet = nullptr;
    ctl::CommandButton* cmdReset = nullptr;
    ctl::CommandButton* cmdClose = nullptr;

    // The choice the controls show.
    mon::OptionChoice choice() const;

private:
    void buildGrid();
    // The particle sizes can be chosen only while an output chosen counts particles.
    void offerParticleSize();
    void takeCurrentSettings();
    void closeDialog(bool fromSet);

    mon::GraphModel& model_;
    const lnk::SystemImage& image_;
    int outputCount_ = 0;
    int columns_ = 1;
    mon::OptionChoice atLoad_;
    std::function<void()> applyToWindows_;
};

// Shows the dialog modally (the Click of cmdGraphOption), counted as an open dialog.
namespace mon {
void showGraphOption(mon::GraphModel& model, const lnk::SystemImage& image, std::function<void()> applyToWindows);
} // namespace mon
