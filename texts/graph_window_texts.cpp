// The text routines of the graph screen's windows: the five graph windows, the
// acquisition and scale panels, the information windows, the Graph Option dialog and
// the centre-value input dialog.
#include "frame/config/app_config.h"
#include "frame/core/control_text.h"
#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "lang/message_ids.h"
#include "link/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_util.h"
#include "platform/controls/tab_strip.h"
#include "platform/vb_number.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"

#include <QVariant>
#include <QWidget>
#include <exception>

using namespace formtext;
using core::guarded;

namespace {

// Each marker label takes the id of its index counted from this first id, so lblDragPoint(0) gets
// 1703 and lblDragPoint(4) gets 1707. Those last two ids are also the ones lblDragLength(3) and
// (4) receive further down.
constexpr long kMarkerTextFirst = 1703;      // lblDragPoint(0..4)
constexpr int kMarkerTextCount = 5;
// lblOnOff(0..3) take ids 1709 through 1712, one per index in order.
constexpr long kJudgeRowTextFirst = 1709;    // lblOnOff(0..3)
constexpr int kJudgeRowTextCount = 4;
// lblCH(0..4) take ids 11556 through 11560.
constexpr long kOutputRowTextFirst = 11556;  // lblCH(0..4)
constexpr int kOutputRowTextCount = 5;
// These three ids are read through tn, not t, so the option buttons go through a different lookup
// from the other captions.
constexpr long kParticleTextFirst = 11718;   // optParticleType(0..2)
constexpr int kParticleTextCount = 3;
// The offset labels of frmDialog, lblOffset(0..3), take ids 1405 through 1408.
constexpr long kSpanTextFirst = 1405;        // lblOffset(0..3)
constexpr int kSpanTextCount = 4;
// This is the same id the logging screen shows as its lblUnit caption. So the graph window's unit
// list is announced by the text that labels that screen's list.
constexpr long kUnitListName = 1966;         // "Unit"

// Graph window number n (the window carries its number as the property Form_No).
QWidget* graphWindow(int number)
{
    // Windows share the name frmGrp_A and differ only by number. A null result makes
    // subSetFormTexts_frmGrp_A return before it touches anything.
    return core::findLoadedWindow(QStringLiteral("frmGrp_A"), number);
}

// The default index -1 is handed on to control unchanged. If the lookup finds nothing, or finds an
// object that is not a QWidget, the cast yields null and the call does nothing.
void hide(QWidget* w, const char* name, int index = -1)
{
    if (auto* c = qobject_cast<QWidget*>(control(w, name, index)))
        c->setVisible(false);
}

} // namespace

// windowNumber is zero-based. It selects the window, the suffix of its title and the slot of
// gAryGraphUnit that holds its stored unit.
void subSetFormTexts_frmGrp_A(const lnk::SystemImage& image, int16_t windowNumber)
{
    guarded([&image, windowNumber] {
        QWidget* w = graphWindow(windowNumber);
        // With no loaded window of this number the routine ends quietly, with no error reported.
        if (!w)
            return;
        // The title is t(2102), an underscore, then the number plus one, so window 0 ends in _1
        // and window 2 in _3. The value is widened to 64 bits before the addition.
        windowCaption(w, t(2102) + QStringLiteral("_") + plat::vbStr(static_cast<int64_t>(windowNumber) + 1), FontName);
        caption(w, "cmdStart", t(1702), FontNameSize);
        // The scroll bar through the recorded values is spoken by what it moves through.
        if (auto* history = qobject_cast<QWidget*>(control(w, "scrollGrp")))
            ctl::setEmptyAccessibleName(history, t(msg::kHistoryScroll));
        // The loop writes only indexes 0..4. Hiding indexes 0..2 below applies after these
        // captions are set, so hidden labels still hold their text.
        for (int i = 0; i < kMarkerTextCount; ++i)
            caption(w, "lblDragPoint", t(kMarkerTextFirst + i), FontName, i);
        for (int i = 0; i < kJudgeRowTextCount; ++i)
            caption(w, "lblOnOff", t(kJudgeRowTextFirst + i), FontNameSize, i);
        for (int i = 0; i < kOutputRowTextCount; ++i)
            caption(w, "lblCH", t(kOutputRowTextFirst + i), FontNameSize, i);
        // Nothing in this block runs unless CmbUnit exists and is a ctl::ComboBox. Clearing first
        // means a second call replaces the unit list instead of appending a copy.
        if (auto* unit = qobject_cast<ctl::ComboBox*>(control(w, "CmbUnit"))) {
            font(w, "CmbUnit", FontName);
            // No label stands beside the window's unit list: it is spoken by what it
            // holds, as the logging screen's unit list is captioned.
            unit->setAccessibleName(t(kUnitListName));
            unit->clear();
            for (const QString& item : gTypAppConfig.strUnit)
                unit->addItem(item);
            // The stored unit is read only for a number from 0 to kGrpArrayCount - 1. Any other
            // number gives -1, which fails the next test and sets no selection here.
            const int stored = windowNumber >= 0 && windowNumber < kGrpArrayCount ? gAryGraphUnit[static_cast<size_t>(windowNumber)] : -1;
            // The selection is applied only if the stored index falls inside the freshly filled
            // list. For example, a stored 1 with three units selects the second unit, while a
            // stored 3 with three units is ignored.
            if (stored >= 0 && stored < unit->listCount())
                unit->setListIndex(stored);
        }
        // Only indexes 3 and 4 of lblDragLength are captioned. They take ids 1706 and 1707.
        caption(w, "lblDragLength", t(1706), FontName, 3);
        caption(w, "lblDragLength", t(1707), FontName, 4);
        caption(w, "cmdWaveClr", t(1729), FontNameSize);
        // The controls below are changed only when gLngOnline is 0. A later call with a nonzero
        // value does not show or enable them again.
        if (image.gLngOnline == 0) {
            hide(w, "cmdStart");
            // cmdStart is both hidden and disabled, so it stays inert even if something else makes
            // it visible.
            if (auto* start = qobject_cast<QWidget*>(control(w, "cmdStart")))
                start->setEnabled(false);
            // Only markers 0..2 are hidden, and lblDragPoint(3) and (4) stay visible.
            for (int i = 0; i < 3; ++i)
                hide(w, "lblDragPoint", i);
            hide(w, "cmdWaveClr");
        }
    });
}

void subSetFormTexts_frmGrpSensor()
{
    guarded([] {
        QWidget* w = window("frmGrpSensor");
        windowCaption(w, t(11801), FontName);
        font(w, "lblWidth", FontName);
        caption(w, "lblWidthT", t(1826), FontName);
        // This is the same text id, 1702, that the graph windows give their cmdStart.
        caption(w, "cmdStart", t(1702), FontNameSize);
        // The Start and Stop pictures (and the grey Start offline) are spoken as the
        // buttons they are, in the language of the run.
        for (const auto& [index, id] : {std::pair<int, long>{0, 1718}, {1, 1719}, {2, 1718}})
            if (auto* picture = qobject_cast<QWidget*>(control(w, "imgStart", index)))
                picture->setAccessibleName(t(id));
        caption(w, "cmdGraphOption", t(11802), FontNameSize);
        caption(w, "lblSamplePosT", t(1833), FontNameSize);
    });
}

void subSetFormTexts_frmGrpSetting()
{
    guarded([] {
        QWidget* w = window("frmGrpSetting");
        windowCaption(w, t(1722), FontName);
        // Tabs are numbered from 1 and mapped to ids[i - 1]. The loop stops at the smaller of the
        // tab count and 3. A strip with two tabs therefore gets only 1827 and 1723.
        if (auto* tabs = qobject_cast<ctl::TabStrip*>(control(w, "tabSensor"))) {
            const long ids[] = {1827, 1723, 1828};
            for (int i = 1; i <= tabs->tabCount() && i <= 3; ++i)
                tabs->setCaption(i, t(ids[i - 1]));
        }
        caption(w, "lblHeightT", t(1815), FontName);
        font(w, "lblHeight", FontName);
        caption(w, "lblOffsetT", t(1823), FontName);
        font(w, "lbl_Offset", FontName);
        font(w, "lblWaveoffset", FontName);
        // The offset button here and the wave-offset button on the next line share id 1962. The
        // logging screen's cmd_Offset uses the same id.
        caption(w, "cmd_Offset", t(1962), FontNameSize);
        caption(w, "cmd_WaveOffset", t(1962), FontNameSize);
        caption(w, "lblOffsetmm", t(200), FontNameSize, 0);
        caption(w, "cmdDefault", t(1725), FontNameSize);
        caption(w, "cmdMesureScale", t(1726), FontNameSmaller);
        caption(w, "lblObjectWave", t(1727), FontName);
        font(w, "cmbWave", FontName);
        caption(w, "lblOffset", t(1728), FontName);
        caption(w, "Frame1", t(1810), FontName);
        // Only indexes 3 and 4 of cmdInput are captioned here. Other indexes keep whatever text
        // they already hold.
        caption(w, "cmdInput", t(1808), FontNameSmaller, 3);
        caption(w, "cmdInput", t(1809), FontNameSmaller, 4);
        // These loops change fonts only, for lblValue(3..4) and lblCursorms(0..1). Their texts are
        // left as they are.
        for (int i = 3; i <= 4; ++i)
            font(w, "lblValue", FontNameSize, i);
        for (int i = 0; i <= 1; ++i)
            font(w, "lblCursorms", FontNameSize, i);
        caption(w, "chkUrahyouji", t(1801), FontName);
        caption(w, "lblUnit", t(1572), FontNameSize);
    });
}

void subSetFormTexts_frmGrpCursor()
{
    guarded([] {
        QWidget* w = window("frmGrpCursor");
        windowCaption(w, t(11901), FontNameSize);
        // The cursor window gets a title and a grid font only. The scale window below follows the
        // same pattern with its own grid.
        font(w, "grdCursor", FontNameSize);
    });
}

void subSetFormTexts_frmGrpScale()
{
    guarded([] {
        QWidget* w = window("frmGrpScale");
        windowCaption(w, t(11951), FontNameSize);
        font(w, "grdScale", FontNameSize);
    });
}

void subSetFormTexts_frmGrpOption()
{
    guarded([] {
        QWidget* w = window("frmGrpOption");
        windowCaption(w, t(11701), FontNameSize);
        caption(w, "frmDrawPattern", t(11702), FontNameSize);
        caption(w, "fraParticleType", t(11717), FontNameSize);
        caption(w, "fraGraphType", t(11714), FontNameSize);
        caption(w, "frmWaveDrawTarget", t(11703), FontNameSize);
        caption(w, "optDrawPattern", t(11704), FontNameSize, 0);
        caption(w, "optDrawPattern", t(11705), FontNameSize, 1);
        caption(w, "optDrawTarget", t(11708), FontNameSize, 0);
        caption(w, "optDrawTarget", t(11709), FontNameSize, 1);
        for (int i = 0; i < kParticleTextCount; ++i)
            caption(w, "optParticleType", tn(kParticleTextFirst + i), FontNameSize, i);
        caption(w, "optGraphType", t(11715), FontNameSize, 0);
        caption(w, "optGraphType", t(11716), FontNameSize, 1);
        caption(w, "lblOutNo", t(11707), FontNameSize);
        font(w, "cmbOutNo", FontNameSize);
        caption(w, "cmdSet", t(11710), FontNameSize);
        caption(w, "cmdReset", t(11711), FontNameSize);
        // id 2155 is also the close caption of frmDigConfig.
        caption(w, "cmdClose", t(2155), FontNameSize);
    });
}

void subSetFormTexts_frmDialog()
{
    guarded([] {
        QWidget* w = window("frmDialog");
        windowFont(w, FontName);
        caption(w, "Label1", t(1401), FontNameSize);
        caption(w, "Label2", t(1402), FontNameSize);
        caption(w, "Label4", t(1403), FontNameSize);
        caption(w, "Label6", t(1404), FontNameSize);
        caption(w, "cmbCancel", t(202), FontName);
        caption(w, "cmbOk", t(201), FontName);
        // lblMax and lblMin receive a font but no text from this routine.
        font(w, "lblMax", FontNameSize);
        font(w, "lblMin", FontNameSize);
        for (int i = 0; i < kSpanTextCount; ++i)
            caption(w, "lblOffset", t(kSpanTextFirst + i), FontNameSize, i);
        for (const char* box : {"txtIndex", "txtSetTo", "txtValue"})
            font(w, box, FontNameSize);
    });
}
