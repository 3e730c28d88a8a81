#pragma once
// Drop-down lists as screen readers meet them: named by the name their code or their
// label gives them, their entry being their value. (The toolkit's own view on this
// platform speaks a list by its entry, whatever name it was given.) Installed by the
// control layer's lists and label links the first time one is made; it then serves
// every drop-down list of the program.

namespace ctl {

void installComboAccessibility();

} // namespace ctl
