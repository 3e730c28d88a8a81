#include "frame/startup/instance_check.h"

#include "frame/core/app_info.h"
#include "frame/startup/instance_front.h"
#include "platform/front_request.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace {

std::unique_ptr<plat::SingleInstanceLock>& instanceLock()
{
    static std::unique_ptr<plat::SingleInstanceLock> lock;
    return lock;
}

// The answer to a second start's requests; it belongs to the application object.
QPointer<plat::FrontRequests>& frontRequests()
{
    static QPointer<plat::FrontRequests> requests;
    return requests;
}

} // namespace

bool startup::isAnotherInstanceRunning()
{
    // Held for the whole run; released by the system when the process ends.
    auto& lock = instanceLock();
    if (!lock)
        lock = std::make_unique<plat::SingleInstanceLock>(core::programName());
    if (lock->isLocked())
        return false;
    if (lock->tryLock()) {
        // A second start asks this run to show itself.
        if (!frontRequests()) {
            frontRequests() = new plat::FrontRequests(plat::frontRequestPath(*lock),
                                                      [] { startup::bringWindowsToFront(); });
            frontRequests()->setParent(QCoreApplication::instance());
        }
        frontRequests()->listen();
        return false;
    }
    // The running program comes to the front; the message then says why.
    plat::askToComeToFront(plat::frontRequestPath(*lock));
    return true;
}

bool startup::isForeignProgramRunning()
{
    return plat::isProgramRunning(QStringLiteral("Pellroth"));
}

void startup::releaseInstanceLock()
{
    instanceLock().reset();
}
