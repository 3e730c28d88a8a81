#include "frame/shell/graph_control_failure.h"

#include "frame/core/messages.h"
#include "frame/core/reason_texts.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// A failure was told in this run.
bool failureTold = false;

} // namespace

void shell::tellGraphControlFailure(const plat::FailureReason& reason)
{
    if (failureTold || reason.isEmpty())
        return;
    failureTold = true;
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [reason] { fnkMessageBox(30102, vbCritical, core::reasonText(reason)); });
}

void shell::resetGraphControlFailureGlobals()
{
    failureTold = false;
}
