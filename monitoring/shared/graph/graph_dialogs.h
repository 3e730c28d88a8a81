#pragma once
// frmDialog: the modal box that takes the centre value of the active graph window's
// vertical axis, checks it against the value limits and the decimals its scale shows,
// and stores it.
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

namespace ctl {
class CommandButton;
class Label;
class TextBox;
}
namespace lnk {
struct SystemImage;
}
namespace mon {
class GraphService;
class LoggingService;
}

class FrmDialog : public ctl::Form {
public:
    // A stored centre reaches the graph and the logging screen through graph and logging;
    // the value limits are those of the parameter image of image. All three must outlive
    // the dialog.
    FrmDialog(mon::GraphService& graph, mon::LoggingService& logging, const lnk::SystemImage& image);

    ctl::Label* Label1 = nullptr;
    ctl::Label* Label2 = nullptr;
    ctl::Label* Label4 = nullptr;
    ctl::Label* Label6 = nullptr;
    ctl::Label* lblMin = nullptr;
    ctl::Label* lblMax = nullptr;
    ctl::TextBox* txtValue = nullptr;
    ctl::TextBox* txtSetTo = nullptr;
    ctl::TextBox* txtIndex = nullptr;
    ctl::ControlArray<ctl::Label> lblOffset{QStringLiteral("lblOffset")};
    ctl::CommandButton* cmbOk = nullptr;
    ctl::CommandButton* cmbCancel = nullptr;

    // The graph whose model the centre is stored in.
    mon::GraphService& graph() { return graph_; }
    // The amplifier system's state whose value limits the dialog checks against.
    const lnk::SystemImage& image() const { return image_; }

    // OK: checks and stores the value; true when the dialog closed.
    bool accept();

private:
    mon::GraphService& graph_;
    mon::LoggingService& logging_;
    const lnk::SystemImage& image_;
};

// Opens the dialog for the centre value of the active graph window (target
// "lbl_Offset", or "lbl_LoggingOffset" from the logging screen).
namespace mon {
void showCentreInput(GraphService& graph, LoggingService& logging, const lnk::SystemImage& image,
                     const QString& target = QStringLiteral("lbl_Offset"));
// The loaded dialog's caption, range, minimum-span line (logging screen only), value and
// target, before it is shown.
void prepareCentreInput(FrmDialog& dialog, const QString& target);
} // namespace mon
