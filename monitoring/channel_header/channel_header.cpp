#include "monitoring/channel_header/channel_header.h"

#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "link/reply_decoding.h"
#include "link/channel_identity.h"
#include "link/system_image.h"
#include "monitoring/channel_header/channel_header_change.h"
#include "monitoring/channel_header/channel_header_model.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "frame/shell/main_window.h"
#include "frame/shell/mode_screen.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_kept.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/spoken_label.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <exception>
#include <optional>

FrmCommon::FrmCommon(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings, SettingsPageChecks& checks,
                     mon::GraphService& graph, mon::DigitalService& digital, lnk::ChannelIdentity& amp)
    : ctl::Form(QStringLiteral("frmCommon"), mainWindow), settings_(settings), checks_(checks), graph_(graph),
      digital_(digital), amp_(amp)
{
    // The title is the design's; it follows the language of the run like the frame's.
    setCaption(core::designTextInLanguage(msg::kChannel, QStringLiteral("Channel")));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 175 * 15.0, 150 * 15.0);
    Frame2 = new ctl::Frame(QStringLiteral("Frame2"), QStringLiteral("Channel"), this);
    Frame2->setGeometry(2, 0, 170, 66);
    Label2 = new ctl::Label(QStringLiteral("Label2"), QStringLiteral("Current CH"), Frame2);
    Label2->setBackStyle(0);
    Label2->setGeometry(6, 22, 70, 20);
    cmbCurCH = new ctl::ComboBox(QStringLiteral("cmbCurCH"), ctl::ComboBox::DropdownList, Frame2);
    cmbCurCH->setGeometry(78, 19, 86, 24);
    Label3 = new ctl::Label(QStringLiteral("Label3"), QStringLiteral("Connected"), Frame2);
    Label3->setBackStyle(0);
    Label3->setGeometry(6, 44, 70, 20);
    lblAllCH = new ctl::Label(QStringLiteral("lblAllCH"), QString(), Frame2);
    lblAllCH->setBackStyle(0);
    lblAllCH->setGeometry(80, 44, 84, 20);
    Label4 = new ctl::Label(QStringLiteral("Label4"), QStringLiteral("Model"), this);
    Label4->setBackStyle(0);
    Label4->setGeometry(8, 74, 60, 20);
    fraAmp = new ctl::Frame(QStringLiteral("fraAmp"), QString(), this);
    fraAmp->setBorderStyle(0);
    fraAmp->setGeometry(2, 94, 170, 28);
    fraAmp->setEnabled(false);
    cmbAmp = new ctl::ComboBox(QStringLiteral("cmbAmp"), ctl::ComboBox::DropdownList, fraAmp);
    cmbAmp->setGeometry(4, 2, 160, 24);
    // The lists are spoken by the labels beside them.
    ctl::nameByLabel(cmbCurCH, Label2);
    ctl::nameByLabel(cmbAmp, Label4);

    onLoad = [this] {
        try {
            subSetFormTexts(name());
            fillModelList();
            lblAllCH->setText(mon::channelCountText(amp_.image().gDblChCount));
            subDispChannel(amp_.image().gIntCurCh);
            // The screen switch shows the header without activating it (the keyboard stays
            // where the switch puts it), so the list is filled here as well as on Activate:
            // the header never stands empty before the user has been in it.
            if (cmbCurCH->listCount() == 0)
                fillChannelList();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] {
        try {
            lblAllCH->setText(mon::channelCountText(amp_.image().gDblChCount));
            subDispChannel(amp_.image().gIntCurCh);
            if (cmbCurCH->listCount() == 0)
                fillChannelList();
            // The first side panel activated on the settings screen brings its panels
            // to the front.
            if (gBytScreenMode == 3 && core::claimSideWindowsRaise())
                shell::raiseWindows({QStringLiteral("frmCfgSensor"), QStringLiteral("frmCfgSub"), name()}, this);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    // Choosing a channel (the one already current included) changes to it; while the
    // list is being filled nothing may start.
    // The screen is made again for the channel and its panels shown anew, which takes the
    // focus: the keyboard stays on the list it was chosen in.
    cmbCurCH->onClick = [this] {
        if (fillingChannels_)
            return;
        const QPointer<QWidget> list = QApplication::focusWidget() == cmbCurCH ? cmbCurCH : nullptr;
        {
            // The windows made again and shown on the way leave the keyboard where it is.
            std::optional<ctl::FocusHold> hold;
            if (list && mdiParent())
                hold.emplace(mdiParent()->area());
            subCHChange();
        }
        if (list)
            ctl::returnFocusTo(list);
    };
}

void FrmCommon::fillModelList()
{
    cmbAmp->clear();
    for (const QString& entry : amp_.image().gAryAmpModelList)
        cmbAmp->addItem(entry.section(QLatin1Char(','), 0, 0).trimmed());
}

void FrmCommon::fillChannelList()
{
    fillingChannels_ = true;
    try {
        cmbCurCH->clear();
        const int count = static_cast<int>(amp_.image().gDblChCount);
        for (int channel = 1; channel <= count; ++channel)
            cmbCurCH->addItem(plat::vbStr(static_cast<int64_t>(channel)) + QStringLiteral("CH"));
        if (amp_.image().gIntCurCh >= 1 && amp_.image().gIntCurCh <= cmbCurCH->listCount())
            cmbCurCH->setListIndex(amp_.image().gIntCurCh - 1);
    } catch (...) {
        fillingChannels_ = false;
        throw;
    }
    fillingChannels_ = false;
}

void FrmCommon::subDispChannel(int intUnitCh)
{
    try {
        if (amp_.image().gIntCurCh == 0)
            return;
        const lnk::Answer typeAnswer = amp_.readTypeCode(intUnitCh);
        if (typeAnswer.code != QLatin1String("0000"))
            return;
        const lnk::ByteArray& reply = typeAnswer.reply;
        if (reply.empty())
            return;
        const int typeCode = reply.back();
        const QString entry = fnkModelTableLine(amp_.image().gAryTypeIniEntry, typeCode);
        QString label;
        if (!entry.isEmpty()) {
            const lnk::Answer firmware = amp_.readFirmware(intUnitCh);
            if (firmware.code != QLatin1String("0000")) {
                subReportError(QStringLiteral("D4"));
                return;
            }
            label = mon::modelLabelFor(entry, mon::firmwareNumberOf(firmware.reply));
        }
        const int index = label.isEmpty() ? 0 : static_cast<int>(fnkFindAmpListIndex(amp_.image().gAryAmpModelList, label));
        if (index >= 0 && index < cmbAmp->listCount())
            cmbAmp->setListIndex(index);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmCommon::subShowChannelCount()
{
    lblAllCH->setText(mon::channelCountText(amp_.image().gDblChCount));
    subDispChannel(amp_.image().gIntCurCh);
}

void FrmCommon::subCHChange()
{
    // The reads of a change let events run; a second choice meanwhile is ignored.
    if (changing_)
        return;
    changing_ = true;
    const auto done = qScopeGuard([this] { changing_ = false; });
    const int channel = static_cast<int>(plat::vbVal(cmbCurCH->text()));
    mon::HeaderChangeServices program;
    const channelheader::ChangeParts parts{*this, settings_, checks_, digital_, graph_, program, amp_};
    channelheader::changeChannel(channel, parts);
    // The list shows the channel that is current now.
    selectChannelQuietly(amp_.image().gIntCurCh);
}

void FrmCommon::selectChannelQuietly(int channel)
{
    fillingChannels_ = true;
    if (channel >= 1 && channel <= cmbCurCH->listCount())
        cmbCurCH->setListIndex(channel - 1);
    fillingChannels_ = false;
}

int FrmCommon::modelIndex()
{
    return cmbAmp->listIndex();
}

void FrmCommon::setModelIndex(int index)
{
    if (index >= -1 && index < cmbAmp->listCount())
        cmbAmp->setListIndex(index);
}

void FrmCommon::showWaitBox(bool shown)
{
    shown ? mon::showChannelWaitBox() : mon::hideChannelWaitBox();
}

void FrmCommon::enableToolbarAndMenus(bool enabled)
{
    auto* main = dynamic_cast<FrmMAIN*>(mdiParent());
    if (!main)
        return;
    if (main->barToolbar)
        main->barToolbar->setEnabled(enabled);
    for (QMenu* menu : {main->M_FILE, main->M_OPTION, main->M_HELP}) {
        if (menu)
            menu->menuAction()->setEnabled(enabled);
    }
}

ctl::Form* mon::createChannelHeader(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings,
                                    SettingsPageChecks& checks, GraphService& graph, DigitalService& digital,
                                    lnk::ChannelIdentity& amp)
{
    return new FrmCommon(mainWindow, settings, checks, graph, digital, amp);
}
