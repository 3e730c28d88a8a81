/*
 * Builds the main window in twips, wires its buttons, timer and unload handler to the transfer
 * routines that run on the handed-in amp, and answers the TransferUi calls those routines make
 * back (enabling, captions, progress, timer, file dialogs). Its load selects the first row,
 * applies the language texts, checks the type table file and fills the version rows from the
 * globals. The progress window is made on first use by wait() and kept in wait_ until
 * unloadProgress drops it; cancelEnabled_ holds the Cancel state across that lifetime. The focus
 * lost by disabling is kept in focusBeforeDisabled_ and given back by setMainEnabled(true).
 */
#include "updater/frm_main.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/screen_guards.h"
#include "platform/controls/vb_color.h"
#include "platform/file_size_guard.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "link/type_table_check.h"
#include "updater/firmware_image.h"
#include "updater/form_texts.h"
#include "updater/frm_wait.h"
#include "updater/messages.h"
#include "updater/string_table.h"
#include "updater/type_table.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/window_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace upd {

namespace {

constexpr int kProgramMajor = 1;
constexpr int kProgramMinor = 4;
constexpr ctl::VbColor kWindowText = 0x80000008u;
constexpr ctl::VbColor kGrayText = 0x80000011u;
constexpr ctl::VbColor kYellow = 0x0000FFFFu;

// Makes one element of a row label array, named as an indexed control (for example lblTitle(2)),
// with border style 1 and alignment 2 passed to the label.
ctl::Label* rowLabel(const QString& name, int index, QWidget* parent)
{
    auto* label = new ctl::Label(name, QString(), parent);
    label->setObjectName(name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
    label->setBorderStyle(1);
    label->setAlignment(2);
    QFont f = label->font();
    f.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPointSizeF(9.75);
    label->setFont(f);
    return label;
}

constexpr int kHeadingHeight = 345;

ctl::Label* heading(const QString& name, QWidget* parent)
{
    auto* label = new ctl::Label(name, QString(), parent);
    QFont f = label->font();
    f.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPointSizeF(11.25);
    f.setUnderline(true);
    label->setFont(f);
    return label;
}

} // namespace

QString programTitleWithVersion()
{
    // The minor number is padded to three digits, so major 1 and minor 4 give ver1.004.
    return QStringLiteral("Sondrel ver") + QString::number(kProgramMajor) + QLatin1Char('.')
           + QStringLiteral("%1").arg(kProgramMinor, 3, 10, QLatin1Char('0'));
}

FrmMain::FrmMain(lnk::FirmwareTransfer& amp) : ctl::Form(QStringLiteral("frmMain")), amp_(amp)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    // Every way of closing it ends the program (its unload steps say how).
    setDesktopCloseUnloads(true);
    setClientSize(this, 5475, 3300);

    lblPresent = heading(QStringLiteral("lblPresent"), this);
    // Headings as high as a line of their face with its underline (a Japanese line in the
    // fallback face the desktop gives is higher than the design's 300 twips).
    ctl::setGeometryTwips(lblPresent, 120, 120, 3000, kHeadingHeight);
    // Rows 0 and 1 are the two units, row 2 the loaded image; the third row sits lower, under the
    // Rewriting heading placed at 1350.
    const int rowTop[3] = {480, 870, 1740};
    for (int i = 0; i < 3; ++i) {
        lblTitle.add(i, rowLabel(QStringLiteral("lblTitle"), i, this));
        lblVersion.add(i, rowLabel(QStringLiteral("lblVersion"), i, this));
        ctl::setGeometryTwips(lblTitle(i), 600, rowTop[i], 2655, 315);
        ctl::setGeometryTwips(lblVersion(i), 3360, rowTop[i], 1575, 315);
    }
    // Only two option buttons are made, so the image row can never be chosen as a target; each
    // sits 30 twips below the top of its row.
    for (int i = 0; i < 2; ++i) {
        optPresent.add(i, QString(), this);
        ctl::setGeometryTwips(optPresent(i), 240, rowTop[i] + 30, 300, 255);
    }
    lblRewriting = heading(QStringLiteral("lblRewriting"), this);
    ctl::setGeometryTwips(lblRewriting, 120, 1350, 3000, kHeadingHeight);

    cmdLoading = new ctl::CommandButton(QStringLiteral("cmdLoading"), QString(), this);
    ctl::setGeometryTwips(cmdLoading, 3360, 2160, 1575, 375);
    Line1 = new ctl::LineControl(QStringLiteral("Line1"), this);
    Line1->setPoints(120, 2640, 5355, 2640);
    Line1->setBorderColor(0x00808080u);
    cmdUpgrade = new ctl::CommandButton(QStringLiteral("cmdUpgrade"), QString(), this);
    ctl::setGeometryTwips(cmdUpgrade, 1680, 2790, 1575, 375);
    cmdEnd = new ctl::CommandButton(QStringLiteral("cmdEnd"), QString(), this);
    ctl::setGeometryTwips(cmdEnd, 3360, 2790, 1575, 375);

    // Controls the window never shows.
    cmdPresent = new ctl::CommandButton(QStringLiteral("cmdPresent"), QString(), this);
    ctl::setGeometryTwips(cmdPresent, 120, 2790, 75, 375);
    cmdPresent->setVisible(false);
    chkVerify = new ctl::CheckBox(QStringLiteral("chkVerify"), QString(), this);
    ctl::setGeometryTwips(chkVerify, 120, 2220, 1800, 255);
    chkVerify->setVisible(false);
    LabelWriteProtect = new ctl::Label(QStringLiteral("LabelWriteProtect"), QString(), this);
    ctl::setGeometryTwips(LabelWriteProtect, 4920, 120, 435, 255);
    LabelWriteProtect->setBackColor(kYellow);
    LabelWriteProtect->setAlignment(2);
    LabelWriteProtect->setVisible(false);
    Line2 = new ctl::LineControl(QStringLiteral("Line2"), this);
    Line2->setPoints(3300, 2700, 3300, 3240);
    Line2->setVisible(false);
    describeControls(this);

    optPresent.onClick = [this](int index) { optPresent_Click(index); };
    cmdLoading->onClick = [this] { cmdLoading_Click(); };
    cmdUpgrade->onClick = [this] { cmdUpgrade_Click(amp_, *this); };
    cmdPresent->onClick = [this] { cmdPresent_Click(amp_, *this); };
    // End goes through the same unload query as a close by the system, so a running transfer
    // blocks it too; the cancel flag set there is not used here.
    cmdEnd->onClick = [this] {
        int cancel = 0;
        if (onQueryUnload)
            onQueryUnload(cancel, ctl::kVbFormCode);
    };
    CommTimer.onTimer = [this] { CommTimer_Timer(amp_, *this); };
    onQueryUnload = [this](int& cancel, int) {
        // A transfer under way is never cut off; otherwise the program ends at once.
        if (transferRunning()) {
            cancel = 1;
            return;
        }
        subEndProgram(amp_);
        // The unload is cancelled even when the program ends, so this window never unloads by
        // itself and the close is left to subEndProgram.
        cancel = 1;
    };
    onLoad = [this] { formLoad(); };
}

FrmMain::~FrmMain()
{
}

void FrmMain::formLoad()
{
    // The handler is called by hand after the selection, so the amplifier is the target and row 1
    // is grey before any text is set.
    optPresent.select(0);
    optPresent_Click(0);
    subSetVerifyCaption();
    // No image is loaded yet and no step is running, so Start upgrade starts disabled.
    gBlnImageLoaded = false;
    cmdUpgrade->setEnabled(false);
    gBlnStepBusy = false;
    // Without the type table file a critical box is shown and the program ends before any version
    // is filled in.
    if (!plat::fileExists(typeIniPath())) {
        showBox(kProgramTitle, fnkLoadAppString(2020), vbCritical);
        subEndProgram(amp_);
        return;
    }
    // A table cut short would name the units and images wrongly ("KS-C" for "KS-CU"):
    // it is named and the updater ends, as without the file.
    if (const plat::GuardedRead read = plat::readGuarded(typeIniPath()); read.ok) {
        if (const lnk::TypeTableLack lack = lnk::typeTableLack(read.bytes, true)) {
            // Each kind of lack picks its own reason text, shown after the generic message and the
            // file path, with lack.where appended; any kind other than the first two takes 2025.
            const long reason = lack.kind == lnk::TypeTableLack::LineCut        ? 2023
                                : lack.kind == lnk::TypeTableLack::MissingSection ? 2024
                                                                                  : 2025;
            showBox(kProgramTitle,
                    fnkLoadAppString(2022) + QStringLiteral("\n") + QDir::toNativeSeparators(typeIniPath())
                        + QStringLiteral("\n") + fnkLoadAppString(reason) + lack.where,
                    vbCritical);
            subEndProgram(amp_);
            return;
        }
    }
    subSetAllVersion();
    centerOnScreen();
}

// The verification box's text in the language of the run, then the window's texts.
void FrmMain::subSetVerifyCaption()
{
    // Any language index other than 0 takes the English caption.
    chkVerify->setCaption(gLngLangIndex != 0 ? QStringLiteral("Verification") : QStringLiteral("ベリファイ実行"));
    subLoadFormCaptions(amp_, [this] { subCaptionsMain(); });
}

void FrmMain::subCaptionsMain()
{
    setTitle(*this, fnkLoadAppString(1001));
    // Each control is paired with the id of its text; the hidden cmdPresent is captioned too.
    struct {
        QWidget* control;
        long id;
    } const texts[] = {{lblPresent, 1002}, {lblRewriting, 1003}, {cmdLoading, 1004},
                       {cmdPresent, 1006}, {cmdUpgrade, 1007}, {cmdEnd, 1008}};
    for (const auto& t : texts) {
        const QString text = fnkLoadAppString(t.id);
        // Only labels and command buttons take a caption, and each control in the table is one of
        // them; every one then gets the run's font face.
        if (auto* label = qobject_cast<ctl::Label*>(t.control))
            label->setCaption(text);
        else if (auto* button = qobject_cast<ctl::CommandButton*>(t.control))
            button->setCaption(text);
        setFontName(t.control, gStrFontFace);
    }
    // The check box gets the face only; its caption comes from subSetVerifyCaption.
    setFontName(chkVerify, gStrFontFace);
}

QString FrmMain::filterText() const
{
    return fnkLoadAppString(103);
}

void FrmMain::subSetAllVersion()
{
    setTitle(*this, programTitleWithVersion());
    // Rows are amplifier, interface unit and image, taken from the globals; a row with an empty
    // name shows no version either, so the whole row stays blank.
    const QString names[3] = {gStrAmpModel, gStrIfuName, gStrImageName};
    const QString versions[3] = {gStrAmpVersion, gStrIfuVersion, gStrImageVersion};
    for (int i = 0; i < 3; ++i) {
        lblTitle(i)->setCaption(names[i]);
        lblVersion(i)->setCaption(names[i].isEmpty() ? QString() : versions[i]);
        // The choice of the unit to update shows no caption: it is spoken by the unit its
        // row names.
        if (i < 2)
            ctl::setEmptyAccessibleName(optPresent(i), names[i]);
    }
}

void FrmMain::optPresent_Click(int index)
{
    // Index 1 targets the interface unit; any other index, 0 included, targets the amplifier.
    gIntTargetUnit = static_cast<int16_t>(index == 1 ? units::kUnitInterface : units::kUnitAmplifier);
    for (int j = 0; j <= 2; ++j) {
        // The chosen row and the image row (2) keep the window text colour and the other unit row
        // turns grey; for example index 0 greys row 1 only.
        const ctl::VbColor colour = (j == index || j == 2) ? kWindowText : kGrayText;
        lblTitle(j)->setForeColor(colour);
        lblVersion(j)->setForeColor(colour);
    }
}

void FrmMain::cmdLoading_Click()
{
    try {
        // The dialog starts from the last file; on cancel gStrLoadFile stays as it was.
        QString path = gStrLoadFile;
        if (!askImageFile(path, false))
            return;
        gStrLoadFile = path;
        // Run by loadImageFile before its work: the window is disabled, the hourglass shown, the
        // image row cleared, and events processed so these changes are painted first.
        const ImageLoad result = loadImageFile(amp_, gStrLoadFile, [this] {
            setMainEnabled(false);
            ctl::setScreenMousePointer(ctl::kVbHourglass);
            lblTitle(2)->setCaption(QString());
            lblVersion(2)->setCaption(QString());
            QCoreApplication::processEvents();
        });
        // A WrongSize result returns at once, before the rows are refilled and the window is
        // enabled again.
        if (result == ImageLoad::WrongSize)
            return;
        subSetAllVersion();
        // Start upgrade is enabled only when loadImageFile has set gBlnImageLoaded.
        cmdUpgrade->setEnabled(gBlnImageLoaded);
        setMainEnabled(true);
        ctl::setScreenMousePointer(ctl::kVbArrow);
    } catch (const std::exception& error) {
        // After any error the same steps run as after a load: the upgrade button follows the
        // loaded flag, the window is enabled and the arrow is back.
        subUnexpectedError(amp_, error);
        cmdUpgrade->setEnabled(gBlnImageLoaded);
        setMainEnabled(true);
        ctl::setScreenMousePointer(ctl::kVbArrow);
    }
}

FrmWait& FrmMain::wait()
{
    // Made on first use and owned by wait_; this window is passed both as its owner and as the
    // TransferUi it reports to.
    if (!wait_)
        wait_ = std::make_unique<FrmWait>(this, amp_, *this);
    return *wait_;
}

void FrmMain::setMainEnabled(bool enabled)
{
    if (!enabled) {
        // The focus is noted only when the window is still enabled: a second disable would
        // otherwise overwrite it with the focus-less state.
        if (isEnabled())
            focusBeforeDisabled_ = focusWidget();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // When the focus already sits on a tab stop, nothing more is needed.
    if (focusWidget() && ctl::isTabStop(focusWidget()))
        return;
    // Back to the control that had the focus; when it cannot take it now (Start upgrade
    // after a failed load), to the next stop after it, as Tab would go.
    QWidget* was = focusBeforeDisabled_;
    focusBeforeDisabled_ = nullptr;
    if (was && ctl::isTabStop(was)) {
        was->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The search wraps: with stops A, B, C and was at C, k = 1 tries A, then B. When was is null
    // or not in the list, at is -1, the loop is skipped and the first stop takes the focus.
    const QList<QWidget*> stops = ctl::tabStops(this, nullptr, was);
    const qsizetype at = was ? stops.indexOf(was) : -1;
    for (qsizetype k = 1; at >= 0 && k < stops.size(); ++k) {
        QWidget* next = stops[(at + k) % stops.size()];
        if (ctl::isTabStop(next)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    ctl::focusFirstStop(this);
}

void FrmMain::setMousePointer(int pointer)
{
    ctl::setScreenMousePointer(pointer);
}

int FrmMain::targetRow()
{
    // Option 0 set means row 0; anything else means row 1.
    return optPresent.value(0) ? 0 : 1;
}

QString FrmMain::titleCaption(int row)
{
    return lblTitle(row)->caption();
}

QString FrmMain::versionCaption(int row)
{
    return lblVersion(row)->caption();
}

void FrmMain::setVersionCaption(int row, const QString& text)
{
    lblVersion(row)->setCaption(text);
}

bool FrmMain::verifyTicked()
{
    // Only the value 1 counts as ticked.
    return chkVerify->value() == 1;
}

bool FrmMain::writeProtectVisible()
{
    return ctl::ownVisible(LabelWriteProtect);
}

void FrmMain::startStepTimer()
{
    // While enabled, the timer fires every 100 ms and each tick runs CommTimer_Timer.
    CommTimer.setInterval(100);
    CommTimer.setEnabled(true);
}

void FrmMain::stopStepTimer()
{
    CommTimer.setEnabled(false);
    CommTimer.setInterval(0);
}

void FrmMain::showProgress()
{
    FrmWait& w = wait();
    // The stored Cancel state is applied here because setCancelEnabled may have run before this
    // window existed.
    w.cmdCancel->setEnabled(cancelEnabled_);
    w.show();
}

void FrmMain::hideProgress()
{
    // Hiding never creates the window.
    if (wait_)
        wait_->hide();
}

void FrmMain::unloadProgress()
{
    if (wait_) {
        wait_->unload();
        wait_.reset();
    }
    // Set back to true so that the next progress window starts with Cancel enabled.
    cancelEnabled_ = true;
}

void FrmMain::setProgressMessage(const QString& text)
{
    // Loaded first, so that its load (which composes its own message) comes before.
    FrmWait& w = wait();
    w.load();
    w.lblMsg->setCaption(text);
}

void FrmMain::setProgressValue(long value)
{
    // wait() creates the window if needed; the bar takes the value as a double.
    wait().prbComm->setValue(static_cast<double>(value));
}

void FrmMain::setCancelEnabled(bool enabled)
{
    cancelEnabled_ = enabled;
    if (wait_)
        wait_->cmdCancel->setEnabled(enabled);
}

void FrmMain::processEvents()
{
    QCoreApplication::processEvents();
}

void FrmMain::waitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Events keep flowing during the wait: each pass processes events for up to 10 ms, then sleeps
    // 5 ms.
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool FrmMain::askSaveFile(QString& path)
{
    return askImageFile(path, true);
}

bool FrmMain::askImageFile(QString& path, bool save)
{
    // The dialog opens in the program folder with the filter text 103 and the overwrite prompt;
    // cancelError makes a cancel throw rather than return.
    cmdSoft.flags = ctl::kCdlOverwritePrompt;
    cmdSoft.initDir = plat::programDir();
    cmdSoft.fileName = path;
    cmdSoft.filter = filterText();
    cmdSoft.cancelError = true;
    try {
        if (save)
            cmdSoft.showSave();
        else
            cmdSoft.showOpen();
    } catch (const plat::VbError& error) {
        // Only a cancel becomes false; any other error is rethrown to the caller, such as the
        // handler in cmdLoading_Click.
        if (error.number() == plat::kErrCancel)
            return false;
        throw;
    }
    path = cmdSoft.fileName;
    return true;
}

} // namespace upd
