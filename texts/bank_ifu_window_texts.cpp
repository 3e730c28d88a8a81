// Text routines of the bank panel, the bank rename dialog and the interface-unit window.
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/sheet.h"
#include "platform/vb_number.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QWidget>
#include <exception>
#include <utility>

using namespace formtext;

namespace {

// Texts read as a range: the first id and the number of ids.
constexpr long kCalcItemTextFirst = 2730;      // cmbCalc
// Ids 2730 to 2732 fill cmbCalc, and the cmbFBType range begins right after at 2733, so the two
// ranges touch without overlapping.
constexpr int kCalcItemTextCount = 3;
constexpr long kFbTypeItemTextFirst = 2733;    // cmbFBType
constexpr int kFbTypeItemTextCount = 2;
// Item and row counts: cmbArea lists 1..9, cmbLPWind and cmbHPWind list levels 1..5, spdAPS has 10
// check rows and spdACU has 9.
constexpr int kAreaCount = 9;
constexpr int kWindLevels = 5;
constexpr int kApsRows = 10;
constexpr int kAcuRows = 9;

using core::guarded;

// Text of n through plat::vbStr; range uses it to make the numbers that numbered puts into its
// texts.
QString number(int64_t n)
{
    return plat::vbStr(n);
}

// Fills a list with its items, gives it the font and selects its first item.
void fillList(QWidget* w, const char* name, const QStringList& items)
{
    // A missing control, or one that is not a ctl::ComboBox, leaves the list untouched, font
    // included.
    auto* box = qobject_cast<ctl::ComboBox*>(control(w, name));
    if (!box)
        return;
    // Clearing first means a second run of the routine replaces the items instead of adding them
    // after the old ones.
    box->clear();
    for (const QString& item : items)
        box->addItem(item);
    font(w, name, FontNameSize);
    box->setListIndex(0);
}

// Each number gets a fresh copy of the text with every '@' replaced: a text "A@" with numbers 1
// and 2 gives "A1" and "A2". A text without '@' gives the same text once per number.
QStringList numbered(long textId, const QStringList& numbers)
{
    QStringList out;
    const QString text = t(textId);
    for (const QString& n : numbers)
        out << QString(text).replace(QLatin1Char('@'), n);
    return out;
}

// The numbers first..last inclusive, as text; the list is empty when first > last.
QStringList range(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << number(i);
    return out;
}

// Sets column 1 of rows 1..rows to the numbered captions, captions[row - 1] for each row, so row 1
// reads the text with '@' as 1. Nothing happens when the control is missing or is not a
// ctl::Sheet.
void checkRows(QWidget* w, const char* name, int rows, long textId)
{
    auto* sheet = qobject_cast<ctl::Sheet*>(control(w, name));
    if (!sheet)
        return;
    const QStringList captions = numbered(textId, range(1, rows));
    for (int row = 1; row <= rows; ++row)
        sheet->setCheckCell(1, row, captions[row - 1]);
}

} // namespace

void subSetFormTexts_frmCfgBank()
{
    // window may give nullptr here; each step then finds nothing and sets nothing, and the whole
    // body runs inside core::guarded.
    guarded([] {
        QWidget* w = window("frmCfgBank");
        // The title, lblBankGroupName and lblSyoriTimes get empty captions here, together with the
        // font.
        windowCaption(w, QString(), FontNameSize);
        caption(w, "lblBankGroup", t(13501), FontNameSize);
        caption(w, "lblBankGroupName", QString(), FontNameSize);
        caption(w, "cmdChangeName", t(13503), FontNameSize, 0);
        caption(w, "cmdChangeName", t(13504), FontNameSize, 1);
        caption(w, "lblBank", t(13505), FontNameSize);
        caption(w, "lblBankNo", t(13506), FontNameSize);
        font(w, "cboBank", FontNameSize);
        caption(w, "cmdImport", t(13508), FontNameSize);
        caption(w, "cmdExport", t(13509), FontNameSize);
        caption(w, "Command1", t(13510), FontNameSize);
        caption(w, "lblBankChange", t(13517), FontNameSize);
        caption(w, "lblSyoriTimes", QString(), FontNameSize);
        font(w, "Label3", FontNameSize);
    });
}

void subSetFormTexts_frmBankNameChange()
{
    guarded([] {
        QWidget* w = window("frmBankNameChange");
        windowCaption(w, t(15500), FontNameSize);
        caption(w, "txtBankName", QString(), FontNameSize);
        caption(w, "cmdOK", t(15501), FontNameSize);
        caption(w, "cmdCancel", t(15502), FontNameSize);
    });
}

void subSetFormTexts_frmIFUSetting()
{
    guarded([] {
        QWidget* w = window("frmIFUSetting");
        windowCaption(w, t(2106), FontName);
        // Only tabIFU's item 1 gets a caption from this routine; its other items keep theirs.
        if (auto* tab = control(w, "tabIFU"))
            core::setItemCaption(tab, 1, t(2701));
        caption(w, "fraComposition", t(2713), FontNameSize);
        caption(w, "fraWindControl", t(2714), FontNameSize);
        caption(w, "optWindControl", t(2715), FontNameSize, 0);
        caption(w, "optWindControl", t(2716), FontNameSize, 1);
        fillList(w, "cmbArea", numbered(msg::kAreaNumbered, range(1, kAreaCount)));
        caption(w, "lblAPS", t(2718), FontNameSize);
        checkRows(w, "spdAPS", kApsRows, msg::kChannelNumbered);
        caption(w, "lblACU", t(2719), FontNameSize);
        checkRows(w, "spdACU", kAcuRows, msg::kAcuNumbered);
        caption(w, "fraDetails", t(2717), FontNameSize);
        caption(w, "lblCalc", t(2720), FontNameSize);
        QStringList calc;
        for (int i = 0; i < kCalcItemTextCount; ++i)
            calc << t(kCalcItemTextFirst + i);
        fillList(w, "cmbCalc", calc);
        caption(w, "lblFBType", t(2721), FontNameSize);
        QStringList fbType;
        for (int i = 0; i < kFbTypeItemTextCount; ++i)
            fbType << t(kFbTypeItemTextFirst + i);
        fillList(w, "cmbFBType", fbType);
        caption(w, "lblFBCycle", t(2722), FontNameSize);
        caption(w, "txtFBCycle", QString(), FontNameSize);
        caption(w, "lblFBCycleU", t(2723), FontNameSize);
        caption(w, "lblTargetClass", t(2724), FontNameSize);
        // cmbTargetClass lists the class text with '@' as 100, 1000 and 10000, in that order, with
        // the first one selected.
        fillList(w, "cmbTargetClass", numbered(msg::kClassNumbered, {QStringLiteral("100"), QStringLiteral("1000"),
                                                                 QStringLiteral("10000")}));
        caption(w, "lblLPWind", t(2725), FontNameSize);
        fillList(w, "cmbLPWind", numbered(msg::kLevelNumbered, range(1, kWindLevels)));
        caption(w, "lblHPWind", t(2726), FontNameSize);
        fillList(w, "cmbHPWind", numbered(msg::kLevelNumbered, range(1, kWindLevels)));
        caption(w, "lblHPTime", t(2727), FontNameSize);
        caption(w, "txtHPTime", QString(), FontNameSize);
        caption(w, "lblHPTimeU", t(2728), FontNameSize);
        caption(w, "cmdInitialize", t(2712), FontNameSize);
        caption(w, "cmdOK", t(2708), FontNameSize);
        caption(w, "cmdCancel", t(2709), FontNameSize);
        caption(w, "cmdLoad", t(2710), FontNameSize);
        caption(w, "cmdSave", t(2711), FontNameSize);
    });
}
