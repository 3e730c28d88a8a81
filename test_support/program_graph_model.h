#pragma once
// The graph model the tests hand to the program's screens: every registration of a test
// process hands the graph screen this one, as the program hands its one model, so that a
// test reads what the screens wrote.
#include "link/system_image.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/shared/graph/graph_model.h"

#include <memory>

namespace testsupport {

inline mon::GraphModel& programGraphModel()
{
    static mon::GraphModel model;
    return model;
}

// The view file's table of that model's settings, as the program's graph screen has it,
// over image: the state of the amplifier the test hands the program (the display range the
// view file stores is its current channel's). The table stands until a call with another
// state; image must outlive its use.
inline const cfg::ViewFieldTable& programGraphViewFields(const lnk::SystemImage& image)
{
    static std::unique_ptr<mon::GraphViewFields> fields;
    static const lnk::SystemImage* over = nullptr;
    if (!fields || over != &image) {
        fields = std::make_unique<mon::GraphViewFields>(programGraphModel(), image);
        over = &image;
    }
    return fields->table();
}

// The same over the state of an amplifier as a start finds it (offline, no display range
// read), for the tests that keep no amplifier of their own.
inline const cfg::ViewFieldTable& programGraphViewFields()
{
    static const lnk::SystemImage atStart;
    return programGraphViewFields(atStart);
}

} // namespace testsupport
