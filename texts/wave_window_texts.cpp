// The text routines of the wave-file panel, the wave save dialog and the one-shot
// viewer.
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "link/system_image.h"
#include "platform/controls/control_util.h"
#include "platform/vb_number.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"

#include <QWidget>

using namespace formtext;
using core::guarded;

namespace {

constexpr int kCursorLabels = 4;

// Finds the named control (an array element when index is 0 or more) and hides it; a missing
// control or one that is not a widget is skipped.
void hide(QWidget* w, const char* name, int index = -1)
{
    if (auto* c = qobject_cast<QWidget*>(control(w, name, index)))
        c->setVisible(false);
}

} // namespace

void subSetFormTexts_frmGrpSub()
{
    guarded([] {
        QWidget* w = window("frmGrpSub");
        caption(w, "cmdHakeiHozon", t(623), FontNameSmaller);
        caption(w, "cmdHakeiYobi", t(621), FontNameSmaller);
    });
}

void subSetFormTexts_frmWaveComment()
{
    guarded([] {
        QWidget* w = window("frmWaveComment");
        windowCaption(w, t(11201), FontName);
        caption(w, "cmbCancel", t(202), FontName);
        caption(w, "cmbOk", t(201), FontName);
        // Two language texts joined by CRLF, so the label shows them on two lines.
        caption(w, "lblComment", t(1201) + QStringLiteral("\r\n") + t(1202), FontName);
        caption(w, "lblQuestion", t(1203), FontNameSize);
        // optComment is a control array: element 0 gets text 1204 and element 1 gets text 1205,
        // both with name and size.
        caption(w, "optComment", t(1204), FontNameSize, 0);
        caption(w, "optComment", t(1205), FontNameSize, 1);
        font(w, "txtComment", FontName);
        caption(w, "frmSave", t(11202), FontNameSize);
        caption(w, "frmComment", t(1200), FontNameSize);
        caption(w, "optSaveTarget", t(11203), FontNameSize, 0);
        caption(w, "optSaveTarget", t(11204), FontNameSize, 1);
    });
}

void subSetFormTexts_frmGrpApp(const lnk::SystemImage& image)
{
    guarded([&image] {
        QWidget* w = window("frmGrpApp");
        windowCaption(w, t(msg::kOneShotViewerTitle), FontName);
        // The history scroll gets no caption, only an accessible name, and only when a widget of
        // that name exists.
        if (auto* history = qobject_cast<QWidget*>(control(w, "scrollGrp")))
            ctl::setEmptyAccessibleName(history, t(msg::kHistoryScroll));
        caption(w, "lblTani", t(200), FontNameSize);
        caption(w, "lblHeightT", t(1815), FontName);
        font(w, "lblHeight", FontName);
        caption(w, "lblOffsetT", t(1823), FontName);
        font(w, "lbl_Offset", FontName);
        caption(w, "cmd_Offset", t(1962), FontNameSize);
        // Only element 0 of lblOffsetmm gets the font; any other elements keep their layout font.
        font(w, "lblOffsetmm", FontName, 0);
        for (int i = 0; i < kCursorLabels; ++i)
            font(w, "lblValue", FontNameSize, i);
        for (int i = 0; i < kCursorLabels; ++i) {
            // Row and column labels are numbered from one: element i shows the text of i + 1, so
            // element 3 shows 4.
            const QString n = plat::vbStr(int64_t{i} + 1);
            caption(w, "lblDragLengthRow", n, FontName, i);
            caption(w, "lblDragLengthColumn", n, FontName, i);
        }
        // Offline (gLngOnline 0), drag-point labels 0 to 2 are hidden; online they keep their
        // layout visibility, since nothing here shows them.
        if (image.gLngOnline == 0) {
            for (int i = 0; i < 3; ++i)
                hide(w, "lblDragPoint", i);
        }
        caption(w, "cmdSet", t(204), FontNameSize);
        caption(w, "cmdCancel", t(2155), FontNameSize);
    });
}
