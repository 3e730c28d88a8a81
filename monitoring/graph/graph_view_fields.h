#pragma once
// The graph screen's settings as the view file keeps them (section GRAPH).
#include "frame/config/view_file_fields.h"

namespace mon {
const cfg::ViewFieldTable& graphViewFields();
} // namespace mon
