// Text routines of the logging screen and of the stop-time dialog.
#include "frame/config/app_config.h"
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/system_image.h"
#include "platform/controls/combo_box.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"

#include <QWidget>
#include <exception>

using namespace formtext;

namespace {
// The three measure check boxes: Data1, Data2, Data3.
constexpr long kMeasureTextFirst = 1970;
constexpr int kMeasureTextCount = 3;
} // namespace

// Instead of guarded, this routine catches std::exception itself and passes it to subReportError.
// Once the catch is reached, every step after the one that threw is skipped.
void subSetFormTexts_frmLog(const lnk::SystemImage& image)
{
    try {
        QWidget* w = window("frmLog");
        // A missing frmLog ends the routine with nothing reported.
        if (!w)
            return;
        windowCaption(w, t(2104), FontName);
        dialogFont(w, "cdlLog");
        // Of the indexed controls here, only cmdInput(1), lblLimit(1) and optLimit(1) are
        // captioned. Index 0 of each is left alone.
        caption(w, "cmdInput", t(1952), FontName, 1);
        caption(w, "cmdRun", t(1953), FontNameSize);
        caption(w, "cmdSave", t(1954), FontNameSize);
        caption(w, "fraDetail", t(1955), FontNameSize);
        caption(w, "fraLimit", t(1956), FontNameSize);
        caption(w, "Label2", t(1957), FontNameSize);
        caption(w, "lblLimit", t(1959), FontNameSize, 1);
        caption(w, "optLimit", t(1960), FontNameSize, 1);
        font(w, "cmbBufferDiff", FontName);
        caption(w, "fraLogDisp", t(1961), FontNameSize);
        caption(w, "lblGrpCH", t(1963), FontNameSize);
        font(w, "cmbGrpCH", FontNameSize);
        caption(w, "chkWind", t(1968), FontNameSize);
        // Both wind check boxes show the same text, id 1968.
        caption(w, "chkWindACU", t(1968), FontNameSize);
        // The vertical-scale title shows the text the graph windows give theirs.
        caption(w, "lblHeightT", t(1815), FontNameSize);
        font(w, "lblHeight", FontName);
        caption(w, "cmd_Offset", t(1962), FontNameSize);
        caption(w, "lblOffsetT", t(1823), FontNameSize);
        font(w, "lbl_Offset", FontName);
        caption(w, "lblOffsetmm", t(200), FontName);
        caption(w, "cmdSelectOut", t(1965), FontNameSize);
        caption(w, "fraMeas", t(1969), FontNameSize);
        // chkMeas(0..2) take ids 1970, 1971 and 1972.
        for (int i = 0; i < kMeasureTextCount; ++i)
            caption(w, "chkMeas", t(kMeasureTextFirst + i), FontNameSize, i);
        // id 1966 is the same text the graph windows use to name their unit list.
        caption(w, "lblUnit", t(1966), FontNameSize);
        if (auto* units = qobject_cast<ctl::ComboBox*>(control(w, "CmbUnit"))) {
            font(w, "CmbUnit", FontName);
            units->clear();
            for (const QString& unit : gTypAppConfig.strUnit)
                units->addItem(unit);
            // The third unit is selected whatever was chosen before. If this throws, the catch
            // reports it, and both the Run-button step and the frmLogGrp font step are skipped.
            units->setListIndex(2);   // fewer than three units: reported below
        }
        // When gLngOnline is 0 only the Run button is disabled. Every other control stays enabled.
        if (image.gLngOnline == 0)
            if (QObject* run = control(w, "cmdRun"))
                static_cast<QWidget*>(run)->setEnabled(false);
        // This touches another window, frmLogGrp, and only if that window is found. Its lblTani
        // gets the interface font name with 0 as the size argument.
        if (QWidget* runWindow = window("frmLogGrp"))
            if (QObject* unit = control(runWindow, "lblTani"))
                core::setControlFont(unit, gStrFontName, 0);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subSetFormTexts_frmDialogTime()
{
    try {
        QWidget* w = window("frmDialogTime");
        if (!w)
            return;
        // The early return above means a missing frmDialogTime is not reported.
        windowCaption(w, t(1500), FontName);
        caption(w, "cmdCancel", t(202), FontName);
        caption(w, "cmdOK", t(201), FontName);
        caption(w, "Label1", t(1501), FontNameSize);
        caption(w, "Label2", t(1502), FontNameSize);
        caption(w, "Label3", t(1503), FontNameSize);
        caption(w, "lblHani", t(1504), FontNameSize);
        caption(w, "lblTitle", t(1505), FontNameSize);
        // The three time boxes are given initial text by id through caption, like the labels.
        caption(w, "txtHour", t(1506), FontName);
        caption(w, "txtMin", t(1507), FontName);
        caption(w, "txtSec", t(1508), FontName);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
