/*
 * The modal language window: its controls are laid out in twips, it preselects gLngLangIndex on
 * load, and on OK it writes the selected option's index back. Every other way out (Esc, a system
 * close, the hidden Cancel) hides and unloads the window without touching the index.
 */
#include "updater/frm_language.h"

#include "updater/form_texts.h"
#include "updater/string_table.h"
#include "updater/updater_globals.h"
#include "updater/window_support.h"

#include <QKeyEvent>

namespace upd {

FrmLanguage::FrmLanguage(lnk::FirmwareTransfer& amp) : ctl::Form(QStringLiteral("frmLanguage")), amp_(amp)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    // Closed by the system, it keeps the preliminary choice, as its hidden Cancel does.
    setDesktopCloseUnloads(true);
    setClientSize(this, 4680, 3090);
    fraLanguage = new ctl::Frame(QStringLiteral("fraLanguage"), QStringLiteral("Select Language"), this);
    ctl::setGeometryTwips(fraLanguage, 360, 240, 3960, 1560);
    optLanguage.add(0, QStringLiteral("Japanese"), fraLanguage);
    optLanguage.add(1, QStringLiteral("English"), fraLanguage);
    ctl::setGeometryTwips(optLanguage(0), 480, 420, 3000, 375);
    ctl::setGeometryTwips(optLanguage(1), 480, 900, 3000, 375);
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    ctl::setGeometryTwips(cmdOK, 1680, 2160, 1335, 495);
    cmdOK->setDefaultButton(true);
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    ctl::setGeometryTwips(cmdCancel, 3120, 2160, 1335, 495);
    cmdCancel->setVisible(false);
    // Runs after every control exists.
    describeControls(this);

    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdCancel->onClick = [this] {
        hide();
        unload();
    };
    // Captions and the selection are set at load rather than in the constructor, so the text
    // offset derived from gLngLangIndex applies to them.
    onLoad = [this] { formLoad(); };
}

void FrmLanguage::formLoad()
{
    subLoadFormCaptions(amp_, [this] { subCaptionsLanguage(); });
    centerOnScreen();
    // An index other than 0 or 1 leaves no option selected.
    if (optLanguage.hasIndex(static_cast<int>(gLngLangIndex)))
        optLanguage.select(static_cast<int>(gLngLangIndex));
}

FrmLanguage::~FrmLanguage()
{
}

void FrmLanguage::subCaptionsLanguage()
{
    setTitle(*this, fnkLoadAppString(1301));
    fraLanguage->setCaption(fnkLoadAppString(1302));
    optLanguage(0)->setCaption(fnkLoadAppString(1303));
    optLanguage(1)->setCaption(fnkLoadAppString(1304));
    cmdOK->setCaption(fnkLoadAppString(1305));
    cmdCancel->setCaption(fnkLoadAppString(1306));
}

void FrmLanguage::cmdOK_Click()
{
    const int selected = optLanguage.firstSelected();
    // firstSelected is negative when nothing is selected; the index then keeps its value.
    if (selected >= 0)
        gLngLangIndex = selected;
    hide();
    unload();
}

void FrmLanguage::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window as every way but OK does: the preliminary choice stays (the
    // Cancel that would take the key is hidden).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->onClick();
        return;
    }
    ctl::Form::keyPressEvent(event);
}

void showLanguageWindow(lnk::FirmwareTransfer& amp)
{
    // The window lives on the stack; showModal returns once it has closed.
    FrmLanguage window(amp);
    window.showModal();
}

} // namespace upd
