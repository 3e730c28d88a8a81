#pragma once
// frmRiniaProof: the linearity-correction window, a modal dialog over the correction
// procedure: the material options, the three distance buttons with their marks, the
// amplifier's range, OK and Cancel.
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"
#include "wizards/linearity_correction.h"

#include <array>

namespace ctl {
class CommandButton;
class Frame;
class Label;
} // namespace ctl

class FrmRiniaProof : public ctl::Form, private wiz::MaterialChoice {
public:
    explicit FrmRiniaProof(lnk::SettingsAccess& access);

    wiz::LinearityCorrection correction;

    ctl::Frame* frmMaterial = nullptr;
    ctl::OptionArray optMaterial{QStringLiteral("optMaterial")};
    ctl::Frame* frmDisp = nullptr;
    std::array<ctl::CommandButton*, wiz::kDistances> cmdDistance{};
    std::array<ctl::Label*, wiz::kDistances> lblDistance{};
    std::array<ctl::Label*, 4> lblDisp{};   // 2 the range's caption, 3 the range
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;

private:
    void showState();
    void showMaterial(int material) override;
    int syncing_ = 0;
};
