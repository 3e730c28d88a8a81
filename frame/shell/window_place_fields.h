#pragma once
// The window places and the screens that were open, as the view file keeps them
// (section POSITION).
#include "frame/config/view_file_fields.h"

namespace shell {
const cfg::ViewFieldTable& windowPlaceFields();
} // namespace shell
