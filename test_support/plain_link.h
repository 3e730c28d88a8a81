#pragma once
// A link for tests that ask nothing particular of the program around the link: the
// test's own serial port and plain services. Messages reach the platform's message box
// service (a test scripts it), naming their id and inserts; no texts; a run-time fault is
// message 432; every end leaves the event loops; pending events run; no progress; bank 0.
//
//     testsupport::PlainLink link;   // for the length of the test
//     ASSERT_TRUE(fnkOpenPort(link.amp(), 1, QStringLiteral("38400,n,8,1")));
#include "link/amplifier.h"
#include "link/link_hooks.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"

#include <QCoreApplication>

namespace testsupport {

class PlainLinkServices final : public lnk::LinkMessages,
                                public lnk::ProgramEnds,
                                public lnk::LinkPacing,
                                public lnk::CurrentBanks {
public:
    long messageBox(long id, long style, const QString& i1, const QString& i2, const QString& i3) override
    {
        plat::MessageBoxRequest request;
        request.title = QCoreApplication::applicationName();
        QString text = QStringLiteral("Message %1").arg(plat::vbStr(static_cast<int64_t>(id)));
        for (const QString* insert : {&i1, &i2, &i3}) {
            if (!insert->isEmpty())
                text += QLatin1Char('\n') + *insert;
        }
        request.text = text;
        const long buttons = style & 7;
        request.buttons = buttons == lnk::LinkMsg::OkCancel      ? plat::MbButtons::OkCancel
                          : buttons == lnk::LinkMsg::RetryCancel ? plat::MbButtons::RetryCancel
                                                                 : plat::MbButtons::Ok;
        request.icon = (style & lnk::LinkMsg::Critical)      ? plat::MbIcon::Error
                       : (style & lnk::LinkMsg::Information) ? plat::MbIcon::Information
                                                             : plat::MbIcon::None;
        return plat::messageBoxService().show(request);
    }
    QString resString(long) override { return {}; }
    void reportError(const QString& description) override
    {
        messageBox(432, lnk::LinkMsg::Critical, description, {}, {});
    }
    void appEnd() override { QCoreApplication::exit(0); }
    void endAtOnce() override { appEnd(); }
    // The link marked the end before it asked for the close.
    void closeProgram(lnk::SystemImage&) override { appEnd(); }
    void closeProgramTold(lnk::SystemImage&) override { appEnd(); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void progress(int) override {}
    long currentBank(long) override { return 0; }
};

// The port, the services and the link made with them, for the object's life.
class PlainLink {
public:
    PlainLink() = default;
    PlainLink(const PlainLink&) = delete;
    PlainLink& operator=(const PlainLink&) = delete;

    plat::SerialPort port;
    PlainLinkServices services;
    lnk::Amplifier& amp() { return amplifier_; }

private:
    lnk::Amplifier amplifier_{port, lnk::servicesOf(services)};
};

} // namespace testsupport
