/*
 * Keeps Min, Max and Value as doubles and shows Value's share of Min..Max on the native bar, whose
 * own range is fixed at 0..kSteps. Each setter either throws the invalid-property-value error or
 * stores the value and calls refresh(), so the native position always follows the stored values.
 * setMin and setMax keep Min strictly below Max and pull Value back inside the new range.
 */
#include "platform/controls/progress_bar.h"

#include "platform/controls/control_util.h"
#include "platform/vb_error.h"

#include <cmath>

namespace ctl {

namespace {
// The bar shows thousandths of its range: enough for any width.
constexpr int kSteps = 1000;
} // namespace

ProgressBar::ProgressBar(const QString& name, QWidget* parent) : QProgressBar(parent)
{
    setControlName(this, name);
    setTextVisible(false);
    QProgressBar::setRange(0, kSteps);
    refresh();
}

void ProgressBar::setMin(double v)
{
    // Min must stay strictly below Max, so the range refresh() divides by is never zero.
    if (v >= max_)
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), objectName());
    min_ = v;
    // Raising Min past Value moves Value up to it rather than throwing.
    if (value_ < min_)
        value_ = min_;
    refresh();
}

void ProgressBar::setMax(double v)
{
    if (v <= min_)
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), objectName());
    max_ = v;
    if (value_ > max_)
        value_ = max_;
    refresh();
}

void ProgressBar::setValue(double v)
{
    if (v < min_ || v > max_)
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), objectName());
    value_ = v;
    refresh();
}

void ProgressBar::refresh()
{
    // Rounds half up onto the 0..1000 scale: Min 10, Max 30, Value 15 gives share 0.25 and native
    // value 250; Value 10.01 gives 0.5005 + 0.5, floored to 1.
    const double share = (value_ - min_) / (max_ - min_);
    QProgressBar::setValue(static_cast<int>(std::floor(share * kSteps + 0.5)));
}

} // namespace ctl
