#include "updater/frm_startup.h"

#include "link/firmware_transfer.h"
#include "platform/process.h"
#include "platform/controls/control_util.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/toolkit_language.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"
#include "updater/commands.h"
#include "updater/form_texts.h"
#include "updater/frm_main.h"
#include "updater/identification.h"
#include "updater/messages.h"
#include "updater/setting_read.h"
#include "updater/string_table.h"
#include "updater/updater_globals.h"
#include "updater/window_support.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace upd {

namespace {

const QString kLineSuffix = QStringLiteral(",n,8,1");
constexpr ctl::VbColor kOrange = 0x000080FFu;
constexpr int kRetryAttempts = 2;

} // namespace

QPixmap startUpLogo()
{
    QPixmap logo(321, 57);
    QPainter p(&logo);
    QLinearGradient sky(0, 0, 321, 57);
    sky.setColorAt(0, QColor(0x10, 0x2a, 0x5c));
    sky.setColorAt(1, QColor(0x2d, 0x6c, 0xb5));
    p.fillRect(logo.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 160, 40), 3));
    p.drawLine(14, 40, 44, 16);
    p.drawLine(44, 16, 58, 30);
    p.drawLine(58, 30, 80, 10);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(92, 4, 220, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sondrel"));
    QFont small = f;
    small.setPixelSize(11);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(0xd8, 0xe4, 0xf4));
    p.drawText(QRect(94, 36, 220, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Firmware update"));
    return logo;
}

QIcon programIcon()
{
    QPixmap icon(32, 32);
    icon.fill(QColor(0x10, 0x2a, 0x5c));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 160, 40), 3));
    p.drawLine(4, 24, 13, 10);
    p.drawLine(13, 10, 18, 17);
    p.drawLine(18, 17, 28, 6);
    return QIcon(icon);
}

FrmStartUp::FrmStartUp(lnk::FirmwareTransfer& amp, LanguageChoice& languageChoice)
    : ctl::Form(QStringLiteral("frmStartUp")), amp_(amp), languageChoice_(languageChoice)
{
    setBorderStyle(ctl::kVbFixedSingle);
    setControlBox(false);
    // Closed by the system, the program ends, as its Cancel ends it.
    setDesktopCloseUnloads(true);
    setWindowFlag(Qt::FramelessWindowHint, true);   // an empty title: no title bar
    setClientSize(this, 4800, 855);

    imgLogo = new ctl::ImageBox(QStringLiteral("imgLogo"), this);
    imgLogo->setGeometry(0, 0, 321, 57);
    imgLogo->setPicture(startUpLogo());
    shpComm = new ctl::ShapeControl(QStringLiteral("shpComm"), this);
    shpComm->setGeometryInScale(0, 0, 4800, 855);
    shpComm->setFillStyle(0);
    shpComm->setFillColor(kOrange);
    shpComm->setBorderColor(kOrange);
    lblCom = new ctl::Label(QStringLiteral("lblCom"), QStringLiteral("COM PORT"), this);
    ctl::setGeometryTwips(lblCom, 120, 300, 1095, 285);
    lblCom->setBackStyle(0);
    cmbCom = new ctl::ComboBox(QStringLiteral("cmbCom"), ctl::ComboBox::DropdownList, this);
    ctl::setGeometryTwips(cmbCom, 1260, 240, 1215, 375);
    cmdTest = new ctl::CommandButton(QStringLiteral("cmdTest"), QStringLiteral("Set"), this);
    ctl::setGeometryTwips(cmdTest, 2580, 225, 1020, 405);
    cmdEnd = new ctl::CommandButton(QStringLiteral("cmdEnd"), QStringLiteral("Cancel"), this);
    ctl::setGeometryTwips(cmdEnd, 3690, 225, 1020, 405);
    lblBPS = new ctl::Label(QStringLiteral("lblBPS"), QStringLiteral("COM SPEED"), this);
    ctl::setGeometryTwips(lblBPS, 120, 900, 1095, 285);
    cmbBps = new ctl::ComboBox(QStringLiteral("cmbBps"), ctl::ComboBox::DropdownList, this);
    ctl::setGeometryTwips(cmbBps, 1260, 900, 1215, 375);
    // The two lists are spoken by their labels.
    ctl::nameByLabel(cmbCom, lblCom);
    ctl::nameByLabel(cmbBps, lblBPS);
    for (QWidget* w : {static_cast<QWidget*>(lblCom), static_cast<QWidget*>(lblBPS)}) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        w->setFont(f);
    }
    for (QWidget* w : {static_cast<QWidget*>(cmdTest), static_cast<QWidget*>(cmdEnd)}) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        w->setFont(f);
    }
    shpComm->lower();
    imgLogo->lower();
    describeControls(this);

    cmdTest->onClick = [this] { cmdTest_Click(); };
    cmdEnd->onClick = [this] { cmdEnd_Click(); };
    // On the port panel Enter is Set (or the focused button) and Esc is Cancel.
    cmdTest->setDefaultButton(true);
    cmdEnd->setCancelButton(true);
    // No close button; a close by the system ends the program.
    onQueryUnload = [this](int& cancel, int) {
        cancel = 1;
        subEndProgram(amp_);
    };
    onLoad = [this] { formLoad(); };
}

FrmStartUp::~FrmStartUp()
{
    main_.reset();
}

FrmMain& FrmStartUp::main()
{
    if (!main_)
        main_ = std::make_unique<FrmMain>(amp_);
    return *main_;
}

bool FrmStartUp::panelShown() const
{
    return ctl::ownVisible(cmdTest);
}

void FrmStartUp::showPanel(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(lblCom), static_cast<QWidget*>(cmbCom),
                       static_cast<QWidget*>(cmdTest), static_cast<QWidget*>(cmdEnd)})
        w->setVisible(visible);
    shpComm->setVisible(visible);
    fitPanelToPorts(visible);
    if (visible) {
        activateWindow();
        cmbCom->setFocus(Qt::OtherFocusReason);
    }
}

void FrmStartUp::fitPanelToPorts(bool panel)
{
    if (!panel) {
        setClientSize(this, 4800, 855);
        return;
    }
    // The port list as wide as its longest entry (a port and its device, whole); the
    // buttons follow it and the window grows to hold the row.
    const int designWidth = ctl::pixelsFromTwips(1215);
    int entryWidth = 0;
    for (int i = 0; i < cmbCom->count(); ++i)
        entryWidth = std::max(entryWidth, cmbCom->fontMetrics().horizontalAdvance(cmbCom->itemText(i)));
    const int listWidth = std::max(designWidth, entryWidth + 40);   // room for the arrow
    const int shift = listWidth - designWidth;
    cmbCom->resize(listWidth, cmbCom->height());
    ctl::setGeometryTwips(cmdTest, 2580, 225, 1020, 405);
    ctl::setGeometryTwips(cmdEnd, 3690, 225, 1020, 405);
    cmdTest->move(cmdTest->x() + shift, cmdTest->y());
    cmdEnd->move(cmdEnd->x() + shift, cmdEnd->y());
    const int width = std::max(ctl::pixelsFromTwips(4800), cmdEnd->x() + cmdEnd->width() + ctl::pixelsFromTwips(90));
    setFixedSize(width, ctl::pixelsFromTwips(855));
    shpComm->setGeometryInScale(0, 0, width * 15.0, 855);
    centerOnScreen();
}

void FrmStartUp::subCaptionsStartUp()
{
    noPortText_ = fnkLoadAppString(2007);
    lblBPS->setCaption(fnkLoadAppString(1104));
    lblCom->setCaption(fnkLoadAppString(1105));
    cmdEnd->setCaption(fnkLoadAppString(1102));
    cmdTest->setCaption(fnkLoadAppString(1103));
    for (QWidget* w : {static_cast<QWidget*>(lblBPS), static_cast<QWidget*>(lblCom),
                       static_cast<QWidget*>(cmdEnd), static_cast<QWidget*>(cmdTest)})
        setFontName(w, gStrFontFace);
}

void FrmStartUp::showMain()
{
    subIdentifyUnit(amp_);
    if (endRequested(amp_.image()))
        return;
    hide();
    main().subSetAllVersion();
    main().show();
}

void FrmStartUp::formLoad()
{
    try {
        fnkSettingRead(amp_, languageChoice_);
        if (endRequested(amp_.image()))
            return;
        // The toolkit's own texts (the image file dialogs) follow the language of the run.
        ctl::installToolkitTranslation(gLngLangIndex == 0);
        subLoadFormCaptions(amp_, [this] { subCaptionsStartUp(); });
        setTitle(*this, kProgramTitle);   // no title bar, but screen readers read it

        // The main window loads now, hidden: its texts, and the check for TYPE.INI.
        main().load();
        if (endRequested(amp_.image()))
            return;
        setFontName(main().chkVerify, gStrFontFace);

        lock_ = std::make_unique<plat::SingleInstanceLock>(QStringLiteral("Sondrel"));
        if (!lock_->tryLock()) {
            fncMsgBox(3023, vbCritical);
            subEndProgram(amp_);
            return;
        }

        centerOnScreen();
        cmbBps->clear();
        cmbBps->addItem(QStringLiteral("38400 bps"));
        cmbBps->setListIndex(0);
        cmbCom->clear();
        // Each entry names the device behind the port; the open list shows it whole.
        const QStringList devices = plat::SerialPort::devicePaths();
        for (int port = 1; port <= 16; ++port) {
            const QString device = devices.value(port - 1);
            cmbCom->addItem(QStringLiteral("COM") + plat::vbStr(static_cast<int64_t>(port))
                            + (device.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + device));
        }
        cmbCom->view()->setMinimumWidth(cmbCom->view()->sizeHintForColumn(0) + 2 * cmbCom->view()->frameWidth());
        cmbCom->setListIndex(0);
        showPanel(false);
        lblBPS->setVisible(false);
        cmbBps->setVisible(false);
        show();
        QCoreApplication::processEvents();

        cmbCom->setListIndex(gIntPortNo - 1);
        // A port that does not open has said so and how to go on: no send fails after
        // it with a second and a third box for the same fault.
        if (!amp_.openPort(gIntPortNo, gStrBaud + kLineSuffix)) {
            if (!endRequested(amp_.image()))
                showPanel(true);
            return;
        }
        amp_.markLinkFree();
        lnk::ByteArray reply;
        const QString r = fnkSendCommand(amp_, QStringLiteral("0501"), reply);
        if (r == QLatin1String("0000")) {
            showMain();
            return;
        }
        if (r == enmResponseCode::WrongMode) {
            endStartUp(amp_, r);
            return;
        }
        showBox(kProgramTitle, noPortText_, vbExclamation);
        showPanel(true);
    } catch (const std::exception& error) {
        subUnexpectedError(amp_, error);
        // Without the main window or the port panel nothing would be left to end the
        // program with.
        if (!endRequested(amp_.image()) && !panelShown() && !(main_ && main_->visible()))
            subEndProgram(amp_);
    }
}

void FrmStartUp::cmdTest_Click()
{
    // One retry at a time: the panel is disabled while the unit is asked.
    if (retrying_)
        return;
    retrying_ = true;
    // The panel is disabled while the unit is asked; the keyboard focus comes back to
    // the control that had it, so that Enter and Esc still answer the panel.
    QPointer<QWidget> focus = focusWidget();
    setEnabled(false);
    struct Restore {
        FrmStartUp* w;
        QPointer<QWidget> focus;
        ~Restore()
        {
            w->retrying_ = false;
            w->setEnabled(true);
            if (focus && focus->isVisible())
                focus->setFocus(Qt::OtherFocusReason);
        }
    } restore{this, focus};
    try {
        const QString speed = cmbBps->text();
        const qsizetype blank = speed.indexOf(QLatin1Char(' '));
        const QString settings = (blank >= 0 ? speed.left(blank) : speed) + kLineSuffix;
        const int port = cmbCom->listIndex() + 1;
        amp_.closePort();
        if (!amp_.openPort(port, settings))
            return;
        QString r;
        for (int attempt = 0; attempt < kRetryAttempts; ++attempt) {
            if (attempt > 0)
                QCoreApplication::processEvents();
            lnk::ByteArray reply;
            r = fnkSendCommand(amp_, QStringLiteral("0501"), reply);
            if (r == QLatin1String("0000") || endRequested(amp_.image()))
                break;
        }
        if (endRequested(amp_.image()))
            return;
        if (r == QLatin1String("0000")) {
            gIntPortNo = static_cast<int16_t>(port);
            showMain();
            return;
        }
        fncMsgBox(3031, vbExclamation, portText(port));
    } catch (const std::exception& error) {
        subUnexpectedError(amp_, error);
    }
}

void FrmStartUp::cmdEnd_Click()
{
    subEndProgram(amp_);
}

} // namespace upd
