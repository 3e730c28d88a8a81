#include "wizards/wizard_controls.h"

#include "platform/controls/text_box.h"

namespace wiz {

void selectAllOnFocus(ctl::TextBox* box)
{
    box->onGotFocus = [box] { box->selectAllText(); };
}

} // namespace wiz
