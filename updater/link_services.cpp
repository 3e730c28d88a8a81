#include "updater/link_services.h"

#include "link/link_close.h"
#include "platform/vb_number.h"
#include "updater/commands.h"
#include "updater/messages.h"
#include "updater/string_table.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <unistd.h>

long upd::UpdaterMessages::messageBox(long id, long style, const QString& insert1, const QString&,
                                      const QString&)
{
    if (id == 401) {
        // A run-time failure of the exchange with no description: the command routine
        // above reports it.
        noteLinkFault(QString());
        return 0;
    }
    if (id == 2018) {
        // The link hands over the port number; the box also names its device.
        const QString port = plat::vbIsNumeric(insert1) ? portText(static_cast<int>(plat::vbVal(insert1))) : insert1;
        // One box for the fault: the port that is missing, then the way on: from the start,
        // the port panel that follows it; from the main window, which has no list of
        // ports, the connection to check before trying again.
        return showBox(kProgramTitle,
                       fnkLoadAppString(2018) + port + fnkLoadAppString(2019) + QStringLiteral("\r\n")
                           + fnkLoadAppString(reopeningFromMain_ ? 3034 : 3035),
                       style);
    }
    return fncMsgBox(id, style, insert1);
}

QString upd::UpdaterMessages::resString(long id)
{
    try {
        return fnkLoadAppString(id);
    } catch (const std::exception&) {
        return QString();
    }
}

void upd::UpdaterMessages::reportError(const QString& description)
{
    noteLinkFault(description);
}

void upd::UpdaterEnds::appEnd()
{
    endAtOnce();
}

void upd::UpdaterEnds::endAtOnce()
{
    std::fflush(nullptr);
    ::_exit(0);
}

void upd::UpdaterEnds::closeProgram(lnk::SystemImage& state)
{
    lnk::closeDeclined(state);
}

void upd::UpdaterEnds::closeProgramTold(lnk::SystemImage& state)
{
    closeProgram(state);
}

void upd::UpdaterPacing::processEvents()
{
    QCoreApplication::processEvents();
}

void upd::UpdaterPacing::progress(int) {}

long upd::UpdaterPacing::currentBank(long)
{
    return 0;
}
