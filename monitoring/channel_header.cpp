/*
 * Builds the channel header window over the global link state: a channel count label, a channel
 * list and a model box held disabled inside its frame. On load and on each activation it refreshes
 * the count and identifies the current channel's model: it reads area "D5" for the type code,
 * finds that code's line in the model table, reads "D4" for the firmware number to build the model
 * label, and selects that label in the model box. The channel list is filled only while it is
 * empty, and fillingChannels_ keeps list clicks inert during a fill. mon::channelHeader finds the
 * open window through the screen registry.
 */
#include "monitoring/channel_header.h"

#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "link/command_builders.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/reply_decoding.h"
#include "monitoring/channel_header_model.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <exception>

FrmCommon::FrmCommon(ctl::MdiMainForm* mainWindow)
    : ctl::Form(QStringLiteral("frmCommon"), mainWindow)
{
    setCaption(QStringLiteral("Channel"));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 175 * 15.0, 60 * 15.0);
    cmbCurCH = new ctl::ComboBox(QStringLiteral("cmbCurCH"), ctl::ComboBox::DropdownList, this);
    cmbCurCH->setGeometry(4, 4, 70, 22);
    lblAllCH = new ctl::Label(QStringLiteral("lblAllCH"), QString(), this);
    lblAllCH->setGeometry(80, 4, 80, 22);
    fraAmp = new ctl::Frame(QStringLiteral("fraAmp"), QString(), this);
    fraAmp->setGeometry(0, 28, 170, 28);
    fraAmp->setEnabled(false);
    cmbAmp = new ctl::ComboBox(QStringLiteral("cmbAmp"), ctl::ComboBox::DropdownList, fraAmp);
    cmbAmp->setGeometry(4, 2, 160, 22);

    // Errors on load are reported here and are not passed on out of the event.
    onLoad = [this] {
        try {
            subSetFormTexts(name());
            fillModelList();
            lblAllCH->setText(mon::channelCountText(gDblChCount));
            subDispChannel(gIntCurCh);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] {
        try {
            lblAllCH->setText(mon::channelCountText(gDblChCount));
            subDispChannel(gIntCurCh);
            // The list is built only while empty, so later activations keep its entries and
            // selection.
            if (cmbCurCH->listCount() == 0)
                fillChannelList();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    // Choosing another channel belongs to the channel change of the digital display's
    // work; while the list is being filled nothing may start.
    cmbCurCH->onClick = [this] {
        if (fillingChannels_)
            return;
    };
}

void FrmCommon::fillModelList()
{
    cmbAmp->clear();
    // The text before each entry's first comma, trimmed, becomes one item: "ABC, 1, 2" gives
    // "ABC".
    for (const QString& entry : gAryAmpModelList)
        cmbAmp->addItem(entry.section(QLatin1Char(','), 0, 0).trimmed());
}

void FrmCommon::fillChannelList()
{
    fillingChannels_ = true;
    try {
        cmbCurCH->clear();
        // The count is truncated to int; a count of 0 leaves the list empty. With a current
        // channel of 4 of 4, the items are "1CH" to "4CH" and index 3 is selected; a current
        // channel outside 1..count selects nothing.
        const int count = static_cast<int>(gDblChCount);
        for (int channel = 1; channel <= count; ++channel)
            cmbCurCH->addItem(plat::vbStr(static_cast<int64_t>(channel)) + QStringLiteral("CH"));
        if (gIntCurCh >= 1 && gIntCurCh <= cmbCurCH->listCount())
            cmbCurCH->setListIndex(gIntCurCh - 1);
    } catch (...) {
        // The flag is cleared on the error path too, so a failed fill does not leave clicks
        // silenced; the error is then rethrown.
        fillingChannels_ = false;
        throw;
    }
    fillingChannels_ = false;
}

void FrmCommon::subDispChannel(int intUnitCh)
{
    try {
        // The global current channel, not intUnitCh, decides this: while it is 0, nothing is read.
        if (gIntCurCh == 0)
            return;
        ByteArray reply;
        // Any code other than "0000", or an empty reply, leaves the model box as it is; the type
        // code is the reply's last byte.
        if (fnkReadArea(QStringLiteral("D5"), intUnitCh, 1, reply) != QLatin1String("0000"))
            return;
        if (reply.empty())
            return;
        const int typeCode = reply.back();
        const QString entry = fnkModelTableLine(typeCode);
        QString label;
        // A type code without a table line skips the firmware read; the empty label then selects
        // index 0.
        if (!entry.isEmpty()) {
            ByteArray firmware;
            if (fnkReadArea(QStringLiteral("D4"), intUnitCh, 1, firmware) != QLatin1String("0000")) {
                // A failed firmware read is reported under the area's name and leaves the model
                // box unchanged.
                subReportError(QStringLiteral("D4"));
                return;
            }
            label = mon::modelLabelFor(entry, mon::firmwareNumberOf(firmware));
        }
        const int index = label.isEmpty() ? 0 : static_cast<int>(fnkFindAmpListIndex(label));
        // An index outside the list is not taken, so the box keeps its selection.
        if (index >= 0 && index < cmbAmp->listCount())
            cmbAmp->setListIndex(index);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmCommon::subShowChannelCount()
{
    lblAllCH->setText(mon::channelCountText(gDblChCount));
    subDispChannel(gIntCurCh);
}

FrmCommon* mon::channelHeader()
{
    // Null when the registry holds no window of that name or it is not a FrmCommon.
    return dynamic_cast<FrmCommon*>(shell::screenWindow(QStringLiteral("frmCommon")));
}

ctl::Form* mon::createChannelHeader(ctl::MdiMainForm* mainWindow)
{
    return new FrmCommon(mainWindow);
}
