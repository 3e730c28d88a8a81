#pragma once
// The logging screen's choices as the view file keeps them (section LOGGING).
#include "frame/config/view_file_fields.h"

namespace mon {
const cfg::ViewFieldTable& logViewFields();
} // namespace mon
