#pragma once
// frmRiniaMode: the analogue output fine-adjustment window, a modal dialog over the
// fine-adjustment procedure: per point the standard value, the adjustment in counts and
// the Out button that drives the point's count at once.
#include "platform/controls/form.h"
#include "wizards/analog_trim.h"

#include <array>

namespace ctl {
class CommandButton;
class Frame;
class Label;
class TextBox;
class UpDownButton;
} // namespace ctl

class FrmRiniaMode : public ctl::Form, private wiz::TrimFields {
public:
    explicit FrmRiniaMode(lnk::SettingsAccess& access);

    wiz::AnalogTrim trim;

    std::array<ctl::Frame*, 2> frmRinia{};
    std::array<ctl::TextBox*, 2> txtStanderd{};
    std::array<ctl::UpDownButton*, 2> updStanderd{};
    std::array<ctl::Label*, 2> lblTan{};
    std::array<ctl::TextBox*, 2> txtChange{};
    std::array<ctl::UpDownButton*, 2> updChange{};
    std::array<ctl::CommandButton*, 2> cmdOut{};
    std::array<ctl::Label*, 4> lblDisp{};
    ctl::CommandButton* cmdOk = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;

private:
    void showFields();
    void focusField(int point, int field) override;
    int syncing_ = 0;
};
