/*
 * Runs the bank panel window: it builds its controls in twips, wires each one to
 * bank::BankPanelModel and puts the model's PanelView results on screen. A function-local QPointer
 * holds the one panel, so the free functions below can reach it without owning it, and it reads
 * nullptr again once the window is destroyed. Load lays the frame out, fills the view and clears
 * the pending flag; each later activation refreshes only when the model has set that flag again.
 * The fold button's caption (own text 3 or 4) is the only record of the fold state, and
 * frameHeightFor, nameFoldButton and fold all compare against it.
 */
#include "settings_screen/bank_panel_window.h"

#include "frame/config/label_ini.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/core/own_strings.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "lang/message_ids.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "settings_screen/bank_name_dialog.h"

#include <QPointer>

namespace {

// Own-text numbers for the fold button's caption; the caption itself is the panel's fold state.
constexpr int kOwnTextUnfolded = 3;   // the fold button while the panel is open
constexpr int kOwnTextFolded = 4;     // ... while it is folded
// Frame and window heights in twips; the load handler divides by 15 for pixels, so the open frame
// is 1640 / 15 = 109 pixels high.
constexpr int kFoldedHeight = 605;
constexpr int kOpenHeight = 1640;
constexpr int kTransferButtonTop = 1185;

// QPointer clears itself when the QObject is deleted, so a destroyed panel is never handed out.
QPointer<FrmCfgBank>& panelPointer()
{
    static QPointer<FrmCfgBank> panel;
    return panel;
}

} // namespace

// The Host is built around *this before the body runs, but the model only reaches it once
// model_.host is set at the end.
FrmCfgBank::FrmCfgBank(lnk::BankSteps& amp, ctl::MdiMainForm* mainWindow, bank::GraphRefresh* graph)
    : ctl::Form(QStringLiteral("frmCfgBank"), mainWindow), amp_(amp), host_(*this, graph)
{
    setBorderStyle(0);
    setControlBox(false);
    build();
    // Registered only after build(), so anyone who looks the panel up finds every control in
    // place.
    panelPointer() = this;

    onLoad = [this] {
        subApplyLabelIni(this);
        // Pixel geometry: the open height in twips divided by 15; applyFoldHeight then picks the
        // real height from the caption.
        Frame1->setGeometry(0, 0, Frame1->width(), kOpenHeight / 15);
        ctl::setGeometryTwips(cmdImport, 120, kTransferButtonTop, 1200, 375);
        ctl::setGeometryTwips(cmdExport, 1380, kTransferButtonTop, 1200, 375);
        // The height follows the fold button's caption as it stands once the label settings are
        // applied.
        applyFoldHeight();
        UpdateData();
        // The load already showed fresh data, so the first activation does not refresh a second
        // time.
        model_.m_fUpdatePending = false;
        // The panel has no title: a screen reader names it, and its fold button says
        // what it opens or closes.
        setAccessibleName(fncFenwickLoadResString(msg::kBankPanelName));
        // Its frame has no caption either: it is spoken as the panel.
        ctl::setEmptyAccessibleName(Frame1, accessibleName());
        nameFoldButton();
    };
    onActivate = [this] {
        // The model sets this flag when a change happened while the panel was not active.
        if (model_.m_fUpdatePending) {
            model_.m_fUpdatePending = false;
            UpdateData();
        }
        // Which side windows are raised depends on the screen mode and on whether the main display
        // is maximised.
        const bool displayMaximised = shell::formState(QStringLiteral("frmDigMain")) == ctl::kVbMaximized;
        shell::raiseWindows(bank::sideWindowsToRaise(gBytScreenMode, displayMaximised), this);
    };
    Command1->onClick = [this] { fold(); };
    cmdChangeName0->onClick = [this] {
        QString name = lblBankGroupName->caption();
        // Dialog 0 is the group name; a cancelled dialog leaves both the label and the model
        // untouched.
        if (!bank::askName(0, name))
            return;
        lblBankGroupName->setCaption(name);
        bank::BankPanelModel::renameGroup(name);
    };
    cmdChangeName1->onClick = [this] {
        const int index = cboBank->listIndex();
        // With no bank selected (index -1) there is nothing to rename.
        if (index < 0)
            return;
        QString name = cboBank->list(index);
        if (!bank::askName(1, name))
            return;
        // The entry is replaced in place, so the current selection stays as it is.
        cboBank->setList(index, name);
        bank::BankPanelModel::renameBank(index, name);
    };
    cboBank->onClick = [this] {
        // showView clears and refills this list; without the guard, its own updates would be sent
        // back as a bank change.
        if (showing_)
            return;
        // changeBank returns the view for the newly chosen bank, and it is shown at once.
        showView(model_.changeBank(amp_, cboBank->listIndex()));
    };
    // The button's caption is handed to the model's export dialog; import below does the same.
    cmdExport->onClick = [this] { model_.exportWithDialog(amp_, cmdExport->caption()); };
    cmdImport->onClick = [this] { model_.importWithDialog(amp_, cmdImport->caption()); };
    model_.host = &host_;
}

// Lets the model run the same activation step as the window, which refreshes only if an update is
// pending.
void FrmCfgBank::Host::activatePanel()
{
    // Empty until the constructor assigns the handler, so a call made earlier does nothing.
    if (window_.onActivate)
        window_.onActivate();
}

// Creates every control inside Frame1, so enablePanel's findChildren reaches them all.
void FrmCfgBank::build()
{
    // 175 pixels, written in twips.
    setWidth(175 * 15);
    Frame1 = new ctl::Frame(QStringLiteral("Frame1"), QString(), this);
    ctl::setGeometryTwips(Frame1, 0, 0, 175 * 15, kOpenHeight);
    Command1 = new ctl::CommandButton(QStringLiteral("Command1"), QStringLiteral("--"), Frame1);
    ctl::setGeometryTwips(Command1, 60, 60, 2400, 300);
    lblBankGroup = new ctl::Label(QStringLiteral("lblBankGroup"), QStringLiteral("Group"), Frame1);
    lblBankGroupName = new ctl::Label(QStringLiteral("lblBankGroupName"), QString(), Frame1);
    // Both name buttons share one object name and are told apart by control index, 0 for the group
    // and 1 for the bank, the same numbers passed to askName.
    cmdChangeName0 = new ctl::CommandButton(QStringLiteral("cmdChangeName"), QStringLiteral("..."), Frame1);
    ctl::setControlIndex(cmdChangeName0, 0);
    lblBank = new ctl::Label(QStringLiteral("lblBank"), QStringLiteral("Bank"), Frame1);
    lblBankNo = new ctl::Label(QStringLiteral("lblBankNo"), QStringLiteral("0"), Frame1);
    cboBank = new ctl::ComboBox(QStringLiteral("cboBank"), ctl::ComboBox::DropdownList, Frame1);
    lblBank->setBuddy(cboBank);   // the list is spoken by its label
    cmdChangeName1 = new ctl::CommandButton(QStringLiteral("cmdChangeName"), QStringLiteral("..."), Frame1);
    ctl::setControlIndex(cmdChangeName1, 1);
    lblSyoriTimes = new ctl::Label(QStringLiteral("lblSyoriTimes"), QString(), Frame1);
    Label3 = new ctl::Label(QStringLiteral("Label3"), QStringLiteral("ms"), Frame1);
    lblBankChange = new ctl::Label(QStringLiteral("lblBankChange"), QStringLiteral("Bank"), Frame1);
    cmdImport = new ctl::CommandButton(QStringLiteral("cmdImport"), QStringLiteral("Import"), Frame1);
    cmdExport = new ctl::CommandButton(QStringLiteral("cmdExport"), QStringLiteral("Export"), Frame1);
    ctl::setGeometryTwips(lblBankGroup, 60, 420, 900, 255);
    ctl::setGeometryTwips(lblBankGroupName, 960, 420, 1200, 255);
    ctl::setGeometryTwips(cmdChangeName0, 2220, 400, 300, 280);
    ctl::setGeometryTwips(lblBank, 60, 720, 600, 255);
    ctl::setGeometryTwips(lblBankNo, 660, 720, 300, 255);
    ctl::setGeometryTwips(cboBank, 960, 700, 1200, 315);
    ctl::setGeometryTwips(cmdChangeName1, 2220, 700, 300, 280);
    ctl::setGeometryTwips(lblSyoriTimes, 960, 1000, 900, 255);
    ctl::setGeometryTwips(Label3, 1900, 1000, 400, 255);
    ctl::setGeometryTwips(lblBankChange, 60, 1000, 900, 255);
    // As delivered only the frame and its fold button are visible; the transfer buttons
    // are also disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{lblBankGroup, lblBankGroupName, cmdChangeName0, lblBank, lblBankNo,
                                                      cboBank, cmdChangeName1, lblSyoriTimes, Label3, lblBankChange,
                                                      cmdImport, cmdExport})
        w->setVisible(false);
    // enablePanel never touches these two, so they stay disabled whatever the panel's state.
    cmdImport->setEnabled(false);
    cmdExport->setEnabled(false);
}

void FrmCfgBank::showView(const bank::PanelView& view)
{
    // Marks the refill as the panel's own, so the combo's click handler ignores it.
    showing_ = true;
    lblBankGroupName->setCaption(view.groupName);
    // An empty bank number keeps the number already shown.
    if (!view.bankNumber.isEmpty())
        lblBankNo->setCaption(view.bankNumber);
    cboBank->clear();
    for (const QString& name : view.bankNames)
        cboBank->addItem(name);
    // Out-of-range indexes are not applied: with 3 names, a selected value of 3 or -1 leaves the
    // list with no selection set here.
    if (view.selected >= 0 && view.selected < cboBank->listCount())
        cboBank->setListIndex(view.selected);
    lblSyoriTimes->setCaption(view.processTime);
    showing_ = false;
}

void FrmCfgBank::UpdateData()
{
    showView(model_.updateData());
}

// Only own text 4 means folded; any other caption gives the open height.
int FrmCfgBank::frameHeightFor(const QString& foldCaption)
{
    return foldCaption == fnkLoadAppString(kOwnTextFolded) ? kFoldedHeight : kOpenHeight;
}

void FrmCfgBank::applyFoldHeight()
{
    // The window takes the frame's height, so the side panels below follow it.
    const int height = frameHeightFor(Command1->caption());
    ctl::setGeometryTwips(Frame1, 0, 0, 175 * 15, height);
    setHeight(height);
}

void FrmCfgBank::nameFoldButton()
{
    const bool folded = Command1->caption() == fnkLoadAppString(kOwnTextFolded);
    // The accessible name says what pressing will do: unfold while folded, fold while open.
    Command1->setAccessibleName(fncFenwickLoadResString(folded ? msg::kUnfoldBankPanel : msg::kFoldBankPanel));
}

void FrmCfgBank::fold()
{
    // Only own text 3 counts as open; any other caption is treated as folded, so this press opens
    // the panel and sets caption 3.
    const bool closing = Command1->caption() == fnkLoadAppString(kOwnTextUnfolded);
    Command1->setCaption(fnkLoadAppString(closing ? kOwnTextFolded : kOwnTextUnfolded));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdChangeName0, cmdChangeName1, cboBank, cmdImport, cmdExport})
        w->setFocusPolicy(closing ? Qt::NoFocus : Qt::StrongFocus);
    applyFoldHeight();
    nameFoldButton();
    // The side panels of the screen shown are placed again below the panel.
    struct ModeScreen {
        unsigned char mode;
        const char* window;
    };
    // The window shown in each screen mode that has side panels.
    static const ModeScreen screens[] = {{1, "frmDigMain"}, {2, "frmGrpSensor"}, {3, "frmCfg"}, {4, "frmLog"},
                                         {7, "frmIFUSetting"}};
    // The keyboard, on the fold button when the panel is hidden on the way, moves once, to
    // the screen (its control used last).
    for (const ModeScreen& s : screens) {
        // Modes are distinct, so at most one screen is activated, and only if its window is
        // visible.
        if (s.mode == gBytScreenMode && shell::formVisible(QString::fromLatin1(s.window)))
            shell::activateScreenWithFocus(s.mode);
    }
}

// findChildren is recursive, so the fold button is disabled along with the rest.
void FrmCfgBank::enablePanel(bool on)
{
    Frame1->setEnabled(on);
    for (QWidget* w : Frame1->findChildren<QWidget*>())
        if (w != cmdImport && w != cmdExport)
            w->setEnabled(on);
}

namespace bank {
ctl::Form* createBankPanel(lnk::BankSteps& amp, ctl::MdiMainForm* mainWindow, GraphRefresh& graph)
{
    // The graph refresh is passed as a pointer that is never null on this path.
    return new FrmCfgBank(amp, mainWindow, &graph);
}

FrmCfgBank* bankPanelIfCreated()
{
    // nullptr before the panel is created and after it is destroyed.
    return panelPointer().data();
}
} // namespace bank

void subEnableBankPanel(int enable)
{
    // Without a panel the call does nothing; any non-zero value enables it.
    if (FrmCfgBank* panel = bank::bankPanelIfCreated())
        panel->enablePanel(enable != 0);
}
