// The text routines of the side windows and dialogs of the settings screen, of the graph
// windows and of the monitoring and input windows, row by row on the program's own
// windows: which text lands on which control, and which font (name, size, one point
// less or two more) each control gets. Before the routine runs, every control of a row
// is given a layout text and font, so that a row the routine does not reach shows them
// still (a text box keeps the value its window gave it: the windows check their boxes'
// values when a list the routine fills selects its entry); a control a row names that
// its window lacks is a fault of its own.
#include "test_support/plain_link.h"
#include "test_support/main_window_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "link/amplifier.h"
#include "app/cross_screen_hooks.h"
#include "app/tests/program_screens_of_test.h"
#include "link/system_image.h"
#include "frame/config/app_config.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "frame/shell/progress_window.h"
#include "platform/controls/form.h"
#include "settings_screen/bank_name_dialog.h"
#include "texts/form_texts.h"
#include "wizards/scaling_windows.h"
#include "test_support/program_graph_model.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace mainwin_test;

namespace {

// Marker text written into each marked control before the routine runs. A row whose text is "-"
// expects this marker afterwards, which is how a control the routine leaves alone is told apart
// from one it set to a language text.
const QString kLayoutText = QStringLiteral("layout");
// Marker font family. SetUp asserts that the language's font name differs from it, so a Keep row
// (family still this one) and a Name row (family equal to gStrFontName) cannot both pass by
// accident.
const QString kLayoutFamily = QStringLiteral("Layout Face");
// Marker point size. Keep and Name rows expect it unchanged, since a Name row only changes the
// family. If gIntFontSize were 9, a NameSize row would expect 9, NameSmaller 8, NameLarger 11, and
// Name would still expect 20.
constexpr int kLayoutSize = 20;

// Only three kinds change how check works: Dialog rows get a FontName property instead of a widget
// font, and Combo and Grid rows have their text neither marked nor checked. For all other kinds,
// which text is read (label text, button text, group box title, line edit text, caption) depends
// on the control's Qt class, not on the kind.
enum class Kind { Label, Button, Option, Check, Frame, TextBox, Combo, Grid, Dialog };

// The font a row gives: none, N, N S, N S-1, N S+2.
enum class Font { Keep, Name, NameSize, NameSmaller, NameLarger };

// One row of a routine's table. text: "-" leaves the layout text, "" empties it, a
// number is that language text, "a+b" joins, CRLF is a line break, 'x' a literal, UNIT3
// the third entry of the configuration's unit list.
struct Row {
    const char* control;   // "window" for the window's own caption and font
    int index;             // -1: not an array element
    // Decides only the Dialog, Combo and Grid handling described at Kind; a wrong kind on any
    // other row changes nothing in check.
    Kind kind;
    const char* text;
    Font font;
};

// One window and the rows its routine is checked against. A graphNumber of 0 or more sends check
// to subSetFormTexts_frmGrp_A with that number and makes realWindow ask the registry for
// "name#number", for example "frmGrp_A#2".
struct WindowCase {
    // Used both to find or make the window and as the name passed to subSetFormTexts.
    const char* window;
    std::vector<Row> rows;
    int graphNumber = -1;   // a graph window: its number (the routine takes it)
};

// Splits the row text on '+' and joins the parts in order. "'50'+662" gives "50" followed by
// language text 662, and "1201+CRLF+1202" gives text 1201, a line break, then text 1202. Because
// splitting comes first, a literal part cannot itself contain '+'.
QString expectedText(const QString& idText)
{
    QString out;
    for (const QString& part : idText.split(QLatin1Char('+'))) {
        // UNIT3 reads index 2 of the configuration's unit list; QList::value gives an empty string
        // when the list has fewer than three entries.
        if (part == QLatin1String("UNIT3"))
            out += gTypAppConfig.strUnit.value(2);
        else if (part == QLatin1String("CRLF"))
            out += QStringLiteral("\r\n");
        else if (part.startsWith(QLatin1Char('\'')))
            out += part.mid(1, part.size() - 2);
        else
            out += fncFenwickLoadResString(part.toLong());
    }
    return out;
}

// The control of a window by its name (control names ignore case, as the window-control
// layer has them), an array element by its index.
QObject* controlOf(QWidget* window, const QString& name, int index)
{
    // Array elements may be found in two ways: by an object name that carries the index, such as
    // "optSelect(2)", or by the plain name together with an "Index" property equal to the row's
    // index.
    const QString element = QStringLiteral("%1(%2)").arg(name).arg(index);
    auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // findChildren searches recursively, so controls inside frames and group boxes are found too;
    // the first match in that order wins.
    for (QObject* o : window->findChildren<QObject*>()) {
        // With no index only the plain name is compared, so a control that also has an Index
        // property can still match a row whose index is -1.
        if (index < 0 && same(o->objectName(), name))
            return o;
        if (index >= 0 && (same(o->objectName(), element) ||
                           (same(o->objectName(), name) && o->property("Index").isValid() && o->property("Index").toInt() == index)))
            return o;
    }
    // No match gives nullptr; check then records a failure for that row and carries on with the
    // rest.
    return nullptr;
}

// The order of the casts matters. QAbstractButton covers push, option and check buttons alike, and
// a ctl::Form that is not a top-level window still reports its caption. Any other control returns
// the marker, but check never asks for the text of Combo or Grid rows.
QString rowText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* f = qobject_cast<const QGroupBox*>(w))
        return f->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (w->isWindow() || qobject_cast<const ctl::Form*>(w))
        return w->windowTitle();
    return kLayoutText;
}

// Has no QLineEdit branch, so text boxes keep whatever value they hold; check records that value
// in boxTexts and compares "-" rows on boxes against it.
void setLayoutText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(kLayoutText);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(kLayoutText);
    else if (auto* f = qobject_cast<QGroupBox*>(w))
        f->setTitle(kLayoutText);
    else if (w->isWindow() || qobject_cast<ctl::Form*>(w))
        w->setWindowTitle(kLayoutText);
}

// A function-local static, made on first use and shared for the rest of the process. All scaling
// wizard windows are built over this link, and check passes this same link's image to
// subSetFormTexts for every window that is not a graph window.
testsupport::PlainLink& rowWizardLink()
{
    static testsupport::PlainLink link;
    return link;
}

// One host shared by every scaling wizard window made here, built the first time a wizard window
// is made.
wiz::ScalingHost& rowWizardHost()
{
    static wiz::ScalingHost host;
    return host;
}

// One measuring session shared by frmScaling1 and frmScaling2.
wiz::MeasureSession& rowMeasureSession()
{
    static wiz::MeasureSession session;
    return session;
}

// The dialogs and windows their screens open themselves, made on their own; the others
// come from the screen registry.
const std::map<QString, std::function<QWidget*()>>& ownWindowMakers()
{
    // Makers for windows that are not in the screen registry. realWindow uses them only after the
    // frmGrpApp case and the registry lookup, so a name listed both here and in the registry comes
    // from the registry. Each call makes a new window, owned by the fixture's made list, while the
    // statics inside the lambdas are made once and last for the whole process.
    static const std::map<QString, std::function<QWidget*()>> windows = {
        {QStringLiteral("frmLoging"), [] { return new FrmLoging; }},
        {QStringLiteral("frmDigConfig"), [] { return new FrmDigConfig; }},
        {QStringLiteral("frmOutSelect"),
         [] {
             static QString list;
             static testsupport::PlainLink link;   // no line open: the window is only made here
             return new FrmOutSelect(list, link.amp().image());
         }},
        {QStringLiteral("frmConfirmation2"), [] { return new FrmConfirmation2; }},
        {QStringLiteral("frmDialog"), [] {
             // Neither the graph nor the logging screen: their services do nothing.
             static mon::MonitoringServices none;
             static testsupport::PlainLink link;   // no line open: the window is only made here
             return new FrmDialog(none.graph(), none.logging(), link.amp().image());
         }},
        {QStringLiteral("frmDialogTime"), [] { return new FrmDialogTime; }},
        {QStringLiteral("frmGrpOption"), [] {
             // The program's host and graph screen, beside services of its own: no other
             // screen to reach.
             static mon::MonitoringServices none;
             // The graph host is built over the do-nothing services declared just above.
             static startup::GraphHostWithBanks host(none);
             static testsupport::PlainLink link;   // no line open: the window is only made here
             static mon::GraphModel graphModel;
             // The graph screen gets the same amplifier for both of its amplifier parameters.
             static mon::GraphScreen graph(graphModel, host, none, link.amp(), link.amp());
             // The close callback captures nothing: graph is a static local, so the lambda can
             // reach it without capturing it, and calling it runs SetOptionData on that one graph
             // screen.
             return new FrmGrpOption(graphModel, link.amp().image(), [] { graph.SetOptionData(); });
         }},
        {QStringLiteral("frmWaveComment"), [] { return new FrmWaveComment(testsupport::programGraphModel()); }},
        {QStringLiteral("frmBankNameChange"), [] { return new FrmBankNameChange; }},
        // The scaling wizard's windows over a line of their own that was never opened.
        {QStringLiteral("frmScaling"), [] { return new wiz::FrmScaling(rowWizardLink().amp(), rowWizardHost()); }},
        {QStringLiteral("frmScalingSub"), [] { return new wiz::FrmScalingSub(rowWizardLink().amp(), rowWizardHost()); }},
        {QStringLiteral("frmScaling1"),
         [] {
             // The same amplifier is passed for both amplifier parameters, here and in
             // frmScaling2.
             lnk::Amplifier& amp = rowWizardLink().amp();
             return new wiz::FrmScaling1(amp, amp, rowMeasureSession(), rowWizardHost());
         }},
        {QStringLiteral("frmScaling2"),
         [] {
             lnk::Amplifier& amp = rowWizardLink().amp();
             return new wiz::FrmScaling2(amp, amp, rowMeasureSession(), rowWizardHost());
         }},
        {QStringLiteral("frmScaling3"), [] { return new wiz::FrmScaling3(rowWizardLink().amp(), rowWizardHost()); }},
        {QStringLiteral("frmScalingDialog"),
         [] {
             // Built from the wizard link's parameter image, like the other wizard windows, so it
             // reads the same link that check passes to subSetFormTexts.
             return new wiz::FrmScalingDialog(rowWizardLink().amp().image().gTypParamImage, wiz::ValueTarget::FirstPoint,
                                              QStringLiteral("layout"), QString());
         }},
    };
    return windows;
}

// The bool parameter picks the language: true loads English, false Japanese. Every test runs all
// the cases of its table under both languages.
class WindowTextRows : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The four files are copied before the base SetUp runs, so they are already in the program
        // folder by the time the base setup and the language and configuration loads below run. A
        // failed copy is fatal to SetUp, so the test body is skipped.
        for (const char* file : {"LabelENG.ini", "LabelJPN.ini", "AppConfigENG.ini", "AppConfigJPN.ini"}) {
            const QString name = QString::fromLatin1(file);
            ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/dist/files/") + name,
                                    programDir.path() + QLatin1Char('/') + name))
                << file;
        }
        MainWindowFixture::SetUp();
        // The language globals are set to match the loaded language, so the label file name comes
        // out as, for example, "LabelENG.ini" in the English run.
        const bool english = GetParam();
        ASSERT_TRUE(loadLanguage(english));
        gLngEnglish = english ? 1 : 0;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gStrLabelFile = QStringLiteral("Label") + gStrLangCode + QStringLiteral(".ini");
        // The font every non-Keep row expects. It comes from language text 100, so it can differ
        // between the two runs.
        gStrFontName = fncFenwickLoadResString(100);
        ASSERT_NE(gStrFontName, kLayoutFamily);
        // Reads the configuration file with the same language code, for example AppConfigJPN.ini
        // in the Japanese run; a zero return fails SetUp.
        ASSERT_NE(fnkReadAppConfigIni(QStringLiteral("AppConfig") + gStrLangCode + QStringLiteral(".ini")), 0);
        amp().image().gDblChCount = 1;
        gStrDelimit = QStringLiteral(",");
    }
    // Registers the program's screens over the fixture's amplifier, so shell::screenRegistry can
    // hand out their windows in realWindow.
    void registerScreens() override { program.registerOver(amp()); }
    // Also supplies the monitoring graph that the frmGrpApp viewer is taken from.
    apptest::ProgramScreensOfTest program;

    // The program's window of the case, loaded as its screen loads it.
    QWidget* realWindow(const WindowCase& c)
    {
        // Looks in this order: the one-shot viewer for frmGrpApp, then the screen registry, then
        // ownWindowMakers. A name found in none of them gives nullptr, which check reports as a
        // missing window.
        const QString name = QString::fromLatin1(c.window);
        const auto own = ownWindowMakers().find(name);
        QWidget* window = nullptr;
        if (name == QLatin1String("frmGrpApp")) {
            window = oneshot::viewer(program.monitoring.graph(), amp().image());   // the program keeps one viewer
        } else if (shell::screenRegistry().hasWindow(name)) {
            // A graph case asks for its numbered window, for example "frmGrp_A#2"; all other cases
            // ask by plain name.
            window = shell::screenWindow(c.graphNumber >= 0 ? QStringLiteral("%1#%2").arg(name).arg(c.graphNumber) : name);
        } else if (own != ownWindowMakers().end()) {
            // The made list owns windows made here until the fixture is destroyed, so their
            // addresses stay unique within a test. Registry windows and the viewer are not owned
            // by the fixture.
            made.emplace_back(own->second());
            window = made.back().get();
        }
        // Loading happens before check marks the controls, so any text the window sets while
        // loading is overwritten by the markers and cannot pass for the routine's output.
        if (auto* form = qobject_cast<ctl::Form*>(window))
            form->load();
        return window;
    }

    // Marks every control of the rows, runs the window's routine and checks every row.
    void check(const WindowCase& c)
    {
        // Each test loops over many windows, so the window name is attached to every failure
        // raised in this case.
        SCOPED_TRACE(c.window);
        QWidget* window = realWindow(c);
        // A fatal assertion in this helper returns from check only; the test's loop still goes on
        // to the next window.
        ASSERT_NE(window, nullptr) << "the program has no window " << c.window;
        std::vector<std::pair<const Row*, QObject*>> controls;
        for (const Row& row : c.rows) {
            // The name used in messages, for example "optSelect(2)" or "cmdSettei".
            const std::string where = std::string(row.control) + (row.index >= 0 ? "(" + std::to_string(row.index) + ")" : "");
            // A "window" row checks the window's own caption and font.
            QObject* object = QString::fromLatin1(row.control) == QLatin1String("window")
                                  ? window
                                  : controlOf(window, QString::fromLatin1(row.control), row.index);
            if (!object) {
                // The failure is non-fatal, so the remaining rows are still marked and checked;
                // this row is left out of the check pass.
                ADD_FAILURE() << c.window << " has no control " << where << " for its routine to set";
                continue;
            }
            // A Dialog row gets only a FontName property set to the marker family; no widget cast
            // is done.
            if (row.kind == Kind::Dialog) {
                object->setProperty("FontName", kLayoutFamily);
            } else {
                auto* w = qobject_cast<QWidget*>(object);
                ASSERT_NE(w, nullptr) << where;
                // Combo and Grid rows keep their contents; only their font is marked.
                if (row.kind != Kind::Combo && row.kind != Kind::Grid)
                    setLayoutText(w);
                // Every non-Dialog row gets the marker font, Keep rows included, so the check pass
                // can tell whether the routine touched the font at all.
                w->setFont(QFont(kLayoutFamily, kLayoutSize));
            }
            // The row pointer points into the static case table, so it stays valid for the check
            // pass below.
            controls.push_back({&row, object});
            // The value is recorded after marking, which leaves line edits as they were, so a "-"
            // row on a box expects the same value afterwards.
            if (auto* box = qobject_cast<QLineEdit*>(object))
                boxTexts[box] = box->text();
        }
        // The routine must not show any message box. The streamed message reads the last shown box
        // only when the counts differ, because gtest evaluates the message only on failure.
        const qsizetype boxesBefore = boxes.shown().size();
        // Graph windows get the numbered routine with their number narrowed to int16_t; every
        // other window goes through subSetFormTexts with its name and the wizard link's image.
        if (c.graphNumber >= 0)
            subSetFormTexts_frmGrp_A(amp().image(), static_cast<int16_t>(c.graphNumber));
        else
            subSetFormTexts(QString::fromLatin1(c.window), rowWizardLink().amp().image());
        EXPECT_EQ(boxes.shown().size(), boxesBefore) << boxes.shown().last().text.toStdString();
        // Only rows whose controls were found and marked are checked.
        for (const auto& [row, object] : controls) {
            const std::string where = std::string(row->control) + (row->index >= 0 ? "(" + std::to_string(row->index) + ")" : "");
            if (row->kind == Kind::Dialog) {
                EXPECT_EQ(object->property("FontName").toString().toStdString(), gStrFontName.toStdString()) << where;
                continue;
            }
            // Non-Dialog rows were checked to be widgets when they were marked, which is why a
            // static_cast is used here.
            auto* w = static_cast<QWidget*>(object);
            const QString idText = QString::fromUtf8(row->text);
            if (row->kind != Kind::Combo && row->kind != Kind::Grid) {
                // An empty row text expects an empty string, and any other text expects what
                // expectedText builds from it. For frmGrp_A, "2102+'_3'" expects language text
                // 2102 followed by "_3".
                if (idText != QLatin1String("-")) {
                    EXPECT_EQ(rowText(w).toStdString(), (idText.isEmpty() ? QString() : expectedText(idText)).toStdString()) << where;
                } else {
                    // A "-" row on a text box expects the value recorded before the routine ran;
                    // on any other control it expects the marker text.
                    const auto* box = qobject_cast<const QLineEdit*>(w);
                    EXPECT_EQ(rowText(w).toStdString(), (box ? boxTexts[box] : kLayoutText).toStdString())
                        << where << ": the routine leaves its text";
                }
            }
            const QFont font = w->font();
            // Keep rows expect the marker family; every other font value expects the language's
            // font name.
            EXPECT_EQ(font.family().toStdString(), (row->font == Font::Keep ? kLayoutFamily : gStrFontName).toStdString()) << where;
            // Keep and Name leave the marker size of 20; the other values follow gIntFontSize, for
            // example 9 gives 9, 8 or 11.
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

    // Owns the windows made from ownWindowMakers; they are destroyed with the fixture at the end
    // of each test.
    std::vector<std::unique_ptr<QWidget>> made;
    // Keyed by box address and filled during marking; the check pass reads it only for "-" rows on
    // text boxes.
    std::map<const QLineEdit*, QString> boxTexts;
};

using K = Kind;
using F = Font;

// The settings screen's side windows and dialogs.
const std::vector<WindowCase>& settingsSideWindows()
{
    // Built once and then reused by both language runs. In frmCfgBank the caption row is "", so
    // that run expects an empty caption, while the "-" rows such as lblMin in frmCfgSensor expect
    // the marker to survive.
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
    // frmGrp_A is the only numbered case: it is fetched as "frmGrp_A#2" and checked through
    // subSetFormTexts_frmGrp_A with number 2. frmGrpSub has no "window" row, so its caption and
    // font are not checked.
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
         {{"window", -1, K::Label, "30415", F::Name},            {"lblTani", -1, K::Label, "200", F::NameSize},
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
    // In frmCommonOffline and frmOutSelect the caption row is Keep, so their caption font must
    // still carry the marker family and size after the routine, while their other rows expect the
    // language's font.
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
        {"frmConfirmation2", {{"window", -1, K::Label, "-", F::Name}, {"lblMsg", -1, K::Label, "1351", F::Name}}},
        {"frmLoging",
         {{"window", -1, K::Label, "2000", F::Name}, {"Label2", -1, K::Label, "2001", F::Name},
          {"lblNaiyou", -1, K::Label, "2002", F::Name}, {"lblParsent", -1, K::Label, "2003", F::Name}}},
        // The routine writes text 200 into lblOffsetmm, then selects the third unit of
        // CmbUnit, whose choice shows that unit there.
        {"frmLog",
         {{"window", -1, K::Label, "2104", F::Name},
          {"cmdInput", 1, K::Button, "1952", F::Name},         {"cmdRun", -1, K::Button, "1953", F::NameSize},
          {"cmdSave", -1, K::Button, "1954", F::NameSize},     {"fraDetail", -1, K::Frame, "1955", F::NameSize},
          {"fraLimit", -1, K::Frame, "1956", F::NameSize},     {"Label2", -1, K::Label, "1957", F::NameSize},
          {"lblLimit", 1, K::Label, "1959", F::NameSize},      {"optLimit", 1, K::Option, "1960", F::NameSize},
          {"cmbBufferDiff", -1, K::Combo, "-", F::Name},       {"fraLogDisp", -1, K::Frame, "1961", F::NameSize},
          {"lblGrpCH", -1, K::Label, "1963", F::NameSize},     {"cmbGrpCH", -1, K::Combo, "-", F::NameSize},
          {"chkWind", -1, K::Check, "1968", F::NameSize},      {"chkWindACU", -1, K::Check, "1968", F::NameSize},
          {"lblHeight", -1, K::Label, "-", F::Name},           {"cmd_Offset", -1, K::Button, "1962", F::NameSize},
          {"lblOffsetT", -1, K::Label, "1823", F::NameSize},   {"lbl_Offset", -1, K::Label, "-", F::Name},
          {"lblOffsetmm", -1, K::Label, "UNIT3", F::Name},     {"cmdSelectOut", -1, K::Button, "1965", F::NameSize},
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
    };
    return cases;
}

// The adjustment wizards' windows.
const std::vector<WindowCase>& wizardWindows()
{
    // Rows such as cmdDistance "'0'+662" expect the literal "0" directly followed by language text
    // 662, and the same for 50 and 100.
    static const std::vector<WindowCase> cases = {
        {"frmMonitor",
         {{"window", -1, K::Label, "2150", F::Name},             {"cmdCancel", -1, K::Button, "202", F::Name},
          {"cmdSetMaxOutput", -1, K::Button, "2151", F::Name},   {"cmdSettei", -1, K::Button, "2152", F::Name},
          {"cmdSetVolt", -1, K::Button, "2153", F::Name},        {"cmdSetVolt0", -1, K::Button, "2154", F::Name},
          {"cmdTojiru", -1, K::Button, "2155", F::Name},         {"Frame1", -1, K::Frame, "2156", F::NameSize},
          {"Frame2", -1, K::Frame, "2157", F::NameSize},         {"grdSettei", -1, K::Grid, "-", F::NameSize},
          {"lbl", 0, K::Label, "2158", F::NameSize},             {"lbl", 1, K::Label, "2159", F::NameSize},
          {"lblHyouji", 0, K::Label, "2160", F::NameSize},       {"lblHyouji", 1, K::Label, "2161", F::NameSize},
          {"lblHyoujimm", 0, K::Label, "200", F::NameSize},      {"lblHyoujimm", 1, K::Label, "200", F::NameSize},
          {"lblNyuuryoku", -1, K::Label, "2162", F::Name},       {"lblSyutsuryoku", 0, K::Label, "2163", F::NameSize},
          {"lblSyutsuryoku", 1, K::Label, "2164", F::NameSize},  {"optSyutsuryoku", 0, K::Option, "2165", F::NameSize},
          {"optSyutsuryoku", 1, K::Option, "2166", F::NameSize}, {"txtHyouji", 0, K::TextBox, "-", F::Name},
          {"txtHyouji", 1, K::TextBox, "-", F::Name},            {"txtSyutsuryoku", 0, K::TextBox, "-", F::Name},
          {"txtSyutsuryoku", 1, K::TextBox, "-", F::Name}}},
        {"frmRiniaMode",
         {{"window", -1, K::Label, "686", F::Name},        {"lblDisp", 0, K::Label, "654", F::NameSize},
          {"lblDisp", 1, K::Label, "655", F::NameSize},     {"lblDisp", 2, K::Label, "674", F::NameSize},
          {"lblDisp", 3, K::Label, "674", F::NameSize},     {"cmdCancel", -1, K::Button, "202", F::Name},
          {"cmdOk", -1, K::Button, "201", F::Name},         {"txtStanderd", 0, K::TextBox, "-", F::Name},
          {"txtStanderd", 1, K::TextBox, "-", F::Name},     {"txtChange", 0, K::TextBox, "-", F::Name},
          {"txtChange", 1, K::TextBox, "-", F::Name},       {"cmdOut", 0, K::Button, "1002", F::Name},
          {"cmdOut", 1, K::Button, "1002", F::Name}}},
        {"frmRiniaProof",
         {{"window", -1, K::Label, "659", F::Name},              {"frmMaterial", -1, K::Frame, "695", F::Name},
          {"optMaterial", 0, K::Option, "696", F::NameSize},      {"optMaterial", 1, K::Option, "697", F::NameSize},
          {"optMaterial", 2, K::Option, "698", F::NameSize},      {"frmDisp", -1, K::Frame, "667", F::Name},
          {"lblDisp", 2, K::Label, "661", F::NameSize},           {"lblDisp", 3, K::Label, "-", F::NameSize},
          {"cmdDistance", 0, K::Button, "'0'+662", F::NameSize},  {"cmdDistance", 1, K::Button, "'50'+662", F::NameSize},
          {"cmdDistance", 2, K::Button, "'100'+662", F::NameSize}, {"lblDistance", 0, K::Label, "668", F::NameSize},
          {"lblDistance", 1, K::Label, "668", F::NameSize},       {"lblDistance", 2, K::Label, "668", F::NameSize},
          {"cmdCancel", -1, K::Button, "202", F::Name},           {"cmdOK", -1, K::Button, "204", F::Name}}},
        {"frmScaling",
         {{"window", -1, K::Label, "2200", F::Name},         {"cmdJikkou", -1, K::Button, "2201", F::NameSize},
          {"cmdTojiru", -1, K::Button, "2202", F::NameSize},  {"grdSettei", -1, K::Grid, "-", F::NameSize},
          {"lblSetumei", -1, K::Label, "2203+CRLF+2204", F::Name}, {"optScaling", 0, K::Option, "2205", F::Name},
          {"optScaling", 1, K::Option, "2206", F::Name},      {"optScaling", 2, K::Option, "2207", F::Name}}},
        {"frmScalingSub",
         {{"window", -1, K::Label, "2450", F::Name},             {"cmdJikkou", -1, K::Button, "2451", F::NameSize},
          {"cmdModoru", -1, K::Button, "2452", F::NameSize},      {"cmdTojiru", -1, K::Button, "2453", F::NameSize},
          {"lblSetumei", -1, K::Label, "2454+CRLF+2455", F::Name}, {"optScalingMode", 0, K::Option, "2456", F::NameSize},
          {"optScalingMode", 1, K::Option, "2457", F::NameSize},  {"optScalingMode", 2, K::Option, "2458", F::NameSize}}},
        {"frmScaling1",
         {{"window", -1, K::Label, "-", F::Name},             {"cmdInput", -1, K::Button, "2251", F::NameSize},
          {"cmdKanryou", -1, K::Button, "2252", F::NameSize},  {"cmdModoru", -1, K::Button, "2253", F::NameSize},
          {"cmdSettei2", -1, K::Button, "2254", F::Name},      {"cmdTojiru", -1, K::Button, "2255", F::Name},
          {"Label1", -1, K::Label, "2256", F::Name},           {"Label2", -1, K::Label, "2257", F::Name},
          {"Label3", -1, K::Label, "2258", F::Name},           {"Label4", -1, K::Label, "2259", F::NameSize},
          {"labelTitle", -1, K::Label, "2260", F::NameSize},   {"lbldig1mm", 0, K::Label, "200", F::Name},
          {"lbldig1mm", 1, K::Label, "200", F::Name},          {"optInverse", 0, K::Option, "2261", F::Name},
          {"optInverse", 1, K::Option, "2262", F::Name}}},
        {"frmScaling2",
         {{"window", -1, K::Label, "2300", F::Name},         {"cmdInput", -1, K::Button, "2301", F::Name},
          {"cmdJikkou", -1, K::Button, "2302", F::Name},      {"cmdTojiru", -1, K::Button, "2303", F::Name},
          {"grdSettei", -1, K::Grid, "-", F::NameSize},       {"Label1", -1, K::Label, "2304", F::Name},
          {"Label2", -1, K::Label, "2305", F::Name},          {"Label3", -1, K::Label, "2306", F::NameSize},
          {"Label4", -1, K::Label, "2307", F::NameSize},      {"Label5", -1, K::Label, "2308", F::NameSize},
          {"Label6", -1, K::Label, "2309", F::NameSize},      {"labelTitle", -1, K::Label, "2310", F::NameSize},
          {"lblA1mm", -1, K::Label, "200", F::NameSize},      {"lblB1mm", -1, K::Label, "200", F::NameSize},
          {"lbldig2mm", 0, K::Label, "200", F::Name},         {"lbldig2mm", 1, K::Label, "200", F::Name}}},
        {"frmScaling3",
         {{"window", -1, K::Label, "2350", F::Name},          {"cmdJikkou", 0, K::Button, "2351", F::Name},
          {"cmdJikkou", 1, K::Button, "2352", F::Name},        {"cmdModoru", -1, K::Button, "2353", F::Name},
          {"cmdTojiru", -1, K::Button, "2354", F::Name},       {"grdSettei", -1, K::Grid, "-", F::NameSize},
          {"Frame1", -1, K::Frame, "2355", F::NameSize},       {"Frame2", -1, K::Frame, "2356", F::NameSize},
          {"Label11", -1, K::Label, "2357", F::NameSize},      {"Label12", -1, K::Label, "2358", F::NameSize},
          {"Label14", -1, K::Label, "2359", F::NameSize},      {"Label15", -1, K::Label, "2360", F::NameSize},
          {"Label17", -1, K::Label, "2361", F::NameSize},      {"Label2", 0, K::Label, "2362", F::NameSize},
          {"Label3", -1, K::Label, "2363", F::NameSize},       {"Label4", -1, K::Label, "2364", F::NameSize},
          {"Label6", -1, K::Label, "2365", F::NameSize},       {"Label7", -1, K::Label, "2366", F::NameSize},
          {"Label8", -1, K::Label, "2367", F::NameSize},       {"Label9", -1, K::Label, "2368", F::Name},
          {"LabelA1Cmnt", -1, K::Label, "2369", F::Name},      {"LabelA2Cmnt", -1, K::Label, "2369", F::Name},
          {"LabelB1Cmnt", -1, K::Label, "2369", F::Name},      {"LabelB2Cmnt", -1, K::Label, "2369", F::Name},
          {"labelTitle", -1, K::Label, "2370", F::NameSize},   {"lblA1mm", -1, K::Label, "200", F::NameSize},
          {"lblA2mm", -1, K::Label, "200", F::NameSize},       {"lblB1mm", -1, K::Label, "200", F::NameSize},
          {"lblB2mm", -1, K::Label, "200", F::NameSize},       {"optInverse", 0, K::Option, "2371", F::Name},
          {"optInverse", 1, K::Option, "2372", F::Name}}},
        {"frmScalingDialog",
         {{"window", -1, K::Label, "-", F::Name},       {"cmbCancel", -1, K::Button, "202", F::Name},
          {"cmbOk", -1, K::Button, "201", F::Name},      {"Label1", -1, K::Label, "2401", F::Name},
          {"Label3", -1, K::Label, "2402", F::Name},     {"Label5", -1, K::Label, "2403", F::Name},
          {"txtSetTo", -1, K::TextBox, "-", F::Name},    {"txtValue", -1, K::TextBox, "-", F::Name}}},
    };
    return cases;
}

// Each table is its own test, so a failing window group does not hide the results of the others;
// inside a test every case runs even after an earlier case fails.
TEST_P(WindowTextRows, AdjustmentWizardWindows)
{
    for (const WindowCase& c : wizardWindows())
        check(c);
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

// false runs first and true second; the name generator turns each parameter into the suffix
// English or Japanese in names such as Languages/WindowTextRows.GraphWindows/English.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTextRows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
