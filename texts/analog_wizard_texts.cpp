// Text routines of the analogue output windows (two-point setting and fine adjustment)
// and of the linearity-correction window.
#include "frame/core/messages.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QWidget>
#include <exception>

using namespace formtext;

namespace {

// Runs body on the named window only when that window is loaded, so an unloaded window sets
// nothing. A std::exception thrown partway goes to subReportError and ends the routine, leaving
// the later captions as they were; any other throw goes on to the caller.
template <typename Body>
void guarded(const char* windowName, Body body)
{
    try {
        if (QWidget* w = window(windowName))
            body(w);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

// "Point 1", "Point 2": the captions of the monitor-focus window's two points.
constexpr long kPointTextFirst = 2156;
// kPointTextFirst and kPointTextFirst + 1 are the ids frmMonitor gives Frame1 and Frame2, and the
// same texts frmRiniaMode appends, one per point index, to its accessible names.
constexpr int kPointTextCount = 2;

// Distances of the linearity correction's buttons, each followed by its unit text.
constexpr const char* kDistanceNumbers[3] = {"0", "50", "100"};

} // namespace

void subSetFormTexts_frmMonitor()
{
    guarded("frmMonitor", [](QWidget* w) {
        windowCaption(w, t(2150), FontName);
        caption(w, "cmdCancel", t(202), FontName);
        caption(w, "cmdSetMaxOutput", t(2151), FontName);
        caption(w, "cmdSettei", t(2152), FontName);
        caption(w, "cmdSetVolt", t(2153), FontName);
        caption(w, "cmdSetVolt0", t(2154), FontName);
        caption(w, "cmdTojiru", t(2155), FontName);
        caption(w, "Frame1", t(2156), FontNameSize);
        caption(w, "Frame2", t(2157), FontNameSize);
        font(w, "grdSettei", FontNameSize);
        // An index addresses one member of a control array: 0 and 1 here are the two lbl controls,
        // and an index with no member sets nothing.
        caption(w, "lbl", t(2158), FontNameSize, 0);
        caption(w, "lbl", t(2159), FontNameSize, 1);
        caption(w, "lblHyouji", t(2160), FontNameSize, 0);
        caption(w, "lblHyouji", t(2161), FontNameSize, 1);
        caption(w, "lblHyoujimm", t(200), FontNameSize, 0);
        caption(w, "lblHyoujimm", t(200), FontNameSize, 1);
        caption(w, "lblNyuuryoku", t(2162), FontName);
        caption(w, "lblSyutsuryoku", t(2163), FontNameSize, 0);
        caption(w, "lblSyutsuryoku", t(2164), FontNameSize, 1);
        caption(w, "optSyutsuryoku", t(2165), FontNameSize, 0);
        caption(w, "optSyutsuryoku", t(2166), FontNameSize, 1);
        // The two indexed text boxes of each name get only the font name; their text is left as it
        // is.
        for (int i = 0; i < 2; ++i) {
            font(w, "txtHyouji", FontName, i);
            font(w, "txtSyutsuryoku", FontName, i);
        }
    });
}

void subSetFormTexts_frmRiniaMode()
{
    guarded("frmRiniaMode", [](QWidget* w) {
        windowCaption(w, t(686), FontName);
        caption(w, "lblDisp", t(654), FontNameSize, 0);
        caption(w, "lblDisp", t(655), FontNameSize, 1);
        caption(w, "lblDisp", t(674), FontNameSize, 2);
        caption(w, "lblDisp", t(674), FontNameSize, 3);
        caption(w, "cmdCancel", t(202), FontName);
        caption(w, "cmdOk", t(201), FontName);
        // Index i runs over the two points, so txtStanderd, txtChange and cmdOut each take two
        // members.
        for (int i = 0; i < kPointTextCount; ++i) {
            font(w, "txtStanderd", FontName, i);
            font(w, "txtChange", FontName, i);
            caption(w, "cmdOut", t(1002), FontName, i);
            // The two points' rows look alike: each field and button is spoken by its
            // column's caption (its own caption) and its point.
            const QString point = QStringLiteral(" (") + t(kPointTextFirst + i) + QLatin1Char(')');
            // Example: for i = 1 the txtChange field is named t(655) + " (" + t(2157) + ")". A
            // control missing at that index, or one that is not a QWidget, is skipped.
            for (const auto& [name, id] : {std::pair<const char*, long>{"txtStanderd", 654}, {"txtChange", 655}, {"cmdOut", 1002}})
                if (auto* c = qobject_cast<QWidget*>(control(w, name, i)))
                    c->setAccessibleName(t(id) + point);
        }
    });
}

void subSetFormTexts_frmRiniaProof()
{
    guarded("frmRiniaProof", [](QWidget* w) {
        windowCaption(w, t(659), FontName);
        caption(w, "frmMaterial", t(695), FontName);
        caption(w, "optMaterial", t(696), FontNameSize, 0);
        caption(w, "optMaterial", t(697), FontNameSize, 1);
        caption(w, "optMaterial", t(698), FontNameSize, 2);
        caption(w, "frmDisp", t(667), FontName);
        caption(w, "lblDisp", t(661), FontNameSize, 2);
        // lblDisp 3 keeps its text and takes only the font, unlike lblDisp 2.
        font(w, "lblDisp", FontNameSize, 3);
        for (int i = 0; i < 3; ++i) {
            // Each of the three cmdDistance buttons is its number from kDistanceNumbers followed
            // by the percent text, e.g. index 1 reads "50" + t(msg::kPercent). Every lblDistance
            // gets the same t(668).
            caption(w, "cmdDistance", QString::fromLatin1(kDistanceNumbers[i]) + t(msg::kPercent), FontNameSize, i);
            caption(w, "lblDistance", t(668), FontNameSize, i);
        }
        caption(w, "cmdCancel", t(202), FontName);
        caption(w, "cmdOK", t(204), FontName);
    });
}
