// Text routines of the digital display and its settings sheet, the channel headers,
// the channel-change wait box and the output selection.
#include "frame/core/control_text.h"
#include "frame/config/label_ini.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "platform/controls/sheet.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"

#include <QWidget>
#include <exception>

using namespace formtext;
using core::guarded;

// If frmDigMain is absent nothing happens. Otherwise subApplyLabelIni is the only step taken on
// it.
void subSetFormTexts_frmDigMain()
{
    // No handler of its own: an error reaches the dispatcher.
    if (QWidget* w = window("frmDigMain"))
        subApplyLabelIni(w);
}

void subSetFormTexts_frmDigConfig()
{
    guarded([] {
        QWidget* w = window("frmDigConfig");
        windowCaption(w, t(11555), FontNameSize);
        caption(w, "fraSelStatus", t(11590), FontNameSize);
        caption(w, "optShowStatus", t(11591), FontNameSize, 0);
        caption(w, "optShowStatus", t(11592), FontNameSize, 1);
        caption(w, "cmdOk", t(201), FontNameSize);
        // cmdCancel uses id 11711, the same text as the Graph Option dialog's cmdReset. cmdClose
        // shares 2155 with that dialog's close button.
        caption(w, "cmdCancel", t(11711), FontNameSize);
        caption(w, "cmdClose", t(2155), FontNameSize);
        if (auto* sheet = qobject_cast<ctl::Sheet*>(control(w, "spdDigConfig"))) {
            const long headers[] = {11597, 11551, 11552, 11598, 11553};
            // Columns are numbered from 1 and read headers[col - 1] into row 0. The count is
            // capped at the smaller of 5 and maxCols. A sheet with three columns gets 11597, 11551
            // and 11552.
            for (int col = 1; col <= 5 && col <= sheet->maxCols(); ++col)
                sheet->setHeaderText(col, 0, t(headers[col - 1]));
            // The sheet font is set after the headers, from the global font name and gIntFontSize.
            core::setControlFont(sheet, gStrFontName, gIntFontSize);
        }
    });
}

void subSetFormTexts_frmCommon()
{
    guarded([] {
        QWidget* w = window("frmCommon");
        windowFont(w, FontName);
        caption(w, "Label2", t(1251), FontNameSize);
        caption(w, "Label3", t(1252), FontNameSize);
        font(w, "lblAllCH", FontName);
        caption(w, "Label4", t(651), FontNameSize);
        font(w, "cmbAmp", FontName);
        // The frame's caption is two points larger than the interface font.
        if (QObject* frame = control(w, "Frame2")) {
            core::setControlCaption(frame, t(1253));
            // The frame font is the global size plus two, so a size of 9 gives 11.
            core::setControlFont(frame, gStrFontName, gIntFontSize + 2);
        }
        font(w, "cmbCurCH", FontNameSize);
    });
}

void subSetFormTexts_frmCommonOffline()
{
    guarded([] {
        QWidget* w = window("frmCommonOffline");
        // The offline header sets only Label4 and cmbAmp. These match the same two steps in
        // frmCommon and frmAMPSelect.
        caption(w, "Label4", t(651), FontNameSize);
        font(w, "cmbAmp", FontName);
    });
}

// The model choice: the offline header's texts and its two buttons.
void subSetFormTexts_frmAMPSelect()
{
    guarded([] {
        QWidget* w = window("frmAMPSelect");
        caption(w, "Label4", t(651), FontNameSize);
        font(w, "cmbAmp", FontName);
        // The No button uses id 2551, the same text as the start-up dialog's cmdExit.
        caption(w, "cmdNO", t(2551), FontNameSize);
        caption(w, "cmdOK", t(204), FontNameSize);
    });
}

// The number input: the range line keeps the text its caller writes.
void subSetFormTexts_frmDialogData()
{
    guarded([] {
        QWidget* w = window("frmDialogData");
        // Unlike most routines in this file, a missing frmDialogData returns early instead of
        // calling the helpers with a null window.
        if (!w)
            return;
        windowCaption(w, t(1450), FontName);
        caption(w, "cmdCancel", t(202), FontName);
        caption(w, "cmdOK", t(201), FontName);
        // lblHani gets a font only, so the range text it shows is left untouched.
        font(w, "lblHani", FontNameSize);
        caption(w, "lblTitle", t(1451), FontNameSize);
        font(w, "txtData", FontName);
    });
}

void subSetFormTexts_frmConfirmation2()
{
    guarded([] {
        QWidget* w = window("frmConfirmation2");
        windowFont(w, FontName);
        caption(w, "lblMsg", t(1351), FontName);
    });
}

void subSetFormTexts_frmOutSelect()
{
    guarded([] {
        QWidget* w = window("frmOutSelect");
        // NoFont is passed here, as frmMAIN's title also does, rather than FontName.
        windowCaption(w, t(15000), NoFont);
        caption(w, "cmdOK", t(15001), FontName);
        caption(w, "cmdCancel", t(15002), FontName);
    });
}
