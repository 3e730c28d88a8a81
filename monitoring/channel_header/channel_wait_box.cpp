/*
 * Shows and hides a single please-wait form held in a QPointer. showChannelWaitBox creates the
 * form when it is missing, sets its message and paints it at once. hideChannelWaitBox unloads and
 * deletes it, and channelWaitBox returns it only while it is visible.
 */
#include "monitoring/channel_header/channel_wait_box.h"

#include "frame/core/messages.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "texts/form_texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <exception>

namespace {

// QPointer becomes null when the form is deleted, so after hideChannelWaitBox the next show
// creates a new box.
QPointer<FrmConfirmation2>& box()
{
    static QPointer<FrmConfirmation2> instance;
    return instance;
}

} // namespace

FrmConfirmation2::FrmConfirmation2()
    : ctl::Form(QStringLiteral("frmConfirmation2"))
{
    setCaption(QString());
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    move(0, 0, 370 * 15.0, 90 * 15.0);
    lblMsg = new ctl::Label(QStringLiteral("lblMsg"), QString(), this);
    lblMsg->setGeometry(10, 20, 340, 40);
    lblMsg->setAlignment(2);
    lblMsg->setForeColor(0xFF0000);
    // The box has no title: it is spoken by its message.
    ctl::nameByLabel(this, lblMsg);
    onLoad = [this] {
        try {
            subSetFormTexts(name());
            centerOnScreen();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
}

void mon::showChannelWaitBox()
{
    if (!box())
        box() = new FrmConfirmation2();
    FrmConfirmation2* b = box();
    b->load();
    b->lblMsg->setCaption(fncFenwickLoadResString(1351));
    b->show();
    b->repaint();
    // Runs pending non-input events so the box paints before the caller's long work, without
    // letting clicks or keys run meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void mon::hideChannelWaitBox()
{
    if (FrmConfirmation2* b = box()) {
        b->unload();
        delete b;
    }
}

FrmConfirmation2* mon::channelWaitBox()
{
    FrmConfirmation2* b = box();
    return b && b->visible() ? b : nullptr;
}
