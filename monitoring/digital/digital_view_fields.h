#pragma once
// The digital display's cells as the view file keeps them (section EDIT).
#include "frame/config/view_file_fields.h"

namespace mon {
const cfg::ViewFieldTable& digitalViewFields();
} // namespace mon
