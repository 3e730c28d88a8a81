#pragma once
// One declaration of the graph screen's state in a global; a function the C way does
// not count.
#include <QString>

namespace mon {
extern QString plantedLabel;
}
extern "C" int plantedEntry();
