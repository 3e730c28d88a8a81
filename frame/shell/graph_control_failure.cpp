/*
 * Reports only the first non-empty failure reason an object is given: told_ is set at once and
 * message 30102 is posted to the event loop with the reason captured by value, so later failures
 * are dropped even while it waits.
 */
#include "frame/shell/graph_control_failure.h"

#include "frame/core/messages.h"
#include "frame/core/reason_texts.h"

#include <QCoreApplication>
#include <QTimer>

void shell::GraphControlFailureMessage::graphControlFailed(const plat::FailureReason& reason)
{
    if (told_ || reason.isEmpty())
        return;
    told_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [reason] { fnkMessageBox(30102, vbCritical, core::reasonText(reason)); });
}
