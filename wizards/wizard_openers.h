#pragma once
// The adjustment windows by the name the settings pages ask for, each opened modally
// with what it needs before and after; returns when it has closed. A name without a
// window does nothing.
#include <QString>

namespace wiz {

void openWizardWindow(const QString& window);

} // namespace wiz
