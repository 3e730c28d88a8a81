#pragma once
// frmMonitor: the analogue output two-point window, a modal dialog over the two-point
// session. It shows the fields, the kind options, the input ranges and the grid of the
// amplifier's current points, and marks the grid rows whose entries differ.
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"
#include "wizards/analog_points_session.h"

#include <array>
#include <memory>

namespace ctl {
class CommandButton;
class Frame;
class Grid;
class Label;
class StdFont;
class TextBox;
class UpDownButton;
} // namespace ctl

class FrmMonitor : public ctl::Form {
public:
    explicit FrmMonitor(lnk::SettingsAccess& access);
    ~FrmMonitor() override;

    // Fills the grid from the stored values and colours it.
    void monitor_Hyoji();
    // Paints both cells of a grid row in the button-face colour / yellow.
    void monitor_GRAY_COLOR(int row);
    void monitor_YELL_COLOR(int row);

    wiz::AnalogPointsSession session;

    std::array<ctl::TextBox*, 2> txtHyouji{};
    std::array<ctl::TextBox*, 2> txtSyutsuryoku{};
    std::array<ctl::UpDownButton*, 2> updHyouji{};
    std::array<ctl::UpDownButton*, 2> updSyutsuryoku{};
    // The spin buttons repeat by themselves: tmrUpDownMonitor(0) and (1) are theirs.
    std::array<ctl::Label*, 2> lblHyouji{};
    std::array<ctl::Label*, 2> lblSyutsuryoku{};
    std::array<ctl::Label*, 2> lblHyoujimm{};
    std::array<ctl::Label*, 2> lbl{};
    ctl::OptionArray optSyutsuryoku{QStringLiteral("optSyutsuryoku")};
    ctl::Frame* Frame1 = nullptr;
    ctl::Frame* Frame2 = nullptr;
    ctl::Label* lblNyuuryoku = nullptr;
    ctl::Grid* grdSettei = nullptr;
    ctl::CommandButton* cmdSettei = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::CommandButton* cmdSetMaxOutput = nullptr;
    ctl::CommandButton* cmdSetVolt = nullptr;
    ctl::CommandButton* cmdSetVolt0 = nullptr;

private:
    void buildControls();
    void wireEvents();
    void loadWindow();
    void showFields();
    void kindClicked(int kind);
    // The marks of the point rows: the display family, the output family, or both
    // (subColourMonitorRows).
    void colourRows(bool displays, bool outputs);
    void focusField(int field);

    // What the session asks of the window.
    class SessionWindow final : public wiz::PointsWindow {
    public:
        explicit SessionWindow(FrmMonitor& form) : form_(form) {}
        void focusField(int field) override { form_.focusField(field); }
        void refresh() override;
        void enableWindow(bool on) override { form_.setEnabled(on); }

    private:
        FrmMonitor& form_;
    };

    std::unique_ptr<ctl::StdFont> fenwickFont_;
    int syncing_ = 0;
    SessionWindow sessionWindow_{*this};
};
