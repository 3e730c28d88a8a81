/*
 * Builds the centre-value dialog, fills it in for the active graph window, and checks and stores
 * what the user types. showCentreInput constructs, loads, prepares and shows it modally.
 * prepareCentreInput writes the caption, the limits, the present centre and, into the hidden
 * txtSetTo box, the target; accept later reads that target to decide what OK does. accept passes
 * the text to mon::checkCentreEntry together with the window's centre, the parameter image's
 * limits and its Y scale, and shows a message and keeps the dialog open when the text is refused.
 * When the text is accepted, it stores the value through the graph service and updates the graph
 * or the logging screen.
 */
#include "monitoring/shared/graph/graph_dialogs.h"

#include "frame/core/common_helpers.h"
#include "frame/core/user_numbers.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <algorithm>
#include <exception>

FrmDialog::FrmDialog(mon::GraphService& graph, mon::LoggingService& logging, const lnk::SystemImage& image)
    : ctl::Form(QStringLiteral("frmDialog")), graph_(graph), logging_(logging), image_(image)
{
    setCaption(QStringLiteral("Input Data"));
    setBorderStyle(ctl::kVbFixedDialog);
    // The form's size is 330 by 150 multiplied by 15, while the child controls below are placed
    // with setGeometry in unscaled units.
    move(0, 0, 330 * 15.0, 150 * 15.0);
    Label1 = new ctl::Label(QStringLiteral("Label1"), QStringLiteral("Input Data"), this);
    Label1->setGeometry(12, 10, 300, 18);
    Label2 = new ctl::Label(QStringLiteral("Label2"), QStringLiteral("Input Range :"), this);
    Label2->setGeometry(12, 34, 100, 18);
    lblMin = new ctl::Label(QStringLiteral("lblMin"), QString(), this);
    // Wide enough for a signed limit of seven digits and four decimals.
    lblMin->setGeometry(100, 34, 92, 18);
    lblMin->setAlignment(1);
    Label4 = new ctl::Label(QStringLiteral("Label4"), QStringLiteral("to"), this);
    Label4->setGeometry(194, 34, 20, 18);
    Label4->setAlignment(2);
    lblMax = new ctl::Label(QStringLiteral("lblMax"), QString(), this);
    lblMax->setGeometry(216, 34, 92, 18);
    lblMax->setAlignment(1);
    Label6 = new ctl::Label(QStringLiteral("Label6"), QString(), this);
    Label6->setGeometry(112, 54, 200, 18);
    // The four lblOffset labels start hidden, and their captions are set only by
    // prepareCentreInput for the logging target.
    for (int i = 0; i < 4; ++i)
        lblOffset.add(i, new ctl::Label(QStringLiteral("lblOffset"), QString(), this))->setVisible(false);
    txtValue = new ctl::TextBox(QStringLiteral("txtValue"), this);
    txtValue->setGeometry(112, 78, 166, 22);
    txtValue->setAlignment(1);
    txtValue->setMaxLength(15);
    // txtSetTo and txtIndex are hidden holders of state; txtSetTo carries the target that accept
    // branches on.
    txtSetTo = new ctl::TextBox(QStringLiteral("txtSetTo"), this);
    txtSetTo->setVisible(false);
    txtIndex = new ctl::TextBox(QStringLiteral("txtIndex"), this);
    txtIndex->setVisible(false);
    cmbOk = new ctl::CommandButton(QStringLiteral("cmbOk"), QStringLiteral("OK"), this);
    cmbOk->setDefaultButton(true);   // Enter is OK, as Esc is Cancel
    cmbOk->setGeometry(150, 112, 80, 26);
    cmbCancel = new ctl::CommandButton(QStringLiteral("cmbCancel"), QStringLiteral("Cancel"), this);
    cmbCancel->setGeometry(238, 112, 80, 26);
    cmbCancel->setCancelButton(true);

    // On load the texts are loaded by form name, the form is centred and open dialogs are raised;
    // onQueryUnload lowers them again.
    onLoad = [this] {
        subSetFormTexts(name());
        centerOnScreen();
        core::raiseOpenDialogs();
    };
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
    // Getting focus selects the whole text, so typing replaces the value.
    txtValue->onGotFocus = [this] {
        txtValue->setSelStart(0);
        txtValue->setSelLength(static_cast<int>(txtValue->text().size()));
    };
    txtValue->onKeyDown = [this](int& keyCode, int) {
        // Key 13 (Enter) is consumed and only moves focus to OK.
        if (keyCode == 13) {
            keyCode = 0;
            cmbOk->setFocus();
        }
    };
    cmbOk->onClick = [this] { accept(); };
    cmbCancel->onClick = [this] { unload(); };
}

bool FrmDialog::accept()
{
    try {
        const QString target = txtSetTo->text();
        // The active window number is clamped into 0..kGrpWindowCount-1, so an out-of-range number
        // picks the first or the last window.
        const int w = std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1);
        const size_t i = static_cast<size_t>(w);
        const mon::GraphModel& model = graph_.model();
        const typParamImage& limits = image_.gTypParamImage;
        // For any other target nothing is checked or stored, and the dialog closes as after OK.
        if (target == QLatin1String("lbl_Offset") || target == QLatin1String("lbl_LoggingOffset")) {
            double v = 0;
            const mon::CentreEntry check = mon::checkCentreEntry(
                txtValue->text(), model.settings.gAryOffSet[i], limits.dblValueMin, limits.dblValueMax, model.settings.gAryScaleY[i], v);
            // From lbl_Offset every refusal puts the stored centre back in the box. From the
            // logging screen an empty (435) or non-numeric (436) entry stays as typed, so it can
            // be edited.
            const bool restore = target == QLatin1String("lbl_Offset");
            auto refuse = [&](long id, const QString& a = {}, const QString& b = {}) {
                fnkMessageBox(id, vbOKOnly | vbExclamation, a, b);
                if (restore || (id != 435 && id != 436))
                    txtValue->setText(core::shownNumber(model.settings.gAryOffSet[i]));
                txtValue->setSelStart(0);
                txtValue->setSelLength(static_cast<int>(txtValue->text().size()));
                txtValue->setFocus();
                // Returning false keeps the dialog open, with the box focused and selected.
                return false;
            };
            switch (check) {
            case mon::CentreEntry::Empty: return refuse(435);
            case mon::CentreEntry::NotNumeric: return refuse(436);
            case mon::CentreEntry::OutOfRange:
                // Message 439 formats the limits with the parameter image's lngPoint decimals,
                // whereas the range line uses the decimals of the Y scale.
                return refuse(439, core::shownText(fnkFormatByPoint(limits.dblValueMin, limits.lngPoint)),
                              core::shownText(fnkFormatByPoint(limits.dblValueMax, limits.lngPoint)));
            case mon::CentreEntry::TooManyDecimals: return refuse(437);
            // An unchanged value stores nothing but still closes the dialog.
            case mon::CentreEntry::Unchanged: break;
            case mon::CentreEntry::Accepted:
                graph_.setCentreByUser(i, v);
                // From the logging screen the scale's top and bottom are recalculated and the axis
                // and the logging centre text are redrawn here. From the graph screen,
                // centreEntered runs except in screen mode 5.
                if (target == QLatin1String("lbl_LoggingOffset")) {
                    graph_.calcScaleYTopBot();
                    graph_.showScaleY(i);
                    logging_.showCentre(core::shownNumber(v));
                } else if (gBytScreenMode != 5) {
                    graph_.centreEntered(i, v);
                }
                break;
            }
        }
        graph_.showWaveSetting();
        unload();
        return true;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

void mon::prepareCentreInput(FrmDialog& dialog, const QString& target)
{
    dialog.setCaption(fncFenwickLoadResString(1409));
    const size_t i = static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpWindowCount - 1));
    const mon::GraphModel& model = dialog.graph().model();
    // The range line shows the limits with as many decimals as the window's Y scale uses.
    const long code = fnkScaleYPointCode(model.settings.gAryScaleY[i]);
    dialog.lblMin->setCaption(core::shownText(fnkFormatByPoint(dialog.image().gTypParamImage.dblValueMin, code)));
    dialog.lblMax->setCaption(core::shownText(fnkFormatByPoint(dialog.image().gTypParamImage.dblValueMax, code)));
    if (target == QLatin1String("lbl_LoggingOffset")) {
        // The logging screen names the step of one division beside the range.
        dialog.lblOffset(0)->setCaption(fncFenwickLoadResString(1410));
        dialog.lblOffset(1)->setCaption(fnkScaleYDivisionText(model.settings.gAryScaleY[i]));
        dialog.lblOffset(2)->setCaption(QString());
        dialog.lblOffset(3)->setCaption(QStringLiteral(")"));
    }
    dialog.txtValue->setText(core::shownNumber(model.settings.gAryOffSet[i]));
    dialog.txtValue->setSelStart(0);
    dialog.txtValue->setSelLength(static_cast<int>(dialog.txtValue->text().size()));
    // accept reads this target to choose between the graph and logging paths.
    dialog.txtSetTo->setText(target);
}

void mon::showCentreInput(GraphService& graph, LoggingService& logging, const lnk::SystemImage& image, const QString& target)
{
    FrmDialog dialog(graph, logging, image);
    dialog.load();
    // Preparing runs after load, so the texts set here come after those onLoad loads by form name.
    prepareCentreInput(dialog, target);
    dialog.showModal();
}
