/*
 * Builds and runs the interface unit's settings window. build() creates and places the controls in
 * twips, and bindEvents() wires each control to editor_, which holds the edit copy and the saved
 * copy, while subShowIfuArea() fills every control from the current area. Field handlers store one
 * value in the editor and recolour only that control. OK, Cancel, Load, Initialize, an area change
 * and a tab change redraw the whole area. While the window fills its own controls or loads,
 * m_blnRefreshing and loading_ make the handlers that check quiet() return at once, so filling
 * never writes back into the editor.
 */
#include "settings_screen/ifu_window.h"

#include "frame/config/app_config.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/main_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "frame/shell/window_layout.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/screen_guards.h"
#include "platform/controls/sheet.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/vb_color.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {
// The screen mode kept in gBytScreenMode while this window is the active screen; activation does
// its work only when the mode was another one.
constexpr unsigned char kModeIfu = 7;
// The screen kind under which the window's position is saved when it unloads.
constexpr int kScreenKindIfu = 7;

// Colours a control by the editor's state of its field; only combo boxes and text boxes take a
// colour, and any other widget is left as it is.
void colour(QWidget* w, int state)
{
    const uint32_t c = ifu::fnkIfuStateColor(state);
    if (auto* box = qobject_cast<ctl::ComboBox*>(w))
        box->setBackColor(c);
    else if (auto* text = qobject_cast<ctl::TextBox*>(w))
        text->setBackColor(c);
}
} // namespace

// The controls are built before the handlers are bound, since every handler refers to a control
// through its member pointer.
FrmIFUSetting::FrmIFUSetting(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow)
    : ctl::Form(QStringLiteral("frmIFUSetting"), mainWindow), editor_(amp)
{
    setCaption(QStringLiteral("IFU Setting"));
    build();
    bindEvents();
}

// optWindControl is created without a parent widget (its buttons are parented to fraWindControl),
// so the window deletes it itself.
FrmIFUSetting::~FrmIFUSetting()
{
    delete optWindControl;
}

void FrmIFUSetting::build()
{
    // The window is 617 by 515 steps of 15 twips, that is 9255 by 7725 twips.
    setWidth(617 * 15);
    setHeight(515 * 15);
    tabIFU = new ctl::TabStrip(QStringLiteral("tabIFU"), this);
    tabIFU->addTab(QStringLiteral("Area"));
    ctl::setGeometryTwips(tabIFU, 120, 120, 8900, 7200);

    fraWindControl = new ctl::Frame(QStringLiteral("fraWindControl"), QStringLiteral("Wind Control"), this);
    ctl::setGeometryTwips(fraWindControl, 240, 660, 8660, 660);
    // Index 0 (Automatic) and index 1 (Manual) are the very values the option handler stores in
    // lngWindControl.
    optWindControl = new ctl::OptionArray(QStringLiteral("optWindControl"));
    ctl::setGeometryTwips(optWindControl->add(0, QStringLiteral("Automatic"), fraWindControl), 240, 280, 2000, 300);
    ctl::setGeometryTwips(optWindControl->add(1, QStringLiteral("Manual"), fraWindControl), 2400, 280, 2000, 300);

    fraComposition = new ctl::Frame(QStringLiteral("fraComposition"), QStringLiteral("Area"), this);
    ctl::setGeometryTwips(fraComposition, 240, 1440, 4200, 4260);
    cmbArea = new ctl::ComboBox(QStringLiteral("cmbArea"), ctl::ComboBox::DropdownList, fraComposition);
    ctl::setGeometryTwips(cmbArea, 120, 300, 1800, 315);
    lblAPS = new ctl::Label(QStringLiteral("lblAPS"), QStringLiteral("APS"), fraComposition);
    ctl::setGeometryTwips(lblAPS, 120, 780, 1900, 255);
    lblACU = new ctl::Label(QStringLiteral("lblACU"), QStringLiteral("ACU"), fraComposition);
    ctl::setGeometryTwips(lblACU, 2160, 780, 1900, 255);
    spdAPS = new ctl::Sheet(QStringLiteral("spdAPS"), fraComposition);
    spdAPS->setMaxCols(1);
    spdAPS->setMaxRows(ifu::kApsRows);
    // Tall enough for ten rows of 300 twips plus 60; the ACU table below is sized for nine.
    ctl::setGeometryTwips(spdAPS, 120, 1080, 1900, 10 * 300 + 60);
    spdACU = new ctl::Sheet(QStringLiteral("spdACU"), fraComposition);
    spdACU->setMaxCols(1);
    spdACU->setMaxRows(ifu::kAcuRows);
    ctl::setGeometryTwips(spdACU, 2160, 1080, 1900, 9 * 300 + 60);
    // The area list is spoken by its frame's caption, each table by the label above it.
    ctl::nameByLabel(cmbArea, fraComposition);
    ctl::nameByLabel(spdAPS, lblAPS);
    ctl::nameByLabel(spdACU, lblACU);
    for (ctl::Sheet* sheet : {spdAPS, spdACU}) {
        // Column 0 and row 0 get zero size, which hides the header column and header row, so only
        // column 1 with its check boxes and rows 1..maxRows show.
        sheet->setColWidthTwips(0, 0);
        sheet->setColWidthTwips(1, 1800);
        sheet->setRowHeightTwips(0, 0);
        for (int row = 1; row <= sheet->maxRows(); ++row)
            sheet->setRowHeightTwips(row, 300);
    }

    fraDetails = new ctl::Frame(QStringLiteral("fraDetails"), QStringLiteral("Details"), this);
    ctl::setGeometryTwips(fraDetails, 4560, 1440, 4340, 4260);
    lblCalc = new ctl::Label(QStringLiteral("lblCalc"), QStringLiteral("Calc"), fraDetails);
    cmbCalc = new ctl::ComboBox(QStringLiteral("cmbCalc"), ctl::ComboBox::DropdownList, fraDetails);
    lblFBType = new ctl::Label(QStringLiteral("lblFBType"), QStringLiteral("FB Type"), fraDetails);
    cmbFBType = new ctl::ComboBox(QStringLiteral("cmbFBType"), ctl::ComboBox::DropdownList, fraDetails);
    lblFBCycle = new ctl::Label(QStringLiteral("lblFBCycle"), QStringLiteral("FB Cycle"), fraDetails);
    txtFBCycle = new ctl::TextBox(QStringLiteral("txtFBCycle"), fraDetails);
    lblFBCycleU = new ctl::Label(QStringLiteral("lblFBCycleU"), QStringLiteral("s"), fraDetails);
    lblTargetClass = new ctl::Label(QStringLiteral("lblTargetClass"), QStringLiteral("Class"), fraDetails);
    cmbTargetClass = new ctl::ComboBox(QStringLiteral("cmbTargetClass"), ctl::ComboBox::DropdownList, fraDetails);
    lblLPWind = new ctl::Label(QStringLiteral("lblLPWind"), QStringLiteral("Wind (Low)"), fraDetails);
    cmbLPWind = new ctl::ComboBox(QStringLiteral("cmbLPWind"), ctl::ComboBox::DropdownList, fraDetails);
    lblHPWind = new ctl::Label(QStringLiteral("lblHPWind"), QStringLiteral("Wind (High)"), fraDetails);
    cmbHPWind = new ctl::ComboBox(QStringLiteral("cmbHPWind"), ctl::ComboBox::DropdownList, fraDetails);
    lblHPTime = new ctl::Label(QStringLiteral("lblHPTime"), QStringLiteral("Time (High)"), fraDetails);
    txtHPTime = new ctl::TextBox(QStringLiteral("txtHPTime"), fraDetails);
    lblHPTimeU = new ctl::Label(QStringLiteral("lblHPTimeU"), QStringLiteral("s"), fraDetails);
    const std::pair<ctl::Label*, QWidget*> rows[] = {{lblCalc, cmbCalc},       {lblFBType, cmbFBType},
                                                     {lblFBCycle, txtFBCycle}, {lblTargetClass, cmbTargetClass},
                                                     {lblLPWind, cmbLPWind},   {lblHPWind, cmbHPWind},
                                                     {lblHPTime, txtHPTime}};
    // Each label and control pair starts 540 twips below the last one. The label sits 30 lower to
    // line up with the 315-high control, and text boxes are 900 wide while combos are 1900.
    int top = 330;
    for (const auto& [label, control] : rows) {
        ctl::nameByLabel(control, label);
        ctl::setGeometryTwips(label, 120, top + 30, 2000, 255);
        ctl::setGeometryTwips(control, 2160, top, qobject_cast<ctl::TextBox*>(control) ? 900 : 1900, 315);
        top += 540;
    }
    // The unit labels sit to the right of the 900-wide text boxes (2160 + 900 + 60 = 3120), on
    // pair 2 at 330 + 1080 + 30 = 1440 and pair 6 at 330 + 3240 + 30 = 3600.
    ctl::setGeometryTwips(lblFBCycleU, 3120, 330 + 2 * 540 + 30, 600, 255);
    ctl::setGeometryTwips(lblHPTimeU, 3120, 330 + 6 * 540 + 30, 600, 255);
    // Three characters at most; together with the key filter bound below, typing yields at most a
    // three-digit number.
    txtFBCycle->setMaxLength(3);
    txtHPTime->setMaxLength(3);

    cmdInitialize = new ctl::CommandButton(QStringLiteral("cmdInitialize"), QStringLiteral("Initialize"), this);
    cmdLoad = new ctl::CommandButton(QStringLiteral("cmdLoad"), QStringLiteral("Load"), this);
    cmdSave = new ctl::CommandButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), this);
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    ctl::setGeometryTwips(cmdInitialize, 4560, 5880, 1300, 375);
    ctl::setGeometryTwips(cmdLoad, 6060, 5880, 1300, 375);
    ctl::setGeometryTwips(cmdSave, 7560, 5880, 1300, 375);
    ctl::setGeometryTwips(cmdOK, 6060, 6600, 1300, 375);
    ctl::setGeometryTwips(cmdCancel, 7560, 6600, 1300, 375);
}

void FrmIFUSetting::bindEvents()
{
    onLoad = [this] { onFormLoad(); };
    cmbArea->onClick = [this] { areaClick(); };
    // The option's index is stored as the wind control itself: 0 Automatic, 1 Manual.
    optWindControl->onClick = [this](int index) {
        if (quiet())
            return;
        editor_.m_typIfuEdit.lngWindControl = index;
        colourWind();
    };
    cmbCalc->onClick = [this] { fieldClick(cmbCalc, ifu::Field::Calc); };
    // A new feedback type can switch the high-power time and wind on or off, so their enabling is
    // redone after the field is stored.
    cmbFBType->onClick = [this] {
        fieldClick(cmbFBType, ifu::Field::FbType);
        if (!quiet())
            enableHighPower();
    };
    cmbTargetClass->onClick = [this] { fieldClick(cmbTargetClass, ifu::Field::Class); };
    cmbLPWind->onClick = [this] { fieldClick(cmbLPWind, ifu::Field::WindLow); };
    cmbHPWind->onClick = [this] { fieldClick(cmbHPWind, ifu::Field::WindHigh); };
    txtFBCycle->onChange = [this] { textChange(txtFBCycle, ifu::Field::FbCycle); };
    txtHPTime->onChange = [this] { textChange(txtHPTime, ifu::Field::TimeHigh); };
    for (ctl::TextBox* box : {txtFBCycle, txtHPTime}) {
        // Only digits and key code 8 (backspace) pass; any other key is set to 0.
        box->onKeyPress = [](int& key) {
            if (!(key >= '0' && key <= '9') && key != 8)
                key = 0;
        };
    }
    // Rows are 1-based like intAps: row j's check box sets intAps[j] to 1 or 0, and the row colour
    // is recomputed from the new state.
    spdAPS->onButtonClicked = [this](int, int row, int) {
        if (quiet() || row < 1 || row > ifu::kApsRows)
            return;
        editor_.area().intAps[row] = spdAPS->checked(1, row) ? 1 : 0;
        spdAPS->setRowBackColor(row, ifu::fnkIfuStateColor(editor_.apsState(row)));
    };
    spdACU->onButtonClicked = [this](int, int row, int) {
        if (quiet() || row < 1 || row > ifu::kAcuRows)
            return;
        editor_.area().intAcu[row] = spdACU->checked(1, row) ? 1 : 0;
        spdACU->setRowBackColor(row, ifu::fnkIfuStateColor(editor_.acuState(row)));
    };
    // OK goes on only when both numbers pass the check, and the area is redrawn only when the
    // editor's ok() reports success.
    cmdOK->onClick = [this] {
        if (!inputPasses())
            return;
        if (editor_.ok())
            subShowIfuArea();
    };
    // Cancel stays enabled even when the area cannot be written, and it always redraws from what
    // the editor holds afterwards.
    cmdCancel->onClick = [this] {
        editor_.cancel();
        subShowIfuArea();
    };
    cmdLoad->onClick = [this] {
        // The whole set is needed: what the unit has not given yet is read first.
        const bool whole = editor_.readMissingAreas();
        // The redraw comes before the early return, so areas read in the meantime show even when a
        // read failed; a file is opened only when every area is known.
        subShowIfuArea();
        if (!whole)
            return;
        const QString path = ifu::askOpenPath();
        // An empty path ends the load with nothing changed.
        if (path.isEmpty())
            return;
        editor_.loadFile(path);
        subShowIfuArea();
    };
    cmdSave->onClick = [this] {
        const bool whole = editor_.readMissingAreas();
        subShowIfuArea();
        if (!whole)
            return;
        const QString path = ifu::askSavePath();
        if (!path.isEmpty())
            editor_.saveFile(path);
    };
    // The area is redrawn only when initialize() reports true; the button itself is enabled only
    // online (see subShowIfuArea).
    cmdInitialize->onClick = [this] {
        if (editor_.initialize())
            subShowIfuArea();
    };
    tabIFU->onClick = [this] { tabClick(); };
    onActivate = [this] {
        // Runs once per switch to this screen: if another form is the active one, or mode 7 is
        // already set, it returns at once.
        if (ctl::screenActiveForm() != this || gBytScreenMode == kModeIfu)
            return;
        // A nonzero comparison result shows the notice about imported banks not written before the
        // mode changes.
        if (fnkCompareConfig10() != 0)
            fnkMessageBox(msg::kImportedBanksNotWritten, vbInformation);
        gBytScreenMode = kModeIfu;
        // The screen is activated only while the window's state is 0.
        if (windowState() == 0)
            subActivateScreen(kModeIfu);
    };
    onDeactivate = [this] {
        // A window left above the top edge is moved back to 0 when it loses activation.
        if (windowState() == 0 && top() < 0)
            setTop(0);
    };
    onResize = [this] {
        // Only a visible window in state 0 records its geometry, so another state's size does not
        // replace the stored one.
        if (!visible() || windowState() != 0)
            return;
        gLngIfuTop = top();
        gLngIfuLeft = left();
        gLngIfuWidth = width();
        gLngIfuHeight = height();
    };
    // The position is saved under screen kind 7; the cancel argument is ignored.
    onUnload = [](int&) { fnkSaveScreenPos(kScreenKindIfu, 0); };
}

namespace {

// While the window lays itself out again after a tab change, the main window's toolbar,
// its File, Option and Help menus and the window itself take no input; the pointer is
// the hourglass. Everything is enabled again at the end, also after an error.
class InputPause {
public:
    // main_ is null when the parent is not a FrmMAIN; then only this window is disabled.
    explicit InputPause(FrmIFUSetting& window)
        : window_(window), main_(dynamic_cast<FrmMAIN*>(window.mdiParent()))
    {
        enable(false);
    }
    // Enabling again in the destructor covers every way out of the scope, including an exception.
    ~InputPause() { enable(true); }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    void enable(bool on)
    {
        if (main_) {
            if (main_->barToolbar)
                main_->barToolbar->setEnabled(on);
            for (QMenu* menu : {main_->M_FILE, main_->M_OPTION, main_->M_HELP})
                if (menu)
                    menu->menuAction()->setEnabled(on);
        }
        window_.setEnabled(on);
    }

    // Declared first, so the hourglass is set before anything is disabled and restored only after
    // everything is enabled again.
    ctl::HourglassScope pointer_;
    FrmIFUSetting& window_;
    // QPointer turns null if the main window is destroyed during the pause, so enable(true) then
    // skips it.
    QPointer<FrmMAIN> main_;
};

} // namespace

void FrmIFUSetting::tabClick()
{
    const int index = tabIFU->selectedIndex();
    // Clicking the tab already shown does nothing.
    if (index == editor_.m_lngCurTab)
        return;
    {
        // The pause ends at the inner brace, before the tab index is recorded; if the redraw
        // throws, the old index stays and input is enabled again.
        InputPause pause(*this);
        subShowIfuArea();
    }
    editor_.m_lngCurTab = index;
}

void FrmIFUSetting::onFormLoad()
{
    // loading_ keeps the handlers quiet for any event that setting the language texts raises.
    loading_ = true;
    // Area 0 is no area: subShowIfuArea raises it to 1 after the editor has loaded.
    editor_.m_intCurArea = 0;
    // The text routine also gives the window and its controls the language's font (the
    // job of subSetIfuFont).
    subSetFormTexts(QStringLiteral("frmIFUSetting"));
    loading_ = false;
    editor_.load();
    subShowIfuArea();
}

bool FrmIFUSetting::inputPasses()
{
    // The check gets both texts and whether each box itself is shown; the fault it returns names
    // the box that failed.
    const ifu::InputFault fault = ifu::IfuEditor::checkInput(txtFBCycle->text(), txtHPTime->text(),
                                                             ctl::ownVisible(txtFBCycle), ctl::ownVisible(txtHPTime));
    if (fault == ifu::InputFault::None)
        return true;
    // Pending events are handled first, and then the failing box's whole text is selected and
    // focused so that typing replaces it.
    QCoreApplication::processEvents();
    ctl::TextBox* box = fault == ifu::InputFault::FbCycle ? txtFBCycle : txtHPTime;
    box->setSelStart(0);
    box->setSelLength(static_cast<int>(box->text().size()));
    box->setFocus();
    return false;
}

void FrmIFUSetting::areaClick()
{
    if (quiet())
        return;
    // Swallows the one Click raised when the list is set back below.
    if (m_blnSkipAreaClick) {
        m_blnSkipAreaClick = false;
        return;
    }
    // Invalid input keeps the current area: the list is set back to it, and the Click that this
    // raises is skipped through m_blnSkipAreaClick.
    if (!inputPasses()) {
        // Choosing the area shown again selects nothing new: no Click to skip.
        if (cmbArea->listIndex() == editor_.m_intCurArea - 1)
            return;
        m_blnSkipAreaClick = true;
        cmbArea->setListIndex(editor_.m_intCurArea - 1);
        return;
    }
    // The area chosen is shown also when it could not be read: it then offers nothing
    // to write until a read of it succeeds.
    editor_.changeArea(cmbArea->listIndex() + 1);
    subShowIfuArea();
}

void FrmIFUSetting::fieldClick(ctl::ComboBox* box, ifu::Field field)
{
    // A list with nothing selected (index -1) stores nothing.
    if (quiet() || box->listIndex() < 0)
        return;
    editor_.setField(field, box->listIndex());
    colourField(box, field);
}

void FrmIFUSetting::textChange(ctl::TextBox* box, ifu::Field field)
{
    if (quiet())
        return;
    // The field takes the number the text begins with, so each keystroke updates the edit copy and
    // its colour.
    editor_.setField(field, ifu::IfuEditor::leadingNumber(box->text()));
    colourField(box, field);
}

void FrmIFUSetting::colourField(QWidget* control, ifu::Field field)
{
    colour(control, editor_.fieldState(field));
}

void FrmIFUSetting::colourWind()
{
    // Both option buttons take the same colour, the one for the wind control's state.
    for (int i : {0, 1})
        optWindControl->item(i)->setBackColor(ifu::fnkIfuStateColor(editor_.windState()));
}

void FrmIFUSetting::enableWriting()
{
    // What the unit did not give is neither edited nor written: its area's controls and
    // OK wait for a read that succeeds. Load and Save read the missing areas first, and
    // Cancel, which writes nothing, stays usable.
    const bool area = editor_.canWriteArea();
    // The explicit initializer_list is needed because a range-for cannot deduce one from a braced
    // list of different pointer types.
    for (QWidget* w : std::initializer_list<QWidget*>{fraWindControl, spdAPS, spdACU, fraDetails, cmdOK})
        w->setEnabled(area);
}

void FrmIFUSetting::enableHighPower()
{
    // Both high-power controls follow one flag from the editor.
    const bool on = editor_.highPowerEnabled();
    txtHPTime->setEnabled(on);
    cmbHPWind->setEnabled(on);
}

void FrmIFUSetting::subShowIfuArea()
{
    // While m_blnRefreshing is set, every handler that checks quiet() returns, so filling the
    // controls writes nothing back.
    m_blnRefreshing = true;
    // Each step on its own: a failing step is skipped and the next one runs.
    auto step = [](auto body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    // Area 0, as set at load, becomes area 1 before the area is fetched.
    if (editor_.m_intCurArea < 1)
        editor_.m_intCurArea = 1;
    const typIfuArea& a = editor_.area();
    step([&] { cmbArea->setListIndex(editor_.m_intCurArea - 1); });
    step([&] {
        optWindControl->item(editor_.m_typIfuEdit.lngWindControl)->setValue(true);
        colourWind();
    });
    step([&] {
        for (int j = 1; j <= ifu::kApsRows; ++j) {
            spdAPS->setChecked(1, j, a.intAps[j] != 0);
            // APS rows may be locked by the editor, while ACU rows below are always unlocked.
            spdAPS->setRowLocked(j, editor_.apsLocked(j));
            spdAPS->setRowBackColor(j, ifu::fnkIfuStateColor(editor_.apsState(j)));
        }
    });
    step([&] {
        for (int k = 1; k <= ifu::kAcuRows; ++k) {
            spdACU->setChecked(1, k, a.intAcu[k] != 0);
            spdACU->setRowLocked(k, false);
            spdACU->setRowBackColor(k, ifu::fnkIfuStateColor(editor_.acuState(k)));
        }
    });
    const std::pair<ctl::ComboBox*, ifu::Field> lists[] = {{cmbCalc, ifu::Field::Calc},
                                                           {cmbFBType, ifu::Field::FbType},
                                                           {cmbTargetClass, ifu::Field::Class},
                                                           {cmbLPWind, ifu::Field::WindLow},
                                                           {cmbHPWind, ifu::Field::WindHigh}};
    for (const auto& [box, field] : lists) {
        // The structured bindings are copied in by init-capture, since before C++20 they cannot be
        // captured directly.
        step([&, box = box, field = field] {
            if (box->listIndex() < 0)
                return;
            box->setListIndex(ifu::IfuEditor::fieldValue(a, field));
            colourField(box, field);
        });
    }
    step([&] {
        // Any change event that setting these texts raises stays quiet, because m_blnRefreshing is
        // still set.
        txtFBCycle->setText(plat::vbStr(int64_t{a.intFbCycle}));
        colourField(txtFBCycle, ifu::Field::FbCycle);
        txtHPTime->setText(plat::vbStr(int64_t{a.intTimeHigh}));
        colourField(txtHPTime, ifu::Field::TimeHigh);
    });
    // Initialize works only online, so the button is enabled only then.
    step([&] { cmdInitialize->setEnabled(editor_.online()); });
    step([&] { enableHighPower(); });
    step([&] { enableWriting(); });
    m_blnRefreshing = false;
}

namespace ifu {
// Gives the screen registry a new window on amp; the constructor builds its controls and binds the
// handlers.
ctl::Form* createIfuWindow(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow)
{
    return new FrmIFUSetting(amp, mainWindow);
}
} // namespace ifu
