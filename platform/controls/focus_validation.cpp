#include "platform/controls/focus_validation.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace ctl {

namespace {
const char* const kCausesValidation = "ctlCausesValidation";
QPointer<QWidget> gRefused;
bool gRestoring = false;
} // namespace

void setCausesValidation(QWidget* w, bool causes)
{
    w->setProperty(kCausesValidation, causes);
}

bool causesValidation(const QWidget* w)
{
    if (!w)
        return false;
    const QVariant v = w->property(kCausesValidation);
    return !v.isValid() || v.toBool();
}

namespace focusguard {

void markRefused(QWidget* target)
{
    gRefused = target;
    // The mark only concerns the event under way (the press that moved the focus).
    QTimer::singleShot(0, [] { gRefused = nullptr; });
}

bool takeRefused(const QWidget* target)
{
    if (!gRefused || gRefused != target)
        return false;
    gRefused = nullptr;
    return true;
}

bool restoring() { return gRestoring; }
void setRestoring(bool on) { gRestoring = on; }

} // namespace focusguard

} // namespace ctl
