/*
 * Builds the Data Folder dialog: four frames, each with a folder text box and a browse button at
 * index 0 to 3, which folderGlobal ties to the logging, settings, graph and interface-unit folder
 * globals. showFolderDialog loads the form, fills the boxes from those globals and runs it
 * modally. Browse puts a picked folder into its box, and OK checks every visible box before it
 * copies all four into the globals. Loading raises the open dialogs and unloading lowers them
 * again.
 */
#include "frame/shell/folder_dialog.h"

#include "frame/config/label_ini.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/messages.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/frame.h"
#include "platform/controls/text_box.h"
#include "platform/paths.h"

#include <exception>

namespace {

// The browse titles of the four folders, by index.
constexpr long kBrowseTitleTextFirst = 1659;
constexpr int kBrowseTitleTextCount = 4;

// Maps index 0 to 3 to its folder global and gives nullptr beyond; the loops here only pass 0 to
// 3.
QString* folderGlobal(int index)
{
    switch (index) {
    case 0: return &gStrLogFolder;
    case 1: return &gStrSettingFolder;
    case 2: return &gStrGraphFolder;
    case 3: return &gStrIfuFolder;
    default: return nullptr;
    }
}

} // namespace

FrmFolder::FrmFolder()
    : ctl::Form(QStringLiteral("frmFolder"))
{
    setCaption(QStringLiteral("Data Folder"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    const char* frameNames[] = {"fraLogging", "fraSetting", "fraGraph", "fraIFUSetting"};
    const char* frameCaptions[] = {"Logging Data", "Setting Data", "Graph Data", "IFU Setting"};
    const char* browseCaptions[] = {"Browse(&B)...", "Browse(&R)...", "Browse(&O)...", "Browse(&W)..."};
    // The tops are divided by 15 to give pixels: 240 gives 16, and 1580 gives 105 after integer
    // division.
    const int tops[] = {240, 1580, 2920, 4260};
    ctl::Frame** frames[] = {&fraLogging, &fraSetting, &fraGraph, &fraIFUSetting};
    for (int i = 0; i < 4; ++i) {
        auto* frame = new ctl::Frame(QString::fromLatin1(frameNames[i]), QString::fromLatin1(frameCaptions[i]), this);
        frame->setGeometry(8, tops[i] / 15, 404, 80);
        *frames[i] = frame;
        // Both arrays share index i with the frame, so button i fills box i.
        auto* text = txtFolderName.add(i, new ctl::TextBox(QStringLiteral("txtFolderName"), frame));
        text->setGeometry(8, 24, 290, 24);
        auto* browse =
            cmdSansyou.add(i, new ctl::CommandButton(QStringLiteral("cmdSansyou"), QString::fromLatin1(browseCaptions[i]), frame));
        browse->setGeometry(304, 22, 92, 28);
        browse->onClick = [this, i] { cmdSansyou_Click(i); };
    }
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    cmdOK->setGeometry(200, 5600 / 15, 100, 28);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdOK->setDefaultButton(true);   // Enter confirms, as in every dialog with OK
    cmbCancel = new ctl::CommandButton(QStringLiteral("cmbCancel"), QStringLiteral("Cancel"), this);
    cmbCancel->setGeometry(310, 5600 / 15, 100, 28);
    cmbCancel->onClick = [this] { cmbCancel_Click(); };
    cmbCancel->setCancelButton(true);

    onLoad = [this] {
        try {
            subApplyLabelIni(this);
            for (ctl::Frame* frame : {fraLogging, fraSetting, fraGraph, fraIFUSetting})
                frame->setVisible(true);
            // This move takes 15 units per pixel: 420 * 15 is a width of 420 pixels, and 6700 is
            // about 446 pixels high.
            move(left(), top(), 420 * 15, 6700);
            centerOnScreen();
        } catch (const std::exception& error) {
            subReportError(error);
        }
        // Stands outside the try, so the dialogs are raised even when the layout threw; onUnload
        // lowers them again.
        core::raiseOpenDialogs();
    };
    onUnload = [](int&) { core::lowerOpenDialogs(); };
}

void FrmFolder::fillFromGlobals()
{
    for (int i = 0; i < 4; ++i)
        txtFolderName(i)->setText(*folderGlobal(i));
}

void FrmFolder::cmdSansyou_Click(int index)
{
    try {
        // The titles run on from kBrowseTitleTextFirst by index, so box 2 uses text 1661; the
        // picker starts at the box's current text.
        const QString chosen = fnkChooseDir(this, fncFenwickLoadResString(kBrowseTitleTextFirst + index), txtFolderName(index)->text(), 3,
                                            fncFenwickLoadResString(1663));
        // A cancelled pick returns "" and leaves the box as it was.
        if (!chosen.isEmpty())
            txtFolderName(index)->setText(chosen);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmFolder::cmdOK_Click()
{
    try {
        for (int i = 0; i < 4; ++i) {
            ctl::TextBox* text = txtFolderName(i);
            // Boxes that are not shown skip the checks but are still copied below.
            if (!ctl::ownVisible(text))
                continue;
            // Setting.INI is a CP932 file: a folder it cannot hold would name another
            // folder at the next start. Only the default folder is kept another way.
            if (!fnkValidFolder(text->text())
                || (!cfg::isDefaultDataFolder(i, text->text())
                    && !core::fitsAnsiFile(text->text(), QStringLiteral("Setting.INI")))) {
                // fnkValidFolder runs first and shows its own message; the CP932 test is skipped
                // for a box holding its default data folder. The failing box is selected whole and
                // focused, and no global has changed yet.
                text->setSelStart(0);
                text->setSelLength(static_cast<int>(text->text().size()));
                text->setFocus();
                return;
            }
        }
        // Reached only when every visible box passed, so any failure leaves all four globals as
        // they were.
        for (int i = 0; i < 4; ++i)
            *folderGlobal(i) = txtFolderName(i)->text();
        unload();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmFolder::cmbCancel_Click()
{
    // Cancel unloads without touching the globals.
    unload();
}

QString fnkChooseDir(QWidget*, const QString& title, const QString& initialFolder, int, const QString& caption)
{
    const std::optional<QString> folder =
        ctl::fileDialogService().pickFolder(ctl::FolderRequest{title, caption, initialFolder});
    // An absent result from the picker becomes "".
    return folder.value_or(QString());
}

bool fnkValidFolder(const QString& folder)
{
    try {
        // Empty text fails without asking the file system, and an exception from folderExists
        // counts as no folder; both end in message 481.
        if (!folder.isEmpty() && plat::folderExists(folder))
            return true;
    } catch (const std::exception&) {
    }
    fnkMessageBox(481, vbExclamation);
    return false;
}

void shell::showFolderDialog()
{
    FrmFolder dialog;
    // load comes first so that the boxes exist and the label texts are applied before
    // fillFromGlobals writes into them.
    dialog.load();
    dialog.fillFromGlobals();
    dialog.showModal();
}
