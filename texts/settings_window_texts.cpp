// Text routines of the settings window and its two side windows: captions and fonts of
// the ten pages, the tab captions and hold options by amplifier type, and the buttons
// that need a connected amplifier disabled offline.
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/controls/control_util.h"
#include "platform/controls/spoken_label.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <exception>
#include <initializer_list>

using namespace formtext;
using core::guarded;

namespace {

// Pictures of the automatic teaching mode.
constexpr long kMaxSensitivityPicture = 1600;
// Both picture ids are handed to picture() through kTeachPicture, which
// subSetFormTexts_frmCfgSensor indexes by the current channel's amplifier type.
constexpr long kMidLevelPicture = 1601;
// The automatic teaching's picture: maximum sensitivity on the displacement amplifier,
// the middle between the two levels on the others.
const lnk::AmpTypeColumn<long> kTeachPicture{kMaxSensitivityPicture, kMidLevelPicture, kMidLevelPicture,
                                             kMidLevelPicture,       kMidLevelPicture, kMidLevelPicture,
                                             kMidLevelPicture};
// The calculation frame is narrow, without the thickness choice and the forfend group.
const lnk::AmpTypeColumn<bool> kNarrowCalculationFrame{true, false, false, true, false, false, false};

// Captions of tabs 1 to 8; the ninth tab by amplifier type; the tenth.
constexpr long kTabTextFirst = 1001;
// Read with kTabTextFirst as the range 1001 to 1008: tab k gets id kTabTextFirst + k - 1, so tab 3
// gets 1003. Naming the pair First and Count lets the language-id test walk count every id of the
// range.
constexpr long kTabTextCount = 8;

// One caption: control, index (-1 none), text id, font.
struct Cap {
    // Object name of the control as caption() looks it up.
    const char* name;
    // -1 addresses a control that is not an array member; 0 and up pick one member, as with cmdSet
    // 0 and 1.
    int index;
    // Language text id, turned into text by t() when the entry is applied.
    long id;
    FontMark font;
};

// Applies the entries in list order, each as one caption() call with its text looked up by t().
void apply(QWidget* w, std::initializer_list<Cap> caps)
{
    for (const Cap& c : caps)
        caption(w, c.name, t(c.id), c.font, c.index);
}

// Captions of an option array, indexes given with their texts; captions that name a size
// show its number with the user's decimal character.
void options(QWidget* w, const char* name, std::initializer_list<std::pair<int, long>> items, bool numbers = false)
{
    // Every item gets FontNameSize. Only the listed indexes are touched, so a gap such as index 3
    // of optSubDig4 is left as it is.
    for (const auto& [index, id] : items)
        caption(w, name, numbers ? tn(id) : t(id), FontNameSize, index);
}

// Sets FontName on controls whose content is the user's value, such as text boxes and lists,
// without a caption call.
void fontsOnly(QWidget* w, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        font(w, n, FontName);
}

// qobject_cast gives null both when control() finds nothing and when the found object is not a
// widget, so every caller checks the result.
QWidget* widget(QWidget* w, const char* name, int index = -1)
{
    return qobject_cast<QWidget*>(control(w, name, index));
}

// Always disables. A missing control or a non-widget is skipped, so an absent name in the offline
// lists below does nothing.
void setEnabled(QWidget* w, const char* name, int index = -1)
{
    if (QWidget* c = widget(w, name, index))
        c->setEnabled(false);
}

// Type of the channel gIntCurCh. Each routine reads it once and passes it on to the tables below.
int currentType(const lnk::SystemImage& image)
{
    return image.ampTypeOf(image.gIntCurCh);
}

// Captions of optHold(0..7) by amplifier type.
const long* holdTexts(int type)
{
    // Each row holds the text ids for optHold indexes 0 to 7. The rows differ only at indexes 3 to
    // 6, and index 7 is 901 in all of them.
    static const long kType0[8] = {1056, 1057, 1058, 1059, 1060, 1061, 1062, 901};
    static const long kTrigger[8] = {1056, 1057, 1058, 1060, 1059, 677, 1062, 901};
    static const long kType3[8] = {1056, 1057, 1058, 1060, 1059, 1061, 1062, 901};
    static const long kType4[8] = {1056, 1057, 1058, 1059, 1060, 677, 900, 901};
    // Four of the column's seven entries share kTrigger. The rows are static, so the returned
    // pointer stays valid after the call.
    static const lnk::AmpTypeColumn<const long*> kHoldTexts{kType0, kTrigger, kTrigger, kType3,
                                                            kType4, kTrigger, kTrigger};
    // A type that isAmpType rejects gives null. page2 then leaves every optHold caption alone, and
    // subSetHoldOptionText falls back to id 677.
    return lnk::isAmpType(type) ? kHoldTexts.of(type) : nullptr;
}

// Captions and option texts of the controls this page holds; cmbResponce, txtBibun and txtBibun2
// get their font only.
void page0(QWidget* w)
{
    apply(w, {{"Frame1", -1, 1014, FontNameSize}, {"lblResponceMs", -1, 1036, FontNameSize},
              {"Frame5", -1, 1027, FontNameSize}, {"lblEnzanThickMM", -1, 200, FontNameSize},
              {"Frame11", -1, 1016, FontNameSize}, {"lblBibun", -1, 1035, FontNameSize},
              {"Frame12", -1, 1017, FontNameSize}, {"Frame20", -1, 1016, FontNameSize},
              {"lblBibun2", -1, 1035, FontNameSize}, {"lblCutters2", -1, 1091, FontNameSize},
              {"Frame23", -1, 709, FontNameSize}, {"Frame26", -1, 1092, FontNameSize}, {"Label5", -1, 1093, FontNameSize},
              {"Frame27", -1, 1089, FontNameSize}, {"frmAdmit", -1, 758, FontNameSize},
              {"cmdSet", 0, 762, FontNameSize}, {"cmdSet", 1, 759, FontNameSize},
              {"frmComparison", -1, 1089, FontNameSize}, {"lblCutters", -1, 705, FontNameSize},
              {"frmSca", -1, 751, FontNameSize}, {"frmMeasure", -1, 760, FontNameSize}, {"frmRange", -1, 761, FontNameSize},
              {"frmRinia", -1, 659, FontNameSize}, {"cmdRiniamode", -1, 652, FontNameSize}, {"cmdBegin", -1, 1011, FontNameSize},
              {"lblAnnotation", -1, 706, FontNameSize}, {"fraMeasTime", -1, 961, FontNameSize},
              {"lblMeasTime", -1, 962, FontNameSize}, {"fraStandard", -1, 963, FontNameSize}});
    fontsOnly(w, {"cmbResponce", "txtBibun", "txtBibun2"});
    // subSetFormTexts_frmCfg hides index 3 later when the type's kNarrowCalculationFrame entry is
    // true.
    options(w, "optEnzan", {{0, 1044}, {1, 1045}, {2, 1046}, {3, 699}});
    options(w, "optBibun", {{0, 1040}, {1, 1041}});
    options(w, "optHantei", {{0, 1052}, {1, 1053}});
    options(w, "optBibun2", {{0, 573}, {1, 574}, {2, 1089}});
    options(w, "optScale", {{0, 1040}, {1, 1041}});
    options(w, "optHikaku", {{0, 573}, {1, 573}, {2, 574}});
    options(w, "optComparison", {{0, 573}, {1, 574}});
    options(w, "optMeasure", {{0, 752}, {1, 753}});
    options(w, "optmm", {{0, 754}, {1, 755}, {2, 756}, {3, 757}});
    options(w, "optStandard", {{0, 964}, {1, 965}, {2, 966}});
}

// Only optSetNum index 1 is captioned here. Index 0 shows no caption and gets a spoken name from
// spokenNames.
void page1(QWidget* w)
{
    apply(w, {{"Frame3", -1, 1025, FontNameSize}, {"lblTime", -1, 1038, FontNameSize}, {"lblTimemm", -1, 1039, FontNameSize},
              {"Frame4", -1, 1026, FontNameSize}, {"lblHisu", -1, 200, FontNameSize}, {"cmdHisuAuto", -1, 1010, FontNameSize},
              {"Frame13", -1, 1018, FontNameSize}, {"optSetNum", 1, 673, FontNameSize},
              {"frmOutRinia", -1, 686, FontNameSize}, {"cmdOutRinia", -1, 676, FontNameSize},
              {"fraThreshSel", -1, 991, FontNameSize}});
    fontsOnly(w, {"txtTime", "txtHisu", "txtSetNum"});
    // lblSetNum keeps its text. spokenNames later hands it to nameByText for optSetNum index 0.
    font(w, "lblSetNum", FontNameSize);
    options(w, "optTimersel", {{0, 1083}, {1, 1084}, {2, 1085}, {3, 1086}});
    options(w, "optHisokutei", {{0, 1054}, {1, 1055}});
    // The true flag sends these three ids through tn() instead of t().
    options(w, "optThreshSel", {{0, 992}, {1, 993}, {2, 994}}, true);
}

// Same pattern as page0, plus the eight optHold captions, which depend on the amplifier type.
void page2(QWidget* w, int type)
{
    apply(w, {{"Frame2", -1, 1024, FontNameSize}, {"lblSelftrg", -1, 1037, FontNameSize},
              {"lblSelftrgmm", -1, 200, FontNameSize}, {"fraPeakHold", -1, 969, FontNameSize},
              {"frmTriga", -1, 678, FontNameSize}, {"lblTriga", -1, 1037, FontNameSize},
              {"lblTrigaTan", -1, 200, FontNameSize}, {"lblSelfTrigHis", -1, 704, FontNameSize},
              {"lblSelfTrigHisMM", -1, 200, FontNameSize}, {"frmTriga2", -1, 678, FontNameSize},
              {"frmDirTriga", -1, 917, FontNameSize}, {"lblDirTriga_High", -1, 904, FontNameSize},
              {"lblDirTrigaTan_High", -1, 217, FontNameSize}, {"lblDirTriga_Low", -1, 905, FontNameSize},
              {"lblDirTrigaTan_Low", -1, 217, FontNameSize}, {"frmDhirei", -1, 682, FontNameSize},
              {"lblDhireiTime", -1, 683, FontNameSize}, {"lblDhireiTimeTan", -1, 1039, FontNameSize},
              {"lblDhireiSumple", -1, 684, FontNameSize}, {"lblDhireiSumpleTan", -1, 1039, FontNameSize}});
    fontsOnly(w, {"txtSelftrg", "txtTriga", "txtSelfTrigHis", "txtDirTriga_High", "txtDirTriga_Low", "txtDhireiTime",
                  "txtDhireiSumple"});
    // Sets all eight members from the type's row with FontNameSize. For a rejected type none of
    // them are touched.
    if (const long* hold = holdTexts(type)) {
        for (int i = 0; i < 8; ++i)
            caption(w, "optHold", t(hold[i]), FontNameSize, i);
    }
    options(w, "optPeakHold", {{0, 970}, {1, 971}});
    options(w, "optTriga", {{0, 679}, {1, 680}, {2, 681}});
    options(w, "optTriga2", {{0, 679}, {1, 902}, {2, 903}});
    options(w, "optDirTriga", {{0, 906}, {1, 907}, {2, 908}});
    options(w, "optDhirei", {{0, 573}, {1, 574}});
}

// The remaining pages in one pass: captions, option texts and fonts, none of which depend on the
// amplifier type.
void pages3to9(QWidget* w)
{
    apply(w, {{"Frame6", -1, 1028, FontNameSize}, {"cmdScaling", -1, 1013, FontNameSize},
              {"fraScaling", -1, 1028, FontNameSize}, {"lblScaling", 0, 967, FontNameSize},
              {"lblScaling", 1, 968, FontNameSize}, {"Frame18", -1, 1023, FontNameSize},
              {"cmdMonitor", -1, 1012, FontNameSize}});
    // These seven frames all carry text 1029.
    for (const char* frame : {"Frame7", "frmSubDigE", "Frame21", "Frame22", "Frame29", "Frame30", "fraSubDig_MV6"})
        caption(w, frame, t(1029), FontNameSize);
    options(w, "optSubDig", {{0, 1078}, {1, 1079}, {2, 1080}, {3, 1081}, {4, 1082}});
    // msg::kVoltMilliampValue is a named id of the generated header. The language tests' id walk
    // resolves it through message_ids.txt.
    options(w, "optSubDigE", {{0, 685}, {1, msg::kVoltMilliampValue}, {2, 2163}, {3, 579}});
    options(w, "optSubDig2", {{0, 1078}, {1, 2163}, {2, 1081}, {3, 579}, {4, 1090}});
    options(w, "optSubDig3", {{0, 1078}, {1, 2163}, {2, 1090}});
    // Index 3 is left out here, and indexes 3 and 5 in optSubDig5, so those members keep their
    // current caption.
    options(w, "optSubDig4", {{0, 909}, {1, 910}, {2, 911}, {4, 912}, {5, 913}, {6, 914}, {7, 915}, {8, 916}});
    options(w, "optSubDig5", {{0, 909}, {1, 910}, {2, 911}, {4, 912}, {6, 915}});
    options(w, "optSubDig6", {{0, 1094}, {1, 1095}, {2, 1096}, {3, 1097}, {4, 1098}}, true);
    // optLock 0 and 4 are captioned here and 1 to 3 by the options call below. Either way each
    // member gets one caption call with FontNameSize.
    apply(w, {{"Frame8", -1, 1030, FontNameSize}, {"Frame15", -1, 1020, FontNameSize}, {"optLock", 0, 1071, FontNameSize},
              {"optLock", 4, 1075, FontNameSize}, {"Label3", -1, 1032, FontNameSize}, {"Frame24", -1, 1032, FontNameSize},
              {"Frame9", -1, 1031, FontNameSize}, {"Frame10", -1, 1015, FontNameSize},
              {"fraSensitivity", -1, 995, FontNameSize}});
    options(w, "optRever", {{0, 1076}, {1, 1077}});
    options(w, "optLock", {{1, 1072}, {2, 1073}, {3, 1074}});
    options(w, "optKeta", {{0, 1063}, {1, 1064}, {2, 1065}, {3, 1066}, {4, 1067}, {5, 1068}});
    options(w, "optEco", {{0, 1042}, {1, 1043}});
    options(w, "optSensitivity", {{0, 996}, {1, 997}});
    apply(w, {{"Frame14", -1, 1019, FontNameSize}, {"Frame16", -1, 1021, FontNameSize}, {"Frame17", -1, 1022, FontNameSize},
              {"Frame25", -1, 1033, FontNameSize}, {"Label4", -1, 1033, FontNameSize}, {"Frame19", -1, 700, FontNameSize},
              {"lblAmplifer", -1, 703, FontNameSize}, {"frmSenfor", -1, 950, FontNameSize},
              {"frmZerori", -1, 687, FontNameSize}, {"lblZerori", -1, 200, FontNameSize},
              {"frmWamingLv", -1, 918, FontNameSize}, {"lblWamingLv", -1, 217, FontNameSize}});
    options(w, "optZeroset", {{0, 1087}, {1, 1088}});
    options(w, "optKeyLock", {{0, 1069}, {1, 1070}});
    options(w, "optGein", {{0, 1047}, {1, 1048}, {2, 1049}, {3, 1050}, {4, 1051}});
    options(w, "optForfend", {{0, 701}, {1, 702}});
    options(w, "optSenfor", {{0, 951}, {1, 952}, {2, 953}});
    // The two Label9 members get FontName while the cmdJikko buttons get FontNameSize. Both
    // cmdJikko members show text 1011.
    apply(w, {{"Label9", 0, 1034, FontName}, {"cmdJikko", 0, 1011, FontNameSize}, {"Label9", 1, 937, FontName},
              {"cmdJikko", 1, 1011, FontNameSize}});
    apply(w, {{"frmMeaMode", -1, 919, FontNameSize}, {"frmDisMea", -1, 922, FontNameSize},
              {"frmSensorDis", -1, 925, FontNameSize}, {"frmComDetAreaSize", -1, 926, FontNameSize},
              {"frmAreaSize", -1, 929, FontNameSize}, {"frmRefCH", -1, 930, FontNameSize},
              {"frmOutType", -1, 933, FontNameSize}, {"fraWindControl", -1, 972, FontNameSize},
              {"fraFBType", -1, 975, FontNameSize}, {"fraTargetClass", -1, 978, FontNameSize},
              {"fraLPowerWind", -1, 982, FontNameSize}, {"fraHPowerWind", -1, 983, FontNameSize},
              {"fraHPowerTime", -1, 989, FontNameSize}, {"lblHPowerTime", -1, 990, FontNameSize}});
    options(w, "optMeaMode", {{0, 920}, {1, 921}});
    options(w, "optDisMea", {{0, 923}, {1, 924}, {2, 940}});
    options(w, "optComDetAreaSize", {{0, 927}, {1, 928}});
    options(w, "optRefCH", {{0, 931}, {1, 932}});
    options(w, "optOutType", {{0, 934}, {1, 935}});
    options(w, "optWindControl", {{0, 973}, {1, 974}});
    options(w, "optFBType", {{0, 976}, {1, 977}});
    options(w, "optTargetClass", {{0, 979}, {1, 980}, {2, 981}});
    options(w, "optLPowerWind", {{0, 984}, {1, 985}, {2, 986}, {3, 987}, {4, 988}});
    // Uses the same five ids as optLPowerWind.
    options(w, "optHPowerWind", {{0, 984}, {1, 985}, {2, 986}, {3, 987}, {4, 988}});
    // lblBankSel and cmbBankSel use FontName, not FontNameSize. spokenNames gives the list its
    // spoken name from the same id, 938.
    caption(w, "lblBankSel", t(938), FontName);
    font(w, "cmbBankSel", FontName);
}

// The name a text box (or list) of the pages is spoken by: the caption of the label or
// frame that names its value, in the language of the run.
struct SpokenName {
    // Object name of a text box or list.
    const char* name;
    // -1 for a single control; otherwise the array member, as with txtScaling 0 and 1.
    int index;
    // Mostly the id the matching label or frame is captioned with: txtScaling 0 and lblScaling 0
    // both use 967.
    long id;
};
// spokenNames skips entries whose control is absent, so the list can name controls of every page
// in one place.
constexpr SpokenName kSpokenNames[] = {
    {"cmbResponce", -1, 1014},     {"txtBibun", -1, 1016},         {"txtBibun2", -1, 1016},
    {"txtTime", -1, 1038},         {"txtHisu", -1, 1026},          {"txtSetNum", -1, 689},
    {"txtSelftrg", -1, 1037},      {"txtTriga", -1, 1037},         {"txtSelfTrigHis", -1, 704},
    {"txtDirTriga_High", -1, 904}, {"txtDirTriga_Low", -1, 905},   {"txtDhireiTime", -1, 683},
    {"txtDhireiSumple", -1, 684},  {"txtEnzanThick", -1, 699},     {"txtCutters", -1, 705},
    {"txtCutters2", -1, 1091},     {"txtSpan", -1, 1092},          {"txtMeasTime", -1, 961},
    {"txtScaling", 0, 967},        {"txtScaling", 1, 968},         {"txtAmplifer", -1, 703},
    {"txtZerori", -1, 687},        {"txtWamingLv", -1, 918},       {"txtSensorDis", -1, 925},
    {"txtAreaSize", -1, 929},      {"txtHPowerTime", -1, 989},     {"cmbBankSel", -1, 938},
};

// Fields of one page that share their label, each followed by the caption of the
// frame it stands in: "Self-Trigger Level (Hold)", "Self-Trigger Level (Trigger)".
struct SharedLabel {
    // Name of a text box that also stands in kSpokenNames.
    const char* name;
    // Frame whose shown caption is appended to tell the boxes apart.
    const char* frame;
};
// kSpokenNames gives both boxes text 1037. Without the frame's caption the two would be spoken
// alike.
constexpr SharedLabel kSharedLabels[] = {{"txtSelftrg", "Frame2"}, {"txtTriga", "frmTriga"}};

// On a kSharedLabels match whose frame shows a non-empty caption, returns t(id) followed by that
// caption in parentheses: text L and frame caption F give "L (F)". A missing frame, an empty
// caption or a name not in the list all give t(id) alone.
QString spokenName(QWidget* w, const char* name, long id)
{
    for (const SharedLabel& shared : kSharedLabels) {
        if (qstrcmp(shared.name, name) != 0)
            continue;
        const QWidget* frame = widget(w, shared.frame);
        const QString apart = frame ? ctl::shownCaption(frame) : QString();
        if (!apart.isEmpty())
            return t(id) + QStringLiteral(" (") + apart + QLatin1Char(')');
    }
    return t(id);
}

// Reads frame captions through spokenName, so it must run after page2 has captioned Frame2 and
// frmTriga.
void spokenNames(QWidget* w)
{
    for (const SpokenName& n : kSpokenNames) {
        if (QWidget* box = widget(w, n.name, n.index)) {
            box->setAccessibleName(spokenName(w, n.name, n.id));
            // A list's field is spoken by the list's label too.
            if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
                list->lineEdit()->setAccessibleName(t(n.id));
        }
    }
    // The clamp-level choice beside its text box shows no caption: it is spoken by the
    // value it chooses with its unit, apart from the text box of that value.
    if (QWidget* typed = widget(w, "optSetNum", 0))
        ctl::nameByText(typed, t(689), widget(w, "lblSetNum"));
}

} // namespace

// Fills the whole frmCfg window and does nothing when the window is not open. The current
// channel's amplifier type is read once and decides tab 9, the optHold captions and the layout of
// Frame5.
void subSetFormTexts_frmCfg(const lnk::SystemImage& image)
{
    guarded([&image] {
        QWidget* w = window("frmCfg");
        if (!w)
            return;
        const int type = currentType(image);
        windowCaption(w, t(2103), FontName);
        // Tab captions go by 1-based position: tabs 1 to 8 come from the named range, tab 9 from
        // the type's airParticle flag (kParticle or kDistance), and tab 10 is kBank.
        if (QObject* tabs = control(w, "tabSettei")) {
            for (int k = 1; k <= kTabTextCount; ++k)
                core::setItemCaption(tabs, k, t(kTabTextFirst + k - 1));
            core::setItemCaption(tabs, 9, t(lnk::ampTypeRow(type).airParticle ? msg::kParticle : msg::kDistance));
            core::setItemCaption(tabs, 10, t(msg::kBank));
        }
        // cmdCancel and cmdSettei are addressed as arrays with indexes 0 to 9, and every member
        // gets the same two texts.
        for (int i = 0; i <= 9; ++i) {
            caption(w, "cmdCancel", t(11711), FontNameSize, i);
            caption(w, "cmdSettei", t(204), FontNameSize, i);
        }
        // The order matters: spokenNames reads the frame captions that page2 sets.
        page0(w);
        page1(w);
        page2(w, type);
        pages3to9(w);
        spokenNames(w);
        // The narrow layout hides optEnzan index 3 and Frame19 and makes Frame5 3600 twips wide;
        // otherwise Frame5 is 7200 twips. With the column as given, entries 0 and 3 are narrow.
        if (kNarrowCalculationFrame.of(type)) {
            if (QWidget* thick = widget(w, "optEnzan", 3))
                thick->setVisible(false);
            if (QWidget* forfend = widget(w, "Frame19"))
                forfend->setVisible(false);
            if (QWidget* frame = widget(w, "Frame5"))
                ctl::setWidthTwips(frame, 3600);
        } else if (QWidget* frame = widget(w, "Frame5")) {
            ctl::setWidthTwips(frame, 7200);
        }
        // Only disables: nothing here enables these controls when gLngOnline is nonzero.
        if (image.gLngOnline == 0) {
            // setEnabled reaches one member at a time, so cmdSet, cmdJikko and Label9 each take
            // two calls, for index 0 and index 1.
            setEnabled(w, "cmdSet", 0);
            setEnabled(w, "cmdSet", 1);
            for (const char* name : {"cmdBegin", "cmdRiniamode", "frmRinia", "cmdOutRinia", "frmOutRinia", "cmdHisuAuto",
                                     "cmdScaling", "cmdMonitor"})
                setEnabled(w, name);
            setEnabled(w, "cmdJikko", 0);
            setEnabled(w, "cmdJikko", 1);
            for (const char* name : {"Frame6", "Frame18"})
                setEnabled(w, name);
            setEnabled(w, "Label9", 0);
            setEnabled(w, "Label9", 1);
            for (const char* name : {"Frame19", "lblAmplifer", "txtAmplifer", "updAmplifer"})
                setEnabled(w, name);
        }
    });
}

// Rewrites only the caption of optHold index 5 and passes NoFont. A kTrigger type gives texts[5] =
// 677, type 0's row gives 1061, and a rejected type also gives 677.
void subSetHoldOptionText(const lnk::SystemImage& image)
{
    guarded([&image] {
        QWidget* w = window("frmCfg");
        if (!w)
            return;
        // The sixth hold choice as the type names it.
        const long* texts = holdTexts(currentType(image));
        caption(w, "optHold", t(texts ? texts[5] : 677), NoFont, 5);
    });
}

// Fills frmCfgSensor: the window font first, then captions, the two tab captions, and the teaching
// picture chosen by the current channel's type.
void subSetFormTexts_frmCfgSensor(const lnk::SystemImage& image)
{
    guarded([&image] {
        QWidget* w = window("frmCfgSensor");
        if (!w)
            return;
        windowFont(w, FontName);
        apply(w, {{"cmdIchiran", -1, 1101, FontName}, {"lblSettei", -1, 1102, FontNameSize},
                  {"cmdTeach", -1, 1602, FontNameSize}, {"cmdWrite", -1, 1603, FontNameSize},
                  {"Frame1", -1, 1604, FontName}, {"Frame2", -1, 1605, FontName}, {"Frame3", -1, 1606, FontName},
                  {"Label1", -1, 1607, FontNameSize}, {"Label2", -1, 1608, FontNameSize},
                  {"lblTeachStats", -1, 1609, FontName}, {"lblUnit", -1, 200, FontNameSize},
                  {"optSelect", 0, 1610, FontName}, {"optSelect", 1, 1611, FontName}, {"optSelect", 2, 1614, FontName},
                  {"optTeach", 0, 1615, FontName}, {"optTeach", 1, 1616, FontName}, {"optTeach", 2, 1617, FontName}});
        font(w, "lblMin", FontNameSize);
        font(w, "lblRange", FontNameSize);
        font(w, "txtValue", FontName);
        if (QObject* tabs = control(w, "tabSensor")) {
            core::setItemCaption(tabs, 1, t(1618));
            core::setItemCaption(tabs, 2, t(1619));
        }
        // kTeachPicture gives 1600 for the column's first entry and 1601 for the other six.
        picture(w, "imgTeach", kTeachPicture.of(currentType(image)), 2);
    });
}

// Fills frmDialogDouble. It takes no image because none of its texts depend on the amplifier type.
void subSetFormTexts_frmDialogDouble()
{
    guarded([] {
        QWidget* w = window("frmDialogDouble");
        if (!w)
            return;
        windowFont(w, FontName);
        apply(w, {{"Label1", -1, 1401, FontNameSize}, {"Label2", -1, 1402, FontNameSize},
                  {"Label4", -1, 1403, FontNameSize}, {"Label6", -1, 1404, FontNameSize},
                  {"cmbClose", -1, 202, FontNameSize}, {"cmbOk", -1, 201, FontNameSize},
                  {"cmdTeach", -1, 1602, FontNameSize}});
        font(w, "lblMax", FontNameSize);
        font(w, "lblMin", FontNameSize);
        // Two lblTarget members with different texts. The two txtValue members below only get
        // fonts.
        apply(w, {{"lblTarget", 0, 1411, FontNameSize}, {"lblTarget", 1, 1413, FontNameSize}});
        font(w, "txtValue", FontNameSize, 0);
        font(w, "txtValue", FontNameSize, 1);
    });
}

// Fills frmCfgSub: the window font, then cmdImport and cmdExport set one size smaller.
void subSetFormTexts_frmCfgSub()
{
    guarded([] {
        QWidget* w = window("frmCfgSub");
        if (!w)
            return;
        windowFont(w, FontName);
        // One size smaller unless the size is 1 or less: 9 gives 8, 8 gives 7, and 1 stays 1.
        const int smaller = gIntFontSize > 1 ? gIntFontSize - 1 : gIntFontSize;
        for (const auto& [name, id] : {std::pair<const char*, long>{"cmdImport", 1151}, {"cmdExport", 1152}}) {
            // Sets caption and font through setControlCaption and setControlFont, so the size can
            // be given explicitly. A missing button is skipped.
            if (QObject* button = control(w, name)) {
                core::setControlCaption(button, t(id));
                core::setControlFont(button, gStrFontName, smaller);
            }
        }
    });
}
