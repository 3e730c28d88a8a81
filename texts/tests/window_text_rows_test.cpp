// The text routines of the side windows and dialogs of the settings screen, of the graph
// windows and of the monitoring and input windows, row by row: which text lands on which
// control, and which font (name, size, one point less or two more) each control gets.
// Each window is a stand-in that carries the control names of the real one; controls the
// routine must leave alone keep their layout text and font.
#include "frame/core/language_library.h"
#include "frame/core/tests/startup_test_support.h"
#include "link/link_state.h"
#include "texts/form_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>
#include <memory>
#include <ostream>
#include <vector>

using namespace startup_test;

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kLayoutText = QStringLiteral("layout");
const QString kLayoutFamily = QStringLiteral("Layout Face");
constexpr int kLayoutSize = 20;

enum class Kind { Label, Button, Option, Check, Frame, TextBox, Combo, Grid, Dialog };

// The font a row gives: none, N, N S, N S-1, N S+2.
enum class Font { Keep, Name, NameSize, NameSmaller, NameLarger };

// One row of a routine's table. text: "-" leaves the layout text, "" empties it, a
// number is that language text, "a+b" joins, CRLF is a line break, 'x' a literal.
struct Row {
    const char* control;   // "window" for the window's own caption and font
    int index;             // -1: not an array element
    Kind kind;
    const char* text;
    Font font;
};

struct WindowCase {
    const char* window;
    std::vector<Row> rows;
    int graphNumber = -1;   // a graph window: its number (the routine takes it)
};

QString expectedText(const QString& idText)
{
    QString out;
    for (const QString& part : idText.split(QLatin1Char('+'))) {
        if (part == QLatin1String("CRLF"))
            out += QStringLiteral("\r\n");
        else if (part.startsWith(QLatin1Char('\'')))
            out += part.mid(1, part.size() - 2);
        else
            out += fncFenwickLoadResString(part.toLong());
    }
    return out;
}

QWidget* makeControl(const Row& row, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: w = new QLabel(kLayoutText, parent); break;
    case Kind::Button: w = new QPushButton(kLayoutText, parent); break;
    case Kind::Option: w = new QRadioButton(kLayoutText, parent); break;
    case Kind::Check: w = new QCheckBox(kLayoutText, parent); break;
    case Kind::Frame: w = new QGroupBox(kLayoutText, parent); break;
    case Kind::TextBox: w = new QLineEdit(kLayoutText, parent); break;
    case Kind::Combo: w = new QComboBox(parent); break;
    case Kind::Grid: w = new QTableWidget(parent); break;
    case Kind::Dialog: return nullptr;
    }
    w->setObjectName(QString::fromLatin1(row.control));
    if (row.index >= 0)
        w->setProperty("Index", row.index);
    w->setFont(QFont(kLayoutFamily, kLayoutSize));
    return w;
}

QString shownText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* f = qobject_cast<const QGroupBox*>(w))
        return f->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (w->isWindow())
        return w->windowTitle();
    return kLayoutText;
}

class WindowTextRows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadLanguage(GetParam()));
        gStrFontName = fncFenwickLoadResString(100);
        ASSERT_NE(gStrFontName, kLayoutFamily);
        savedOnline = gLngOnline;
        gLngOnline = 1;
    }
    void TearDown() override
    {
        gLngOnline = savedOnline;
        ASSERT_TRUE(loadLanguage(false));
    }

    // Builds the stand-in, runs the dispatcher with its name and checks every row.
    void check(const WindowCase& c)
    {
        SCOPED_TRACE(c.window);
        QWidget window;
        window.setObjectName(QString::fromLatin1(c.window));
        window.setWindowTitle(kLayoutText);
        window.setFont(QFont(kLayoutFamily, kLayoutSize));
        std::vector<std::pair<const Row*, QObject*>> controls;
        for (const Row& row : c.rows) {
            if (QString::fromLatin1(row.control) == QLatin1String("window")) {
                controls.push_back({&row, &window});
            } else if (row.kind == Kind::Dialog) {
                auto* dialog = new QObject(&window);
                dialog->setObjectName(QString::fromLatin1(row.control));
                controls.push_back({&row, dialog});
            } else {
                controls.push_back({&row, makeControl(row, &window)});
            }
        }
        if (c.graphNumber >= 0) {
            window.setProperty("Form_No", c.graphNumber);
            subSetFormTexts_frmGrp_A(static_cast<int16_t>(c.graphNumber));
        } else {
            subSetFormTexts(QString::fromLatin1(c.window));
        }
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().first().text.toStdString();
        for (const auto& [row, object] : controls) {
            const std::string where = std::string(row->control) + (row->index >= 0 ? "(" + std::to_string(row->index) + ")" : "");
            if (row->kind == Kind::Dialog) {
                EXPECT_EQ(object->property("FontName").toString(), gStrFontName) << where;
                continue;
            }
            auto* w = static_cast<QWidget*>(object);
            const QString idText = QString::fromUtf8(row->text);
            if (row->kind != Kind::Combo && row->kind != Kind::Grid) {
                if (idText != QLatin1String("-")) {
                    EXPECT_EQ(shownText(w), idText.isEmpty() ? QString() : expectedText(idText)) << where;
                } else {
                    EXPECT_EQ(shownText(w), kLayoutText) << where << ": the routine leaves its text";
                }
            }
            const QFont font = w->font();
            EXPECT_EQ(font.family(), row->font == Font::Keep ? kLayoutFamily : gStrFontName) << where;
            int size = kLayoutSize;
            switch (row->font) {
            case Font::Keep:
            case Font::Name: break;
            case Font::NameSize: size = gIntFontSize; break;
            case Font::NameSmaller: size = gIntFontSize - 1; break;
            case Font::NameLarger: size = gIntFontSize + 2; break;
            }
            EXPECT_EQ(font.pointSize(), size) << where;
        }
    }

    ScriptedBoxes boxes;
    long savedOnline = 1;
};

using K = Kind;
using F = Font;

// The settings screen's side windows and dialogs.
const std::vector<WindowCase>& settingsSideWindows()
{
    static const std::vector<WindowCase> cases = {
        {"frmCfgSensor",
         {{"window", -1, K::Label, "-", F::Name},          {"cmdIchiran", -1, K::Button, "1101", F::Name},
          {"lblSettei", -1, K::Label, "1102", F::NameSize}, {"cmdTeach", -1, K::Button, "1602", F::NameSize},
          {"cmdWrite", -1, K::Button, "1603", F::NameSize}, {"Frame1", -1, K::Frame, "1604", F::Name},
          {"Frame2", -1, K::Frame, "1605", F::Name},        {"Frame3", -1, K::Frame, "1606", F::Name},
          {"Label1", -1, K::Label, "1607", F::NameSize},    {"Label2", -1, K::Label, "1608", F::NameSize},
          {"lblMin", -1, K::Label, "-", F::NameSize},       {"lblRange", -1, K::Label, "-", F::NameSize},
          {"lblTeachStats", -1, K::Label, "1609", F::Name}, {"lblUnit", -1, K::Label, "200", F::NameSize},
          {"optSelect", 0, K::Option, "1610", F::Name},     {"optSelect", 1, K::Option, "1611", F::Name},
          {"optSelect", 2, K::Option, "1614", F::Name},     {"optTeach", 0, K::Option, "1615", F::Name},
          {"optTeach", 1, K::Option, "1616", F::Name},      {"optTeach", 2, K::Option, "1617", F::Name},
          {"txtValue", -1, K::TextBox, "-", F::Name}}},
        {"frmCfgSub",
         {{"window", -1, K::Label, "-", F::Name},
          {"cmdImport", -1, K::Button, "1151", F::NameSmaller},
          {"cmdExport", -1, K::Button, "1152", F::NameSmaller}}},
        {"frmBankNameChange",
         {{"window", -1, K::Label, "15500", F::NameSize}, {"txtBankName", -1, K::TextBox, "", F::NameSize},
          {"cmdOK", -1, K::Button, "15501", F::NameSize}, {"cmdCancel", -1, K::Button, "15502", F::NameSize}}},
        {"frmCfgBank",
         {{"window", -1, K::Label, "", F::NameSize},            {"lblBankGroup", -1, K::Label, "13501", F::NameSize},
          {"lblBankGroupName", -1, K::Label, "", F::NameSize},  {"cmdChangeName", 0, K::Button, "13503", F::NameSize},
          {"cmdChangeName", 1, K::Button, "13504", F::NameSize}, {"lblBank", -1, K::Label, "13505", F::NameSize},
          {"lblBankNo", -1, K::Label, "13506", F::NameSize},     {"cboBank", -1, K::Combo, "-", F::NameSize},
          {"cmdImport", -1, K::Button, "13508", F::NameSize},    {"cmdExport", -1, K::Button, "13509", F::NameSize},
          {"Command1", -1, K::Button, "13510", F::NameSize},     {"lblBankChange", -1, K::Label, "13517", F::NameSize},
          {"lblSyoriTimes", -1, K::Label, "", F::NameSize},      {"Label3", -1, K::Label, "-", F::NameSize}}},
        {"frmDialogDouble",
         {{"window", -1, K::Label, "-", F::Name},              {"Label1", -1, K::Label, "1401", F::NameSize},
          {"Label2", -1, K::Label, "1402", F::NameSize},        {"Label4", -1, K::Label, "1403", F::NameSize},
          {"Label6", -1, K::Label, "1404", F::NameSize},        {"cmbClose", -1, K::Button, "202", F::NameSize},
          {"cmbOk", -1, K::Button, "201", F::NameSize},         {"cmdTeach", -1, K::Button, "1602", F::NameSize},
          {"lblMax", -1, K::Label, "-", F::NameSize},           {"lblMin", -1, K::Label, "-", F::NameSize},
          {"lblTarget", 0, K::Label, "1411", F::NameSize},      {"lblTarget", 1, K::Label, "1413", F::NameSize},
          {"txtValue", 0, K::TextBox, "-", F::NameSize},        {"txtValue", 1, K::TextBox, "-", F::NameSize}}},
        {"frmIFUSetting",
         {{"window", -1, K::Label, "2106", F::Name},             {"fraComposition", -1, K::Frame, "2713", F::NameSize},
          {"fraWindControl", -1, K::Frame, "2714", F::NameSize}, {"optWindControl", 0, K::Option, "2715", F::NameSize},
          {"optWindControl", 1, K::Option, "2716", F::NameSize}, {"lblAPS", -1, K::Label, "2718", F::NameSize},
          {"lblACU", -1, K::Label, "2719", F::NameSize},         {"fraDetails", -1, K::Frame, "2717", F::NameSize},
          {"lblCalc", -1, K::Label, "2720", F::NameSize},        {"lblFBType", -1, K::Label, "2721", F::NameSize},
          {"lblFBCycle", -1, K::Label, "2722", F::NameSize},     {"txtFBCycle", -1, K::TextBox, "", F::NameSize},
          {"lblFBCycleU", -1, K::Label, "2723", F::NameSize},    {"lblTargetClass", -1, K::Label, "2724", F::NameSize},
          {"lblLPWind", -1, K::Label, "2725", F::NameSize},      {"lblHPWind", -1, K::Label, "2726", F::NameSize},
          {"lblHPTime", -1, K::Label, "2727", F::NameSize},      {"txtHPTime", -1, K::TextBox, "", F::NameSize},
          {"lblHPTimeU", -1, K::Label, "2728", F::NameSize},     {"cmdInitialize", -1, K::Button, "2712", F::NameSize},
          {"cmdOK", -1, K::Button, "2708", F::NameSize},         {"cmdCancel", -1, K::Button, "2709", F::NameSize},
          {"cmdLoad", -1, K::Button, "2710", F::NameSize},       {"cmdSave", -1, K::Button, "2711", F::NameSize}}},
    };
    return cases;
}

// The graph screen's windows.
const std::vector<WindowCase>& graphWindows()
{
    static const std::vector<WindowCase> cases = {
        {"frmGrp_A",
         {{"window", -1, K::Label, "2102+'_3'", F::Name},       {"cmdStart", -1, K::Button, "1702", F::NameSize},
          {"lblDragPoint", 0, K::Label, "1703", F::Name},       {"lblDragPoint", 4, K::Label, "1707", F::Name},
          {"lblOnOff", 0, K::Label, "1709", F::NameSize},       {"lblOnOff", 3, K::Label, "1712", F::NameSize},
          {"lblCH", 0, K::Label, "11556", F::NameSize},         {"lblCH", 4, K::Label, "11560", F::NameSize},
          {"lblDragLength", 3, K::Label, "1706", F::Name},      {"lblDragLength", 4, K::Label, "1707", F::Name},
          {"cmdWaveClr", -1, K::Button, "1729", F::NameSize}},
         2},
        {"frmGrpSensor",
         {{"window", -1, K::Label, "11801", F::Name},         {"lblWidth", -1, K::Label, "-", F::Name},
          {"lblWidthT", -1, K::Label, "1826", F::Name},        {"cmdStart", -1, K::Button, "1702", F::NameSize},
          {"cmdGraphOption", -1, K::Button, "11802", F::NameSize}, {"lblSamplePosT", -1, K::Label, "1833", F::NameSize}}},
        {"frmGrpSetting",
         {{"window", -1, K::Label, "1722", F::Name},           {"lblHeightT", -1, K::Label, "1815", F::Name},
          {"lblHeight", -1, K::Label, "-", F::Name},            {"lblOffsetT", -1, K::Label, "1823", F::Name},
          {"lbl_Offset", -1, K::Label, "-", F::Name},           {"lblWaveoffset", -1, K::Label, "-", F::Name},
          {"cmd_Offset", -1, K::Button, "1962", F::NameSize},   {"cmd_WaveOffset", -1, K::Button, "1962", F::NameSize},
          {"lblOffsetmm", 0, K::Label, "200", F::NameSize},     {"cmdDefault", -1, K::Button, "1725", F::NameSize},
          {"cmdMesureScale", -1, K::Button, "1726", F::NameSmaller}, {"lblObjectWave", -1, K::Label, "1727", F::Name},
          {"cmbWave", -1, K::Combo, "-", F::Name},              {"lblOffset", -1, K::Label, "1728", F::Name},
          {"Frame1", -1, K::Frame, "1810", F::Name},            {"cmdInput", 3, K::Button, "1808", F::NameSmaller},
          {"cmdInput", 4, K::Button, "1809", F::NameSmaller},   {"lblValue", 3, K::Label, "-", F::NameSize},
          {"lblValue", 4, K::Label, "-", F::NameSize},          {"lblCursorms", 0, K::Label, "-", F::NameSize},
          {"lblCursorms", 1, K::Label, "-", F::NameSize},       {"chkUrahyouji", -1, K::Check, "1801", F::Name},
          {"lblUnit", -1, K::Label, "1572", F::NameSize}}},
        {"frmGrpSub",
         {{"cmdHakeiHozon", -1, K::Button, "623", F::NameSmaller}, {"cmdHakeiYobi", -1, K::Button, "621", F::NameSmaller}}},
        {"frmGrpCursor", {{"window", -1, K::Label, "11901", F::NameSize}, {"grdCursor", -1, K::Grid, "-", F::NameSize}}},
        {"frmGrpScale", {{"window", -1, K::Label, "11951", F::NameSize}, {"grdScale", -1, K::Grid, "-", F::NameSize}}},
        {"frmGrpOption",
         {{"window", -1, K::Label, "11701", F::NameSize},          {"frmDrawPattern", -1, K::Frame, "11702", F::NameSize},
          {"fraParticleType", -1, K::Frame, "11717", F::NameSize}, {"fraGraphType", -1, K::Frame, "11714", F::NameSize},
          {"frmWaveDrawTarget", -1, K::Frame, "11703", F::NameSize}, {"optDrawPattern", 0, K::Option, "11704", F::NameSize},
          {"optDrawPattern", 1, K::Option, "11705", F::NameSize},  {"optDrawTarget", 0, K::Option, "11708", F::NameSize},
          {"optDrawTarget", 1, K::Option, "11709", F::NameSize},   {"optParticleType", 0, K::Option, "11718", F::NameSize},
          {"optParticleType", 1, K::Option, "11719", F::NameSize}, {"optParticleType", 2, K::Option, "11720", F::NameSize},
          {"optGraphType", 0, K::Option, "11715", F::NameSize},    {"optGraphType", 1, K::Option, "11716", F::NameSize},
          {"lblOutNo", -1, K::Label, "11707", F::NameSize},        {"cmbOutNo", -1, K::Combo, "-", F::NameSize},
          {"cmdSet", -1, K::Button, "11710", F::NameSize},         {"cmdReset", -1, K::Button, "11711", F::NameSize},
          {"cmdClose", -1, K::Button, "2155", F::NameSize}}},
        {"frmGrpApp",
         {{"window", -1, K::Label, "11801", F::Name},            {"lblTani", -1, K::Label, "200", F::NameSize},
          {"lblHeightT", -1, K::Label, "1815", F::Name},          {"lblHeight", -1, K::Label, "-", F::Name},
          {"lblOffsetT", -1, K::Label, "1823", F::Name},          {"lbl_Offset", -1, K::Label, "-", F::Name},
          {"cmd_Offset", -1, K::Button, "1962", F::NameSize},     {"lblOffsetmm", 0, K::Label, "-", F::Name},
          {"lblValue", 0, K::Label, "-", F::NameSize},            {"lblValue", 3, K::Label, "-", F::NameSize},
          {"lblDragLengthRow", 0, K::Label, "'1'", F::Name},      {"lblDragLengthRow", 3, K::Label, "'4'", F::Name},
          {"lblDragLengthColumn", 1, K::Label, "'2'", F::Name},   {"cmdSet", -1, K::Button, "204", F::NameSize},
          {"cmdCancel", -1, K::Button, "2155", F::NameSize}}},
        {"frmWaveComment",
         {{"window", -1, K::Label, "11201", F::Name},         {"cmbCancel", -1, K::Button, "202", F::Name},
          {"cmbOk", -1, K::Button, "201", F::Name},            {"lblComment", -1, K::Label, "1201+CRLF+1202", F::Name},
          {"lblQuestion", -1, K::Label, "1203", F::NameSize},  {"optComment", 0, K::Option, "1204", F::NameSize},
          {"optComment", 1, K::Option, "1205", F::NameSize},   {"txtComment", -1, K::TextBox, "-", F::Name},
          {"frmSave", -1, K::Frame, "11202", F::NameSize},     {"frmComment", -1, K::Frame, "1200", F::NameSize},
          {"optSaveTarget", 0, K::Option, "11203", F::NameSize}, {"optSaveTarget", 1, K::Option, "11204", F::NameSize}}},
    };
    return cases;
}

// The channel headers, the logging screen, the progress windows and the input dialogs.
const std::vector<WindowCase>& monitoringWindows()
{
    static const std::vector<WindowCase> cases = {
        {"frmDigConfig",
         {{"window", -1, K::Label, "11555", F::NameSize},        {"fraSelStatus", -1, K::Frame, "11590", F::NameSize},
          {"optShowStatus", 0, K::Option, "11591", F::NameSize}, {"optShowStatus", 1, K::Option, "11592", F::NameSize},
          {"cmdOk", -1, K::Button, "201", F::NameSize},          {"cmdCancel", -1, K::Button, "11711", F::NameSize},
          {"cmdClose", -1, K::Button, "2155", F::NameSize}}},
        {"frmCommon",
         {{"window", -1, K::Label, "-", F::Name},       {"Label2", -1, K::Label, "1251", F::NameSize},
          {"Label3", -1, K::Label, "1252", F::NameSize}, {"lblAllCH", -1, K::Label, "-", F::Name},
          {"Label4", -1, K::Label, "651", F::NameSize},  {"cmbAmp", -1, K::Combo, "-", F::Name},
          {"Frame2", -1, K::Frame, "1253", F::NameLarger}, {"cmbCurCH", -1, K::Combo, "-", F::NameSize}}},
        {"frmCommonOffline",
         {{"window", -1, K::Label, "-", F::Keep}, {"Label4", -1, K::Label, "651", F::NameSize},
          {"cmbAmp", -1, K::Combo, "-", F::Name}}},
        {"frmAMPSelect",
         {{"Label4", -1, K::Label, "651", F::NameSize}, {"cmbAmp", -1, K::Combo, "-", F::Name},
          {"cmdNO", -1, K::Button, "2551", F::NameSize}, {"cmdOK", -1, K::Button, "204", F::NameSize}}},
        {"frmConfirmation2", {{"window", -1, K::Label, "-", F::Name}, {"lblMsg", -1, K::Label, "1351", F::Name}}},
        {"frmLoging",
         {{"window", -1, K::Label, "2000", F::Name}, {"Label2", -1, K::Label, "2001", F::Name},
          {"lblNaiyou", -1, K::Label, "2002", F::Name}, {"lblParsent", -1, K::Label, "2003", F::Name}}},
        {"frmLog",
         {{"window", -1, K::Label, "2104", F::Name},          {"cdlLog", -1, K::Dialog, "-", F::Name},
          {"cmdInput", 1, K::Button, "1952", F::Name},         {"cmdRun", -1, K::Button, "1953", F::NameSize},
          {"cmdSave", -1, K::Button, "1954", F::NameSize},     {"fraDetail", -1, K::Frame, "1955", F::NameSize},
          {"fraLimit", -1, K::Frame, "1956", F::NameSize},     {"Label2", -1, K::Label, "1957", F::NameSize},
          {"lblLimit", 1, K::Label, "1959", F::NameSize},      {"optLimit", 1, K::Option, "1960", F::NameSize},
          {"cmbBufferDiff", -1, K::Combo, "-", F::Name},       {"fraLogDisp", -1, K::Frame, "1961", F::NameSize},
          {"lblGrpCH", -1, K::Label, "1963", F::NameSize},     {"cmbGrpCH", -1, K::Combo, "-", F::NameSize},
          {"chkWind", -1, K::Check, "1968", F::NameSize},      {"chkWindACU", -1, K::Check, "1968", F::NameSize},
          {"lblHeight", -1, K::Label, "-", F::Name},           {"cmd_Offset", -1, K::Button, "1962", F::NameSize},
          {"lblOffsetT", -1, K::Label, "1823", F::NameSize},   {"lbl_Offset", -1, K::Label, "-", F::Name},
          {"lblOffsetmm", -1, K::Label, "200", F::Name},       {"cmdSelectOut", -1, K::Button, "1965", F::NameSize},
          {"fraMeas", -1, K::Frame, "1969", F::NameSize},      {"chkMeas", 0, K::Check, "1970", F::NameSize},
          {"chkMeas", 1, K::Check, "1971", F::NameSize},       {"chkMeas", 2, K::Check, "1972", F::NameSize},
          {"lblUnit", -1, K::Label, "1966", F::NameSize}}},
        {"frmOutSelect",
         {{"window", -1, K::Label, "15000", F::Keep}, {"cmdOK", -1, K::Button, "15001", F::Name},
          {"cmdCancel", -1, K::Button, "15002", F::Name}}},
        {"frmDialog",
         {{"window", -1, K::Label, "-", F::Name},         {"Label1", -1, K::Label, "1401", F::NameSize},
          {"Label2", -1, K::Label, "1402", F::NameSize},   {"Label4", -1, K::Label, "1403", F::NameSize},
          {"Label6", -1, K::Label, "1404", F::NameSize},   {"cmbCancel", -1, K::Button, "202", F::Name},
          {"cmbOk", -1, K::Button, "201", F::Name},        {"lblMax", -1, K::Label, "-", F::NameSize},
          {"lblMin", -1, K::Label, "-", F::NameSize},      {"lblOffset", 0, K::Label, "1405", F::NameSize},
          {"lblOffset", 1, K::Label, "1406", F::NameSize}, {"lblOffset", 2, K::Label, "1407", F::NameSize},
          {"lblOffset", 3, K::Label, "1408", F::NameSize}, {"txtIndex", -1, K::TextBox, "-", F::NameSize},
          {"txtSetTo", -1, K::TextBox, "-", F::NameSize},  {"txtValue", -1, K::TextBox, "-", F::NameSize}}},
        {"frmDialogTime",
         {{"window", -1, K::Label, "1500", F::Name},      {"cmdCancel", -1, K::Button, "202", F::Name},
          {"cmdOK", -1, K::Button, "201", F::Name},        {"Label1", -1, K::Label, "1501", F::NameSize},
          {"Label2", -1, K::Label, "1502", F::NameSize},   {"Label3", -1, K::Label, "1503", F::NameSize},
          {"lblHani", -1, K::Label, "1504", F::NameSize},  {"lblTitle", -1, K::Label, "1505", F::NameSize},
          {"txtHour", -1, K::TextBox, "1506", F::Name},    {"txtMin", -1, K::TextBox, "1507", F::Name},
          {"txtSec", -1, K::TextBox, "1508", F::Name}}},
        {"frmDialogData",
         {{"window", -1, K::Label, "1450", F::Name},     {"cmdCancel", -1, K::Button, "202", F::Name},
          {"cmdOK", -1, K::Button, "201", F::Name},       {"lblHani", -1, K::Label, "-", F::NameSize},
          {"lblTitle", -1, K::Label, "1451", F::NameSize}, {"txtData", -1, K::TextBox, "-", F::Name}}},
    };
    return cases;
}

TEST_P(WindowTextRows, SettingsSideWindowsAndDialogs)
{
    for (const WindowCase& c : settingsSideWindows())
        check(c);
}

TEST_P(WindowTextRows, GraphWindows)
{
    for (const WindowCase& c : graphWindows())
        check(c);
}

TEST_P(WindowTextRows, MonitoringAndInputWindows)
{
    for (const WindowCase& c : monitoringWindows())
        check(c);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextRows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
