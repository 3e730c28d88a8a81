// Text routines of the scaling wizard's windows: captions and fonts by language text, and
// the explanatory bitmap of the three windows that show one.
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "platform/controls/picture_box.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"

#include <QLabel>
#include <QWidget>

using namespace formtext;
using core::guarded;

namespace {

// These ids equal the first text id of each window's range: 2251, 2301 and 2351. Here they are
// handed to the image loader, not to t.
constexpr long kFirstPointBitmap = 2251;
constexpr long kSecondPointBitmap = 2301;
constexpr long kArbitraryBitmap = 2351;

// The explanatory bitmap of the window's Image1 (a missing bitmap leaves no picture).
void titlePicture(QWidget* w, long bitmapId)
{
    // A window without Image1 returns before any bitmap is loaded.
    QObject* image = control(w, "Image1");
    if (!image)
        return;
    // The bitmap is loaded before the control's type is checked. It is therefore loaded even when
    // Image1 turns out to be neither kind below.
    const QPixmap picture = fncFenwickLoadResImage2(bitmapId);
    // A ctl::ImageBox is tried first, then a QLabel. Any other kind of control receives no
    // picture.
    if (auto* box = qobject_cast<ctl::ImageBox*>(image))
        box->setPicture(picture);
    else if (auto* label = qobject_cast<QLabel*>(image))
        label->setPixmap(picture);
}

} // namespace

void subSetFormTexts_frmScaling()
{
    guarded([] {
        QWidget* w = window("frmScaling");
        if (!w)
            return;
        // The steps here call the shared helpers, each taking the window found above and a control
        // name.
        windowCaption(w, t(2200), FontName);
        caption(w, "cmdJikkou", t(2201), FontNameSize);
        caption(w, "cmdTojiru", t(2202), FontNameSize);
        font(w, "grdSettei", FontNameSize);
        // Two texts are joined with a CR LF into one two-line explanation. frmScalingSub builds
        // its explanation the same way from 2454 and 2455.
        caption(w, "lblSetumei", t(2203) + QStringLiteral("\r\n") + t(2204), FontName);
        // The three options take consecutive ids 2205..2207 for indexes 0..2.
        caption(w, "optScaling", t(2205), FontName, 0);
        caption(w, "optScaling", t(2206), FontName, 1);
        caption(w, "optScaling", t(2207), FontName, 2);
    });
}

void subSetFormTexts_frmScalingSub()
{
    guarded([] {
        QWidget* w = window("frmScalingSub");
        if (!w)
            return;
        windowCaption(w, t(2450), FontName);
        caption(w, "cmdJikkou", t(2451), FontNameSize);
        caption(w, "cmdModoru", t(2452), FontNameSize);
        caption(w, "cmdTojiru", t(2453), FontNameSize);
        caption(w, "lblSetumei", t(2454) + QStringLiteral("\r\n") + t(2455), FontName);
        // The mode options take 2456..2458 for indexes 0..2.
        caption(w, "optScalingMode", t(2456), FontNameSize, 0);
        caption(w, "optScalingMode", t(2457), FontNameSize, 1);
        caption(w, "optScalingMode", t(2458), FontNameSize, 2);
    });
}

void subSetFormTexts_frmScaling1()
{
    guarded([] {
        QWidget* w = window("frmScaling1");
        if (!w)
            return;
        // This window gets only a font through windowFont, so its title is not set here.
        // frmScalingDialog is handled the same way.
        windowFont(w, FontName);
        caption(w, "cmdInput", t(2251), FontNameSize);
        caption(w, "cmdKanryou", t(2252), FontNameSize);
        caption(w, "cmdModoru", t(2253), FontNameSize);
        caption(w, "cmdSettei2", t(2254), FontName);
        caption(w, "cmdTojiru", t(2255), FontName);
        caption(w, "Label1", t(2256), FontName);
        caption(w, "Label2", t(2257), FontName);
        caption(w, "Label3", t(2258), FontName);
        caption(w, "Label4", t(2259), FontNameSize);
        caption(w, "labelTitle", t(2260), FontNameSize);
        // Both indexes of lbldig1mm show id 200, the unit text also used for lblOffsetmm on the
        // graph and logging screens.
        caption(w, "lbldig1mm", t(200), FontName, 0);
        caption(w, "lbldig1mm", t(200), FontName, 1);
        caption(w, "optInverse", t(2261), FontName, 0);
        caption(w, "optInverse", t(2262), FontName, 1);
        // The picture is set last, after every caption has been written.
        titlePicture(w, kFirstPointBitmap);
    });
}

void subSetFormTexts_frmScaling2()
{
    guarded([] {
        QWidget* w = window("frmScaling2");
        if (!w)
            return;
        windowCaption(w, t(2300), FontName);
        caption(w, "cmdInput", t(2301), FontName);
        caption(w, "cmdJikkou", t(2302), FontName);
        caption(w, "cmdTojiru", t(2303), FontName);
        // The grid receives a font only. Its cells are not written here.
        font(w, "grdSettei", FontNameSize);
        caption(w, "Label1", t(2304), FontName);
        caption(w, "Label2", t(2305), FontName);
        caption(w, "Label3", t(2306), FontNameSize);
        caption(w, "Label4", t(2307), FontNameSize);
        caption(w, "Label5", t(2308), FontNameSize);
        caption(w, "Label6", t(2309), FontNameSize);
        caption(w, "labelTitle", t(2310), FontNameSize);
        caption(w, "lblA1mm", t(200), FontNameSize);
        caption(w, "lblB1mm", t(200), FontNameSize);
        // Both indexes 0 and 1 of lbldig2mm take id 200.
        caption(w, "lbldig2mm", t(200), FontName, 0);
        caption(w, "lbldig2mm", t(200), FontName, 1);
        // The second-point bitmap is set only if Image1 exists, as titlePicture checks.
        titlePicture(w, kSecondPointBitmap);
    });
}

void subSetFormTexts_frmScaling3()
{
    guarded([] {
        QWidget* w = window("frmScaling3");
        if (!w)
            return;
        windowCaption(w, t(2350), FontName);
        // cmdJikkou has two indexes with different texts, 2351 and 2352.
        caption(w, "cmdJikkou", t(2351), FontName, 0);
        caption(w, "cmdJikkou", t(2352), FontName, 1);
        caption(w, "cmdModoru", t(2353), FontName);
        caption(w, "cmdTojiru", t(2354), FontName);
        font(w, "grdSettei", FontNameSize);
        caption(w, "Frame1", t(2355), FontNameSize);
        caption(w, "Frame2", t(2356), FontNameSize);
        caption(w, "Label11", t(2357), FontNameSize);
        caption(w, "Label12", t(2358), FontNameSize);
        caption(w, "Label14", t(2359), FontNameSize);
        caption(w, "Label15", t(2360), FontNameSize);
        caption(w, "Label17", t(2361), FontNameSize);
        // Only index 0 of Label2 is captioned.
        caption(w, "Label2", t(2362), FontNameSize, 0);
        caption(w, "Label3", t(2363), FontNameSize);
        caption(w, "Label4", t(2364), FontNameSize);
        caption(w, "Label6", t(2365), FontNameSize);
        caption(w, "Label7", t(2366), FontNameSize);
        caption(w, "Label8", t(2367), FontNameSize);
        caption(w, "Label9", t(2368), FontName);
        // All four point-comment labels show the same text, id 2369.
        for (const char* note : {"LabelA1Cmnt", "LabelA2Cmnt", "LabelB1Cmnt", "LabelB2Cmnt"})
            caption(w, note, t(2369), FontName);
        caption(w, "labelTitle", t(2370), FontNameSize);
        // All four point-unit labels show id 200, as the other wizard windows do.
        for (const char* unit : {"lblA1mm", "lblA2mm", "lblB1mm", "lblB2mm"})
            caption(w, unit, t(200), FontNameSize);
        caption(w, "optInverse", t(2371), FontName, 0);
        caption(w, "optInverse", t(2372), FontName, 1);
        // The arbitrary-point bitmap is set last, after every caption.
        titlePicture(w, kArbitraryBitmap);
    });
}

void subSetFormTexts_frmScalingDialog()
{
    guarded([] {
        QWidget* w = window("frmScalingDialog");
        if (!w)
            return;
        windowFont(w, FontName);
        caption(w, "cmbCancel", t(202), FontName);
        caption(w, "cmbOk", t(201), FontName);
        caption(w, "Label1", t(2401), FontName);
        caption(w, "Label3", t(2402), FontName);
        // Label5 is read through tn, while the other labels use t.
        caption(w, "Label5", tn(2403), FontName);
        // The two text boxes receive a font only, with no initial text.
        font(w, "txtSetTo", FontName);
        font(w, "txtValue", FontName);
    });
}
